#pragma once
// The pictures of the coin shop, the offers, the settings and the consent: row backgrounds, coin
// piles by size, badges and ribbons, the no-ads mark, the help, rate and copy icons and the
// check box. Drawn once, at the first use of any of them.

#include <string>

namespace eng {
class Text;
}

namespace shop_art {

inline constexpr const char* kPlus = "Shop/Plus";
inline constexpr const char* kBundleBack = "Shop/BundleBack";
inline constexpr const char* kInitOfferBack = "Shop/InitOfferBack";
inline constexpr const char* kWinterOfferBack = "Shop/WinterOfferBack";
inline constexpr const char* kSpringOfferBack = "Shop/SpringOfferBack";
inline constexpr const char* kPackBack = "Shop/PackBack";
inline constexpr const char* kDiscountBadge = "Shop/DiscountBadge";
inline constexpr const char* kRibbonRed = "Shop/RibbonRed";
inline constexpr const char* kRibbonBlue = "Shop/RibbonBlue";
inline constexpr const char* kNoAds = "Shop/NoAds";
inline constexpr const char* kHelp = "Shop/Help";
inline constexpr const char* kRate = "Shop/Rate";
inline constexpr const char* kCopy = "Shop/Copy";
inline constexpr const char* kCheckBox = "Shop/CheckBox";
inline constexpr const char* kCheckMark = "Shop/CheckMark";
inline constexpr const char* kTooltipBack = "Shop/TooltipBack";

void Register();

// Puts the translations on a label whose own text is the English one, shows the device language's
// text at once and makes the font smaller, down to `smallest`, until it fits on one line of
// `width` canvas units.
eng::Text* TranslateAndFit(eng::Text* label, const char* french, const char* german, const char* russian,
                           const char* spanish, float width, int smallest = 24);
// A pile of coins by the pack's icon size (0, the smallest, to 5).
std::string CoinPile(int size);

}  // namespace shop_art
