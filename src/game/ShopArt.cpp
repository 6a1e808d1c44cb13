/*
 * Draws the pictures with vector shapes and registers them by name, so that interface code can ask
 * for them as for any other sprite. Register pairs each name with a painter; the helpers above it
 * hold the shapes that several pictures share, with coordinates fixed to the picture sizes given
 * there. The other two public functions serve the callers: CoinPile gives the name under which a
 * pile was registered, and TranslateAndFit prepares labels.
 */
#include "game/ShopArt.h"

#include <algorithm>

#include "engine/render/Art.h"
#include "engine/render/Raster.h"
#include "engine/ui/Text.h"
#include "framework/TranslatedText.h"
#include "game/EconomyUi.h"

namespace shop_art {

namespace {

using eng::Color;
using eng::Paint;
using eng::Raster;
using eng::Shape;

// Three discs one over another: a dark rim, a shaded face 10% smaller and a flat centre at 62%.
// For radius 24 these are 24, 21.6 and 14.88.
void Coin(Raster& r, eng::Vec2 c, float radius) {
  const Shape coin = Shape::Circle(c, radius);
  r.Shadow(coin, {0, 3}, 4, Color(0, 0, 0, 0.3f));
  r.Fill(coin, Paint::Solid(Color::Rgb(170, 100, 10)));
  r.Fill(coin.Grown(-radius * 0.1f),
         Paint::Linear({c.x, c.y - radius}, Color::Rgb(255, 236, 120), {c.x, c.y + radius}, Color::Rgb(240, 160, 20)));
  r.Fill(Shape::Circle(c, radius * 0.62f), Paint::Solid(Color::Rgb(250, 195, 50)));
}

// 1 to 12 coins in a heap, the biggest packs the widest.
void Pile(Raster& r, int size) {
  static const int counts[6] = {1, 3, 5, 7, 9, 12};
  // The size is clamped, so -1 draws 1 coin and 9 draws 12. Twelve is also the most the rows can
  // hold (4 + 3 + 3 + 2); a higher count would lose coins, as the loop stops after the fourth row.
  const int n = counts[std::clamp(size, 0, 5)];
  const float radius = n == 1 ? 52 : 24;
  // Rows from the bottom: 4, 3, 3, 2 at most.
  const int rows[4] = {4, 3, 3, 2};
  int left = n, row = 0;
  // Fills the rows from the bottom: size 3 means 7 coins, so 4 and then 3. Later rows are painted
  // over the earlier ones.
  while (left > 0 && row < 4) {
    const int inRow = std::min(left, rows[row]);
    for (int i = 0; i < inRow; ++i) {
      // Centres each row on x = 80, the middle of the 160-wide picture. Four coins of radius 24
      // stand 36 apart at 26, 62, 98 and 134, so the outer edges at 2 and 158 just stay inside.
      const float x = 80 + (static_cast<float>(i) - (static_cast<float>(inRow) - 1) / 2) * radius * 1.5f;
      const float y = n == 1 ? 70 : 110 - static_cast<float>(row) * radius * 1.1f;
      Coin(r, {x, y}, radius);
    }
    left -= inRow;
    ++row;
  }
}

// The box stays 6 units inside the picture to leave room for the shadow.
void RowBack(Raster& r, float w, float h, Color top, Color bottom) {
  const Shape box = Shape::RoundedRect({6, 6, w - 12, h - 12}, 26);
  r.Shadow(box, {0, 3}, 4, Color(0, 0, 0, 0.3f));
  r.Fill(box, Paint::Linear({w / 2, 6}, top, {w / 2, h - 6}, bottom));
  r.Fill(box.Border(4), Paint::Solid(Color(1, 1, 1, 0.55f)));
}

// The points at x = 236 and x = 20 cut a notch 16 deep into each end. The shape fits a 256 x 56
// picture only.
void Ribbon(Raster& r, Color c) {
  const Shape band = Shape::Polygon({{4, 4}, {252, 4}, {236, 28}, {252, 52}, {4, 52}, {20, 28}});
  r.Fill(band, Paint::Solid(c));
  r.Fill(Shape::RoundedRect({20, 8, 216, 10}, 5), Paint::Solid(Color(1, 1, 1, 0.25f)));
}

void Badge(Raster& r) {
  const Shape star = Shape::Star({64, 64}, 60, 50, 14);
  r.Shadow(star, {0, 3}, 4, Color(0, 0, 0, 0.3f));
  r.Fill(star, Paint::Linear({64, 4}, Color::Rgb(255, 120, 90), {64, 124}, Color::Rgb(220, 40, 60)));
}

// The inner disc is 6 smaller, which leaves a rim in the plain colour. It fills the whole circle,
// so callers draw their symbol afterwards.
void RoundIcon(Raster& r, Color c) {
  const Shape disc = Shape::Circle({64, 64}, 58);
  r.Shadow(disc, {0, 4}, 5, Color(0, 0, 0, 0.35f));
  r.Fill(disc, Paint::Solid(c));
  r.Fill(disc.Grown(-6), Paint::Linear({64, 6}, eng::Lerp(c, Color::White(), 0.35f), {64, 122}, c));
}

// The letters come before the ring and the bar, so that the bar strikes them through.
void NoAds(Raster& r) {
  RoundIcon(r, Color::Rgb(230, 70, 80));
  r.Text("AD", {64, 66}, 46, Color::White());
  r.Fill(Shape::Circle({64, 64}, 46).Border(8), Paint::Solid(Color::White()));
  r.Fill(Shape::Segment({32, 32}, {96, 96}, 9), Paint::Solid(Color::White()));
}

}  // namespace

eng::Text* TranslateAndFit(eng::Text* label, const char* french, const char* german, const char* russian,
                           const char* spanish, float width, int smallest) {
  if (!label) return label;
  TranslatedText::Translate(label, french, german, russian, spanish);
  // Sets the current language's text now, because the fitting below has to measure the text that
  // will be shown. An empty translation keeps the English one.
  if (auto* t = label->GetComponent<TranslatedText>()) {
    const std::string& text = t->TranslationFor(TranslatedText::GetLanguage());
    if (!text.empty()) label->SetText(text);
  }
  economy_ui::FitOnOneLine(label, width, smallest);
  return label;
}

// Clamps like Pile, so each size leads to a registered name: 7 gives "Shop/Coins5".
std::string CoinPile(int size) { return "Shop/Coins" + std::to_string(std::clamp(size, 0, 5)); }

void Register() {
  // kPlus is registered first and stands for the whole set, which makes repeated calls cheap. It
  // must not be registered anywhere else, or the rest would be skipped.
  if (eng::Art::Has(kPlus)) return;
  eng::Art::Register(kPlus, 128, 128, 100, [](Raster& r) {
    RoundIcon(r, Color::Rgb(60, 190, 80));
    r.Fill(Shape::RoundedRect({34, 56, 60, 16}, 6).Union(Shape::RoundedRect({56, 34, 16, 60}, 6)),
           Paint::Solid(Color::White()));
  });
  // The box's corners end at 6 + 26 = 32 units, inside the 40-unit border, so they keep their
  // shape when the background is stretched.
  const eng::SpriteBorder sliced{40, 40, 40, 40};
  auto back = [&](const char* name, Color top, Color bottom) {
    // The painter copies the colours, since it may run after this function has returned.
    eng::Art::Register(name, 160, 160, 100, [top, bottom](Raster& r) { RowBack(r, 160, 160, top, bottom); },
                       {0.5f, 0.5f}, sliced);
  };
  back(kBundleBack, Color::Rgb(150, 110, 220), Color::Rgb(100, 60, 170));
  back(kInitOfferBack, Color::Rgb(255, 150, 90), Color::Rgb(220, 80, 70));
  back(kWinterOfferBack, Color::Rgb(120, 200, 255), Color::Rgb(50, 110, 210));
  back(kSpringOfferBack, Color::Rgb(140, 225, 120), Color::Rgb(60, 160, 80));
  back(kPackBack, Color::Rgb(255, 245, 225), Color::Rgb(245, 220, 180));
  back(kTooltipBack, Color::Rgb(80, 55, 130), Color::Rgb(60, 40, 100));
  for (int i = 0; i < 6; ++i)
    eng::Art::Register(CoinPile(i), 160, 140, 100, [i](Raster& r) { Pile(r, i); });
  eng::Art::Register(kDiscountBadge, 128, 128, 100, Badge);
  eng::Art::Register(kRibbonRed, 256, 56, 100, [](Raster& r) { Ribbon(r, Color::Rgb(225, 50, 70)); });
  eng::Art::Register(kRibbonBlue, 256, 56, 100, [](Raster& r) { Ribbon(r, Color::Rgb(40, 130, 230)); });
  eng::Art::Register(kNoAds, 128, 128, 100, NoAds);
  eng::Art::Register(kHelp, 128, 128, 100, [](Raster& r) {
    RoundIcon(r, Color::Rgb(70, 150, 240));
    r.Text("?", {64, 66}, 80, Color::White());
  });
  eng::Art::Register(kRate, 128, 128, 100, [](Raster& r) {
    RoundIcon(r, Color::Rgb(250, 170, 40));
    r.Fill(Shape::Star({64, 66}, 40, 18), Paint::Solid(Color::White()));
  });
  eng::Art::Register(kCopy, 128, 128, 100, [](Raster& r) {
    RoundIcon(r, Color::Rgb(120, 110, 170));
    r.Fill(Shape::RoundedRect({38, 30, 44, 54}, 6).Border(7), Paint::Solid(Color::White()));
    r.Fill(Shape::RoundedRect({50, 44, 44, 54}, 6), Paint::Solid(Color::White()));
  });
  eng::Art::Register(kCheckBox, 128, 128, 100, [](Raster& r) {
    const Shape box = Shape::RoundedRect({10, 10, 108, 108}, 20);
    r.Shadow(box, {0, 3}, 4, Color(0, 0, 0, 0.3f));
    r.Fill(box, Paint::Solid(Color::White()));
    r.Fill(box.Border(7), Paint::Solid(Color::Rgb(120, 90, 180)));
  });
  eng::Art::Register(kCheckMark, 128, 128, 100, [](Raster& r) {
    r.Fill(Shape::Segment({30, 66}, {54, 90}, 16).Union(Shape::Segment({54, 90}, {100, 34}, 16)),
           Paint::Solid(Color::Rgb(40, 170, 60)));
  });
}

}  // namespace shop_art
