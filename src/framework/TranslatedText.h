#pragma once
// The game's texts in five languages (English, French, German, Russian, Spanish), chosen by the
// device language, which is looked up anew at every use.
//
// Two ways in:
//  - the static getters, one per text the code builds at run time, each holding its five
//    translations (any other device language gets the English text);
//  - the component, placed on an object with a label: when the object first runs it swaps the
//    label's text (the English text, as built) for the translation of the device language, when
//    one is set. RichTranslatedText is the same for labels with colour tags.
//
// The device language is the engine's (eng::SystemLanguage: the system's preferred locale, then
// LANG); ForceLanguage overrides it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/SystemLanguage.h"

namespace eng {
class Text;
}

class TranslatedText : public eng::Component {
 public:
  using Language = eng::Language;

  // The label's translations; an empty one keeps the label's own (English) text.
  std::string RussianText;
  std::string French;
  std::string German;
  std::string Spanish;

  static Language GetLanguage();
  // The language a locale name stands for ("de_DE.UTF-8", "ru", "es-ES", "French_France.1252");
  // English for anything else, "C" and "POSIX" included.
  static Language LanguageFromLocale(std::string_view locale);
  // Forces the language (a setting, tests); nothing goes back to the device language.
  static void ForceLanguage(std::optional<Language> language);

  // Boosters (the in-level purchase popup and booster mode; the lollipop booster is the mallet).
  static std::string GetMalletTitleText();
  static std::string GetMalletText();
  static std::string GetBombTitleText();
  static std::string GetBombText();
  static std::string GetColorBombText();
  static std::string GeCrossTitleText();
  static std::string GetCrossText();
  static std::string GetSelectTilebText();
  // Pre-level bonuses.
  static std::string GetLineBonusTitleText();
  static std::string GetLineBonusDescriptionText();
  static std::string GetBombBonusTitleText();
  static std::string GetBombBonusDescriptionText();
  static std::string GetColorBombBonusTitleText();
  static std::string GetColorBombBonusDescriptionText();
  // Money box.
  static std::string GetMoneyBoxDefaultText();
  static std::string GetMoneyBoxIsAlmostFullText();
  static std::string GetMoneyBoxIsFullText();
  static std::string GetMoneyBoxFullShortText();
  // Offers and the ads-free item.
  static std::string GetInitOfferName();
  static std::string GetAdvancedOfferName();
  static std::string GetWinterOfferName();
  static std::string GetSpringOfferName();
  static std::string GetSmallOfferName();
  static std::string GetMiddleOfferName();
  static std::string GetPremiumOfferName();
  static std::string GetBigOfferName();
  static std::string GetLargeOfferName();
  static std::string GetDisableAdText();
  static std::string GetDisableAdDescriptionTitleText();
  static std::string GetDisableAdDescriptionText();
  static std::string GetSalesFreeButtonText();
  // Level map, events and results.
  static std::string GetLevelText();
  static std::string GetRegeneratingLevelText();
  static std::string GetOutOfLevelsTitleText();
  static std::string GetOutOfLevelsText();
  static std::string GetStarsLeagueRewardsTitleText();
  static std::string GetBonusRushRewardsTitle();
  static std::string GetLoseEventsProgressMainText();
  static std::string GetBonusRushColoredText();
  static std::string GetMagicStreakColoredText();
  static std::string GetFinishedText();
  static std::string GetFailedLogInTitle();

  // A prefix by language ("Stage ", "Étape ", ...) and the stage in decimal digits.
  static std::string GetStageNumberText(int stage);
  // The out-of-moves offer, "Play on with 5 more moves?", with the word for moves in the form the
  // number takes in the language (one and many; Russian's three forms).
  static std::string GetPlayOnWithMoreMovesText(int moves);

  // Puts the component on a label whose own text is the English one, with its translations.
  static eng::Text* Translate(eng::Text* label, const char* french, const char* german, const char* russian,
                              const char* spanish, bool rich = false);
  // The display name of an offer or bundle by its configured name (exact match); empty for any
  // other name.
  static std::string GetSpecialOfferName(std::string_view offerName);
  // The description of a special shop item by its effect: "disableAd" has its text, any other
  // effect is shown by its own name.
  static std::string GetSpecialItemDescriptionText(std::string_view effect);

  // Economy screens, level popups and notices.
  static std::string GetOkText();
  static std::string GetBuyText();
  static std::string GetPurchasesUnavailableText();
  static std::string GetRewardsTitleText();
  static std::string GetTapToContinueText();
  static std::string GetMoneyBoxTitleText();
  static std::string GetDailyBonusTitleText();
  static std::string GetDayText();
  static std::string GetCollectText();
  static std::string GetFreeRewardsTitleText();
  static std::string GetWatchVideosDescriptionText();
  static std::string GetWatchVideoText();
  static std::string GetLoadingText();
  static std::string GetBonusRushTitleText();
  static std::string GetLevelCompleteText();
  static std::string GetNextLevelText();
  static std::string GetReplayText();
  static std::string GetLevelFailedText();
  static std::string GetTryAgainText();
  static std::string GetOutOfMovesText();
  static std::string GetContinueText();
  static std::string GetGiveUpText();
  static std::string GetYourGoalsText();
  static std::string GetScoreText();
  static std::string GetReachPointsText(int points);
  static std::string GetBoosterTitleText();
  // "3 x Bomb for 100 coins", with the booster's shown name.
  static std::string GetBoosterOfferText(int amount, const std::string& booster, int cost);
  static std::string GetCoinsHeldText(int coins);
  static std::string GetNotEnoughCoinsText(int coins);
  static std::string GetPlayText();

  // Titles of the spin wheel, the sales, the profile and its sign-in screens.
  static std::string GetSpinWheelTitleText();
  static std::string GetSalesTitleText();
  static std::string GetProfileTitleText();
  static std::string GetEditProfileTitleText();
  static std::string GetSignInTitleText();
  static std::string GetSignOutQuestionText();

  // A whole number with the digit-group separator of the language's number format ("n0"): 12,345
  // in English, 12.345 in German and Spanish (but 1234 in Spanish), 12 345 in French (narrow
  // no-break space) and Russian (no-break space).
  static std::string GroupedNumber(long long value);

  // The translation this component holds for a language; empty for English.
  const std::string& TranslationFor(Language language) const;

 protected:
  void Start() override;

 private:
  using Texts = eng::LocalText;
  static std::string Pick(const Texts& texts);
};

// For labels that carry colour tags: the same rule, and the label keeps reading its tags.
class RichTranslatedText : public TranslatedText {
 protected:
  void Start() override;
};
