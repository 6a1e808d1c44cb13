/*
 * Builds the shared parts of the economy popups and registers the pictures they show. The drawing
 * functions paint in a 128 by 128 square whose y grows downwards, and the art registry reaches
 * them through the sprite names given in RegisterEconomyArt. PopupRoot makes the frame, to which
 * bars, a close button and the popup's own component are added; FitTitle later finds the title by
 * the child name PopupRoot gave it. RegisterEconomyPopups registers the art first, then the
 * popups.
 */
#include "game/EconomyUi.h"

#include <algorithm>

#include "engine/render/Animator.h"
#include "engine/render/Art.h"
#include "engine/render/Raster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "framework/FrameworkAnimations.h"
#include "framework/UiBuilder.h"
#include "game/AlertPopup.h"
#include "game/DailyBonus.h"
#include "game/MoneyBox.h"
#include "game/RewardedAds.h"

namespace economy_ui {

namespace {

using eng::Color;
using eng::Paint;
using eng::Raster;
using eng::Shape;

void DrawCoin(Raster& r) {
  const Shape coin = Shape::Circle({64, 64}, 56);
  r.Shadow(coin, {0, 4}, 5, Color(0, 0, 0, 0.35f));
  r.Fill(coin, Paint::Solid(Color::Rgb(170, 100, 10)));
  // Shrinking the face by 5 leaves a dark rim of that width. The inner disc below reverses the
  // gradient, dark at the top and light at the bottom, so it looks sunk into the coin.
  r.Fill(coin.Grown(-5), Paint::Linear({64, 10}, Color::Rgb(255, 236, 120), {64, 118}, Color::Rgb(240, 160, 20)));
  r.Fill(Shape::Circle({64, 64}, 36), Paint::Linear({64, 28}, Color::Rgb(245, 175, 30), {64, 100}, Color::Rgb(255, 220, 90)));
  r.Text("$", {64, 66}, 54, Color::Rgb(190, 110, 10));
  r.Fill(Shape::Ellipse({50, 34}, {20, 8}), Paint::Solid(Color(1, 1, 1, 0.5f)), 2);
}

// A piggy bank: body, ear, snout, legs and the coin slot.
void DrawMoneyBox(Raster& r) {
  const Color pink = Color::Rgb(255, 150, 185), dark = Color::Rgb(205, 80, 125);
  const Shape body = Shape::Ellipse({64, 72}, {50, 38});
  r.Shadow(body, {0, 4}, 5, Color(0, 0, 0, 0.35f));
  // Legs and ear go in before the body, which then covers their inner ends: the legs run from y 92
  // to 116, while the body reaches down to 72 + 38 = 110 at its middle. Snout, eye and slot must
  // follow the body to stay visible.
  for (float x : {38.f, 84.f}) r.Fill(Shape::RoundedRect({x, 92, 14, 24}, 5), Paint::Solid(dark));
  r.Fill(Shape::Polygon({{40, 44}, {50, 22}, {62, 40}}), Paint::Solid(dark));
  r.Fill(body, Paint::Linear({64, 34}, Color::Rgb(255, 190, 210), {64, 110}, pink));
  r.Fill(Shape::Ellipse({112, 72}, {10, 13}), Paint::Solid(dark));
  r.Fill(Shape::Circle({90, 60}, 5), Paint::Solid(Color::Rgb(60, 30, 50)));
  r.Fill(Shape::RoundedRect({50, 38, 30, 7}, 3), Paint::Solid(Color::Rgb(120, 40, 80)));
}

// A film frame with a play triangle.
void DrawVideo(Raster& r) {
  const Shape frame = Shape::RoundedRect({10, 24, 108, 80}, 16);
  r.Shadow(frame, {0, 4}, 5, Color(0, 0, 0, 0.35f));
  r.Fill(frame, Paint::Linear({64, 24}, Color::Rgb(120, 200, 255), {64, 104}, Color::Rgb(40, 110, 220)));
  // The triangle's corners average to about (63, 64), so it looks centred in the frame although
  // its box, x 52 to 86, sits right of the middle.
  r.Fill(Shape::Polygon({{52, 44}, {52, 84}, {86, 64}}), Paint::Solid(Color::White()));
}

// Both states share the same outline and border and differ only in the gradient, so swapping one
// sprite for the other does not move the cell's edges.
void DrawDayCell(Raster& r, bool active) {
  const Shape cell = Shape::RoundedRect({6, 6, 116, 116}, 22);
  r.Shadow(cell, {0, 3}, 4, Color(0, 0, 0, 0.3f));
  if (active)
    r.Fill(cell, Paint::Linear({64, 6}, Color::Rgb(255, 230, 140), {64, 122}, Color::Rgb(250, 170, 60)));
  else
    r.Fill(cell, Paint::Linear({64, 6}, Color::Rgb(205, 195, 235), {64, 122}, Color::Rgb(160, 145, 205)));
  r.Fill(cell.Border(4), Paint::Solid(Color(1, 1, 1, 0.6f)));
}

void DrawTick(Raster& r) {
  const Shape badge = Shape::Circle({64, 64}, 54);
  r.Shadow(badge, {0, 4}, 5, Color(0, 0, 0, 0.35f));
  r.Fill(badge, Paint::Solid(Color::Rgb(20, 110, 40)));
  r.Fill(badge.Grown(-4), Paint::Linear({64, 10}, Color::Rgb(150, 240, 120), {64, 118}, Color::Rgb(40, 170, 60)));
  // The two strokes share the point (56, 84) and are united into one shape before the fill, which
  // makes the corner of the tick continuous.
  r.Fill(Shape::Segment({38, 66}, {56, 84}, 14).Union(Shape::Segment({56, 84}, {90, 44}, 14)), Paint::Solid(Color::White()));
}

}  // namespace

void RegisterEconomyArt() {
  // The coin stands for the whole set: once it is registered, nothing below runs again. This lets
  // PopupRoot call the function for every popup it builds.
  if (eng::Art::Has(kCoinSprite)) return;
  eng::Art::Register(kCoinSprite, 128, 128, 100, DrawCoin);
  eng::Art::Register(kMoneyBoxSprite, 128, 128, 100, DrawMoneyBox);
  eng::Art::Register(kVideoSprite, 128, 128, 100, DrawVideo);
  eng::Art::Register(kTickSprite, 128, 128, 100, DrawTick);
  // The registry's callback takes only the raster, so a lambda fixes the state for each of the two
  // day cell names.
  eng::Art::Register(kDayCellSprite, 128, 128, 100, [](Raster& r) { DrawDayCell(r, false); }, {0.5f, 0.5f},
                     {30, 30, 30, 30});
  eng::Art::Register(kDayCellActiveSprite, 128, 128, 100, [](Raster& r) { DrawDayCell(r, true); }, {0.5f, 0.5f},
                     {30, 30, 30, 30});
}

const char* RewardSprite(RewardPopupItemType type) {
  switch (type) {
    case RewardPopupItemType::Lollipop: return "Gem/Purple";
    case RewardPopupItemType::Bomb: return "Gem/RedCandyWrapped";
    case RewardPopupItemType::Cross: return "Gem/YellowCandyVerticalStriped";
    case RewardPopupItemType::ColorBomb:
    case RewardPopupItemType::ColorBombBonus: return "Gem/ColorBomb";
    case RewardPopupItemType::LineBonus: return "Gem/GreenCandyHorizontalStriped";
    case RewardPopupItemType::BombBonus: return "Gem/OrangeCandyWrapped";
    case RewardPopupItemType::Coins:
    case RewardPopupItemType::AdsFree: break;
  }
  // Coins, AdsFree and a value outside the enumeration all end here, so the result is never null.
  return kCoinSprite;
}

// The temporary item converts the reward kind to a popup item type, which keeps that mapping in
// RewardPopupItem alone. The amount of 0 plays no part, since only the type is read.
const char* RewardSprite(DailyBonusType type) { return RewardSprite(RewardPopupItem(type, 0).type); }

eng::GameObject* PopupRoot(eng::GameObject* parent, const char* name, eng::Vec2 size, const std::string& title) {
  RegisterFrameworkAnimations();
  RegisterEconomyArt();
  eng::GameObject* root = ui::Element(name, parent, size);
  ui::Image("Background", root, "UI/Panel", size);
  // Positions count from the popup's centre with y upwards: for a height of 1000 the title sits at
  // 500 - 110 = 390. FitTitle looks this child up by the name "Title", so the two must change
  // together.
  ui::Text("Title", root, title, 72, {size.x - 160, 130}, {0, size.y / 2 - 110}, kTitle, true);
  root->AddComponent<eng::Animator>()->SetController("Popup");
  return root;
}

eng::Slider* Bar(eng::GameObject* parent, const char* name, eng::Vec2 size, eng::Vec2 at, eng::Color fillColor,
                 float max) {
  eng::Image* back = ui::Image(name, parent, "UI/White", size, at, eng::Color::Rgb(200, 190, 230));
  back->raycastTarget = false;
  // Taking 12 off each dimension leaves a margin of 6 on every side, where the back image shows as
  // a frame.
  eng::GameObject* sliderObject = ui::Element("Slider", back->gameObject(), {size.x - 12, size.y - 12});
  auto* slider = sliderObject->AddComponent<eng::Slider>();
  slider->SetInteractable(false);
  // The slider is permanently non-interactive, so its disabled colour is the one that counts;
  // white keeps the fill's own colour.
  slider->colors.disabled = eng::Color::White();
  eng::Image* fill = ui::Image("Fill", sliderObject, "UI/White", {}, {}, fillColor);
  fill->raycastTarget = false;
  eng::RectTransform* fillRect = eng::RectTransform::Of(fill->gameObject());
  // The fill starts with both horizontal anchors at the left edge and stretches over the full
  // height. With a size delta of 0 it has no width of its own, so its extent comes from the
  // anchors.
  fillRect->SetAnchors({0, 0}, {0, 1});
  fillRect->SetSizeDelta({0, 0});
  slider->fillRect = fillRect;
  slider->SetMinValue(0);
  slider->SetMaxValue(max);
  return slider;
}

// Tries sizes in steps of 2 and lays the text out anew for each, because the width depends on the
// parsed rich text and the bold flag. From 72 down to 30 that is at most 21 layouts. Text that
// already fits keeps its size, and a null label is ignored.
void FitOnOneLine(eng::Text* label, float width, int smallest) {
  if (!label) return;
  auto lineWidth = [label](int size) {
    const eng::TextBlockLayout layout =
        eng::LayoutText(eng::ParseRichText(label->text(), label->richText, label->bold), size, 0, label->lineSpacing);
    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    return widest;
  };
  int size = label->fontSize();
  while (size > smallest && lineWidth(size) > width) size -= 2;
  label->SetFontSize(size);
}

void FitTitle(eng::GameObject* popupRoot, float popupWidth) {
  eng::Transform* title = popupRoot ? popupRoot->transform()->Find("Title") : nullptr;
  // The limit is 40 narrower than the title box made in PopupRoot (width - 160). A popup without a
  // "Title" child is left alone.
  if (title) FitOnOneLine(title->gameObject()->GetComponent<eng::Text>(), popupWidth - 200);
}

void CloseButton(eng::GameObject* root, eng::Vec2 popupSize, std::function<void()> onClick) {
  // The centre lies 50 inside the corner and half the button is 55, so it overhangs the panel by 5
  // on both sides.
  ui::Button("CloseButton", root, "", {110, 110}, {popupSize.x / 2 - 50, popupSize.y / 2 - 50}, std::move(onClick),
             "UI/Close");
}

}  // namespace economy_ui

void RegisterEconomyPopups() {
  economy_ui::RegisterEconomyArt();
  RegisterMoneyBoxPopups();
  RegisterDailyBonusPopup();
  RegisterRewardedAdsPopup();
  RegisterAlertPopup();
}
