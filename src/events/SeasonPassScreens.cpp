/*
 * Builds the season pass's screens in code: the main popup with its step rows, the offer,
 * congratulation and help popups, the map button and the shop row. RegisterScreens stores the four
 * popup builders under their template names, while the button and the row are built by direct
 * calls that receive their scene. Each builder registers the art, creates a tree of elements and
 * hands the changing ones to the component's public fields; the component fills in the texts and
 * states later. Siblings created later draw over earlier ones, so the order of the calls is part
 * of the layout.
 */
#include "events/SeasonPassScreens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Art.h"
#include "engine/render/Raster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/SeasonPassButton.h"
#include "events/SeasonPassOffer.h"
#include "events/SeasonPassPopup.h"
#include "events/SeasonPassTexts.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/PlaySound.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/Screens.h"
#include "game/Tooltips.h"
#include "game/ZiraziRoravManager.h"

namespace season_pass {

namespace {

using eng::Color;
using eng::Vec2;
using economy_ui::Call;
namespace texts = season_pass_texts;

const Color kBackground = Color::Rgb(72, 46, 128);
const Color kListBack = Color::Rgb(238, 232, 252);
const Color kGold = Color::Rgb(250, 190, 50);
const Color kTrack = Color::Rgb(200, 190, 228);
const Color kNode = Color::Rgb(150, 135, 195);
const Color kFreeSlot = Color::Rgb(185, 220, 255);
const Color kPassSlot = Color::Rgb(255, 214, 140);
const Color kDark = Color::Rgb(60, 40, 100);
const Color kRed = Color::Rgb(225, 55, 60);
const Color kShadow(0, 0, 0, 0.35f);

// Positions in the popup count from the centre of a 1080 by 1920 area with y going up, so its top
// edge is at 960. The list runs from 300 down to -890, which makes it 1190 high, with 660 left
// above it and 70 below.
constexpr float kWidth = 1080, kHeight = 1920;
constexpr float kRowWidth = 1020, kRowHeight = 240;
constexpr float kListTop = 300, kListBottom = -890;

// ---------------------------------------------------------------- art

void DrawCircle(eng::Raster& r) { r.Fill(eng::Shape::Circle({64, 64}, 62), eng::Paint::Solid(Color::White())); }

// In these drawings y grows downwards on a 128 by 128 field: the lid ends at 48 and the body
// starts at 60.
void DrawOpenChest(eng::Raster& r) {
  using eng::Shape;
  using eng::Paint;
  const Shape body = Shape::RoundedRect({14, 60, 100, 56}, 10);
  const Shape lid = Shape::Polygon({{16, 48}, {112, 48}, {102, 12}, {26, 12}});
  r.Shadow(body.Union(lid), {0, 4}, 5, kShadow);
  // Painted before the lid and the body, which cover its edges, so the glow shows just in the gap
  // between them.
  r.Fill(Shape::Ellipse({64, 58}, {46, 14}), Paint::Solid(Color::Rgb(255, 230, 120)));
  r.Fill(lid, Paint::Solid(Color::Rgb(110, 55, 20)));
  // Shrinking the shape by 5 leaves a dark rim of the full shape painted just before it. The body
  // and the crown get their outlines the same way.
  r.Fill(lid.Grown(-5), Paint::Linear({64, 12}, Color::Rgb(235, 160, 80), {64, 48}, Color::Rgb(185, 100, 40)));
  r.Fill(body, Paint::Solid(Color::Rgb(110, 55, 20)));
  r.Fill(body.Grown(-5), Paint::Linear({64, 60}, Color::Rgb(215, 130, 60), {64, 116}, Color::Rgb(160, 80, 30)));
  for (float x : {34.f, 86.f}) r.Fill(Shape::RoundedRect({x - 6, 60, 12, 54}, 3), Paint::Solid(Color::Rgb(250, 205, 70)));
  for (Vec2 s : {Vec2{40, 38}, Vec2{64, 30}, Vec2{88, 40}})
    r.Fill(Shape::Star(s, 10, 4, 4), Paint::Solid(Color::Rgb(255, 250, 200)));
}

void DrawCrown(eng::Raster& r) {
  using eng::Shape;
  using eng::Paint;
  const Shape crown = Shape::Polygon({{14, 100}, {10, 36}, {40, 66}, {64, 20}, {88, 66}, {118, 36}, {114, 100}});
  r.Shadow(crown, {0, 4}, 5, kShadow);
  r.Fill(crown, Paint::Solid(Color::Rgb(160, 90, 10)));
  r.Fill(crown.Grown(-5), Paint::Linear({64, 20}, Color::Rgb(255, 240, 140), {64, 100}, Color::Rgb(245, 170, 30)));
  // The band goes over the finished crown and hides the lower edge of its gradient.
  r.Fill(Shape::RoundedRect({14, 96, 100, 16}, 5), Paint::Solid(Color::Rgb(200, 110, 20)));
  for (float x : {38.f, 64.f, 90.f}) r.Fill(Shape::Circle({x, 82}, 7), Paint::Solid(Color::Rgb(220, 50, 80)));
}

void DrawArrow(eng::Raster& r) {
  using eng::Shape;
  using eng::Paint;
  const Shape arrow = Shape::Polygon({{44, 8}, {84, 8}, {84, 60}, {112, 60}, {64, 118}, {16, 60}, {44, 60}});
  r.Shadow(arrow, {0, 4}, 5, kShadow);
  // Here the outline grows outwards by 4 and the arrow keeps its full size on top. The tip is at
  // the bottom, so the arrow is placed above whatever it points at.
  r.Fill(arrow.Grown(4), Paint::Solid(Color::Rgb(120, 40, 10)));
  r.Fill(arrow, Paint::Linear({64, 8}, Color::Rgb(255, 220, 90), {64, 118}, Color::Rgb(250, 130, 30)));
}

void RegisterArt() {
  // The circle stands for the whole set: once it is registered, later calls return here. That lets
  // every builder call this function first, and it means a new sprite must be registered below
  // this check.
  if (eng::Art::Has(kCircle)) return;
  meta_art::Register();
  economy_ui::RegisterEconomyArt();
  eng::Art::Register(kCircle, 128, 128, 100, DrawCircle);
  eng::Art::Register(kOpenChest, 128, 128, 100, DrawOpenChest);
  eng::Art::Register(kCrown, 128, 128, 100, DrawCrown);
  eng::Art::Register(kArrow, 128, 128, 100, DrawArrow);
  auto attention = std::make_shared<eng::AnimatorController>();
  attention->AddState("Pulse", 0.8f, eng::clips::Pulse(0.08f), true);
  // The map button's animator looks this controller up by the same name.
  eng::AnimatorController::Register("SeasonPassAttention", attention);
}

eng::Text* Label(const char* name, eng::GameObject* parent, const std::string& text, int size, Vec2 box, Vec2 at,
                 Color color = Color::White(), bool bold = true) {
  eng::Text* t = ui::Text(name, parent, text, size, box, at, color, bold);
  // Labels often lie on top of buttons; a label that took part in raycasts would catch the tap
  // meant for the button.
  t->raycastTarget = false;
  // Only plain white text gets the drop shadow. Callers that want an outline instead, such as the
  // reward count, clear the offset afterwards.
  if (color == Color::White()) t->shadowOffset = {0, -3};
  return t;
}

// An image that only shows (taps go through it).
eng::Image* Picture(const char* name, eng::GameObject* parent, std::string_view sprite, Vec2 size, Vec2 at = {},
                    Color color = Color::White()) {
  eng::Image* i = ui::Image(name, parent, sprite, size, at, color);
  i->raycastTarget = false;
  return i;
}

// A bubble that draws above the whole screen while it shows.
eng::GameObject* Bubble(eng::GameObject* parent, Vec2 size, Vec2 at) {
  eng::Image* back = ui::Image("Content", parent, "UI/Panel", size, at);
  eng::GameObject* go = back->gameObject();
  auto* canvas = go->AddComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "UI";
  // Order 5 on the layer "UI" puts the bubble above elements that the tutorial lifts to order 1 on
  // that layer.
  canvas->sortingOrder = 5;
  // Built hidden; the tooltip component receives this object as its content to show.
  go->SetActive(false);
  return go;
}

template <class T>
T* TextTooltip(const char* name, eng::GameObject* parent, const std::string& text, Vec2 at) {
  // The component sits on a small holder that stays active, and only the content below it is
  // hidden. The template parameter lets the caller choose the tooltip class, as long as it has a
  // tooltipContent field.
  eng::GameObject* holder = ui::Element(name, parent, {10, 10});
  T* tip = holder->AddComponent<T>();
  eng::GameObject* content = Bubble(holder, {480, 170}, at);
  Label("Text", content, text, 34, {440, 150}, {}, kDark, false);
  tip->tooltipContent = content;
  return tip;
}

// ---------------------------------------------------------------- the step row

SeasonPassRewardIcon* BuildIcon(eng::GameObject* row, const char* name, bool free) {
  // The two columns sit 300 to either side of the row's middle, the same offsets as the column
  // headings in the popup's header.
  const float x = free ? -300.f : 300.f;
  // The button is made without a handler because the component that handles the tap can only be
  // added to the button's own object afterwards.
  AnimatedButton* button = ui::Button(name, row, "", {210, 210}, {x, 0}, nullptr, "UI/Panel", free ? kFreeSlot : kPassSlot);
  eng::GameObject* go = button->gameObject();
  auto* icon = go->AddComponent<SeasonPassRewardIcon>();
  button->onClick.AddListener(Call<SeasonPassRewardIcon>(icon, &SeasonPassRewardIcon::ButtonPressed));
  // These names are what SetInfo and GetRewardSprite choose from. They must be set before the icon
  // is filled; Coins1 supplies the one picture used for the six coin sizes.
  icon->chestIcon = meta_art::kChest;
  icon->openedChestIcon = kOpenChest;
  icon->coinsIcon = economy_ui::RewardSprite(DailyBonusType::Coins1);
  icon->lollipopIcon = economy_ui::RewardSprite(DailyBonusType::Lollipop);
  icon->crossIcon = economy_ui::RewardSprite(DailyBonusType::Cross);
  icon->bombBonusIcon = economy_ui::RewardSprite(DailyBonusType::BombBonus);
  icon->lineBonusIcon = economy_ui::RewardSprite(DailyBonusType::LineBonus);
  icon->bombIcon = economy_ui::RewardSprite(DailyBonusType::Bomb);
  icon->colorBombIcon = economy_ui::RewardSprite(DailyBonusType::ColorBomb);
  icon->icon = Picture("Icon", go, icon->coinsIcon, {140, 140}, {0, 16});
  eng::Text* count = Label("Count", go, "", 46, {200, 60}, {0, -68});
  count->outlineWidth = 3;
  count->outlineColor = kDark;
  count->shadowOffset = {};
  icon->countLabel = count;

  // The dimming panel comes after the picture and the count and so covers both, while the lock and
  // the claim mark come later and stay bright. All three are left active here, so SetInfo must run
  // before the row is shown.
  eng::GameObject* received = ui::Element("Received", go, {210, 210});
  Picture("Dim", received, "UI/Panel", {210, 210}, {}, Color(0.2f, 0.1f, 0.3f, 0.45f));
  Picture("Tick", received, economy_ui::kTickSprite, {120, 120});
  icon->receivedRewardIcon = received;
  icon->lockIcon = Picture("Lock", go, meta_art::kLock, {84, 84}, {72, 72})->gameObject();
  // Despite the field's name this is a mark and not a button: a Picture lets taps through, so the
  // tap reaches the icon's own button underneath.
  eng::GameObject* claim = Picture("Claim", go, kCircle, {70, 70}, {-78, 78}, economy_ui::kGreen)->gameObject();
  Label("Mark", claim, "!", 48, {70, 70}, {0, 2});
  icon->claimButton = claim;
  eng::GameObject* arrow = Picture("TutorArrow", go, kArrow, {100, 100}, {0, 160})->gameObject();
  arrow->SetActive(false);
  icon->tutorArrow = arrow;

  // The bubbles lean towards the middle of the row so that they stay on the screen.
  const Vec2 at{free ? 140.f : -140.f, 200};
  // On the free side the bubble's middle is at -300 + 140 = -160 in the row, so its 480 width
  // spans -400 to 80. Centred on the icon it would start at -540, right at the screen's edge. Both
  // texts are built for each icon, and ButtonPressed picks one by track.
  icon->freeLockedTooltip = TextTooltip<TooltipBase>("FreeLockedTooltip", go, texts::FreeLocked(), at);
  icon->passLockedTooltip = TextTooltip<TooltipBase>("PassLockedTooltip", go, texts::PassLocked(), at);
  eng::GameObject* holder = ui::Element("RewardTooltip", go, {10, 10});
  auto* chest = holder->AddComponent<TooltipReward>();
  eng::GameObject* content = Bubble(holder, {480, 200}, at);
  Label("Title", content, texts::ChestContents(), 34, {440, 50}, {0, 66}, kDark);
  // Four slots 110 apart, at -165, -55, 55 and 165. Each pass adds to both lists, so an icon and
  // its amount share the same position in them.
  for (int i = 0; i < 4; ++i) {
    const float sx = -165.f + 110.f * static_cast<float>(i);
    chest->rewardTooltipIcons.emplace_back(Picture("SlotIcon", content, icon->coinsIcon, {80, 80}, {sx, 0}));
    chest->rewardTooltipText.emplace_back(Label("SlotAmount", content, "", 32, {110, 44}, {sx, -62}, kDark));
  }
  chest->tooltipContent = content;
  icon->rewardTooltip = chest;
  return icon;
}

SeasonPassLevelPanel* BuildRow(eng::GameObject* content, int index) {
  // The index counts from 1 and the row hangs from the content's top edge: row 1 is centred at
  // -120 and row 2 at -360, so rows of 240 meet without a gap.
  const float y = -kRowHeight * (static_cast<float>(index) - 0.5f);
  eng::GameObject* go = ui::Element("Level" + std::to_string(index), content, {kRowWidth, kRowHeight}, {0, y}, {0.5f, 1});
  auto* row = go->AddComponent<SeasonPassLevelPanel>();
  eng::GameObject* glow = Picture("Glow", go, "UI/White", {kRowWidth, kRowHeight}, {}, Color(1, 0.85f, 0.3f, 0.35f))->gameObject();
  row->glow = glow;
  // The plain track and node are the base; the gold copies have the same size and cover them fully
  // while they are active.
  Picture("Track", go, "UI/White", {36, kRowHeight}, {}, kTrack);
  eng::Image* mask = Picture("ClearedTrack", go, "UI/White", {36, kRowHeight}, {}, kGold);
  mask->type = eng::Image::Type::Filled;
  mask->fillMethod = eng::Image::FillMethod::Vertical;
  mask->fillOrigin = 1;  // from the step above down
  Picture("Node", go, kCircle, {124, 124}, {}, kNode);
  eng::Image* node = Picture("ClearedNode", go, kCircle, {124, 124}, {}, kGold);
  // Both gold pieces go into one list so that the panel can handle a cleared step as a unit.
  row->clearedMarks = {mask->gameObject(), node->gameObject()};
  row->levelNumber = Label("LevelNumber", go, "", 56, {124, 124}, {0, 2});
  for (const char* name : {"TopBorder", "BottomBorder"}) {
    // The first letter of the name decides the side. The 10 high strips lie just inside the row,
    // centred at 115 and -115.
    const bool top = name[0] == 'T';
    eng::Image* border = Picture(name, go, "UI/White", {kRowWidth, 10}, {0, top ? kRowHeight / 2 - 5 : -kRowHeight / 2 + 5},
                                 Color::Rgb(255, 140, 30));
    border->type = eng::Image::Type::Filled;
    border->fillMethod = eng::Image::FillMethod::Horizontal;
    // Starts with nothing drawn; a border appears once its fill amount is raised.
    border->SetFillAmount(0);
    (top ? row->topBreakActive : row->bottomBreakActive) = border;
  }
  // The icons come last so that they lie over the glow and the borders.
  row->freeReward = BuildIcon(go, "FreeReward", true);
  row->passReward = BuildIcon(go, "PassReward", false);
  return row;
}

// ---------------------------------------------------------------- the popups

eng::GameObject* TutorialPanel(eng::GameObject* root, const char* name, const std::string& text, float textY) {
  // Made with ui::Image and not Picture, so the dimming sheet does not let taps through to the
  // controls it covers. The bubble and text are its children, so switching this one object shows
  // or hides the whole step.
  eng::Image* dim = ui::Image(name, root, "UI/White", {kWidth, kHeight}, {}, Color(0, 0, 0, 0.6f));
  ui::Image("Bubble", dim->gameObject(), "UI/Panel", {860, 200}, {0, textY});
  Label("Text", dim->gameObject(), text, 44, {800, 180}, {0, textY}, kDark);
  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

eng::GameObject* BuildPassPopup(eng::GameObject* parent) {
  RegisterArt();
  eng::GameObject* root = ui::Element("SeasonPassPopup", parent, {kWidth, kHeight});
  auto* p = root->AddComponent<SeasonPassPopup>();
  root->AddComponent<eng::Animator>()->SetController("Popup");
  ui::Image("Background", root, "UI/White", {kWidth, kHeight}, {}, kBackground);

  // The list first: the header and the footer draw over the rows that scroll under them.
  const float listHeight = kListTop - kListBottom;
  eng::Image* view = ui::Image("Viewport", root, "UI/White", {kRowWidth + 30, listHeight},
                               {0, kListTop - listHeight / 2}, kListBack);
  auto* scroll = view->gameObject()->AddComponent<SeasonPassScroll>();
  // The view is first placed by its middle, at 300 - 595 = -295. Once the pivot moves to the top
  // edge, the position refers to that edge and has to be set again to 300. Scroll offsets can then
  // be measured from the top.
  eng::RectTransform::Of(view->gameObject())->SetPivot({0.5f, 1});
  eng::RectTransform::Of(view->gameObject())->SetAnchoredPosition({0, kListTop});
  // The content starts with no height and grows as rows are built. Its top pivot keeps the first
  // row at the upper edge while it does.
  eng::GameObject* content = ui::Element("Content", view->gameObject(), {kRowWidth, 0}, {0, 0}, {0.5f, 1});
  eng::RectTransform::Of(content)->SetPivot({0.5f, 1});
  scroll->content = content;
  p->scrollRect = scroll;
  p->scrollView = content;
  p->levelTemplate = [](eng::GameObject* under, int index) {
    eng::RectTransform* rect = eng::RectTransform::Of(under);
    // The height is set from the index alone, so rows must be built in ascending order starting at
    // 1. The last call decides: 30 rows give 7200. Building a lower index afterwards would make
    // the content too short.
    rect->SetSizeDelta({rect->sizeDelta().x, kRowHeight * static_cast<float>(index)});
    return BuildRow(under, index);
  };
  const float headerHeight = kHeight / 2 - kListTop;
  // The two covers hide rows that scroll out of the viewport. They carry the background's colour
  // and must come after the list and before the header's own texts. The upper one is 660 high
  // around y 630, the lower one 70 high around -925.
  Picture("HeaderCover", root, "UI/White", {kWidth, headerHeight}, {0, kListTop + headerHeight / 2}, kBackground);
  const float footerHeight = kHeight / 2 + kListBottom;
  Picture("FooterCover", root, "UI/White", {kWidth, footerHeight}, {0, kListBottom - footerHeight / 2}, kBackground);

  eng::Text* title = Label("Title", root, texts::Title(), 76, {820, 110}, {0, 860});
  economy_ui::FitOnOneLine(title, 800);
  economy_ui::CloseButton(root, {kWidth, kHeight}, Call<SeasonPassPopup>(p, &SeasonPassPopup::OnCloseButtonPressed));
  p->timerText = Label("Timer", root, "", 44, {600, 60}, {0, 780}, Color::Rgb(255, 225, 150));

  Label("PassLevelLabel", root, texts::PassLevel(), 38, {260, 50}, {-390, 715});
  Picture("PassLevelStar", root, meta_art::kSeasonStar, {200, 200}, {-390, 580});
  eng::Text* level = Label("PassLevel", root, "", 66, {200, 100}, {-390, 574});
  level->outlineWidth = 4;
  level->outlineColor = kDark;
  p->levelNumber = level;

  p->progressSlider = economy_ui::Bar(root, "ProgressBar", {560, 64}, {40, 600}, kGold);
  eng::Text* progress = Label("ProgressLabel", root, "", 42, {540, 64}, {40, 600});
  progress->outlineWidth = 3;
  progress->outlineColor = kDark;
  p->currentProgressLabel = progress;
  // A fully transparent button laid over the bar and its label, a little larger than the bar, so
  // that a tap anywhere on the bar opens the help just as the "?" button does.
  AnimatedButton* barButton = ui::Button("ProgressButton", root, "", {580, 90}, {40, 600},
                                         Call<SeasonPassPopup>(p, &SeasonPassPopup::OnHelpButtonPressed), "UI/White",
                                         Color(1, 1, 1, 0));
  p->progressSliderButton = barButton->gameObject();
  ui::Button("HelpButton", root, "?", {110, 110}, {410, 600}, Call<SeasonPassPopup>(p, &SeasonPassPopup::OnHelpButtonPressed),
             "UI/Button", Color::Rgb(90, 170, 255));

  AnimatedButton* buy = ui::Button("ActivateButton", root, texts::Activate(), {620, 124}, {40, 462},
                                   Call<SeasonPassPopup>(p, &SeasonPassPopup::OnBuyButtonPressed), "UI/Button",
                                   economy_ui::kGreen);
  // The text inside a button is found by its child name "Label"; if there is no such child, the
  // fitting is skipped.
  if (eng::Transform* l = buy->transform()->Find("Label")) economy_ui::FitOnOneLine(l->gameObject()->GetComponent<eng::Text>(), 560);
  p->activateButton = buy->gameObject();
  // The badge has the same place and size as the buy button, and both are left active here. The
  // popup has to choose which of the two shows.
  eng::Image* badge = ui::Image("ActivatedBadge", root, "UI/Button", {620, 124}, {40, 462}, economy_ui::kOrange);
  Picture("Crown", badge->gameObject(), kCrown, {90, 90}, {-240, 4});
  // The text box spans -190 to 270 and the crown ends at -195, so the two do not touch however
  // long the translated text is, given the fitting to 440.
  eng::Text* active = Label("Label", badge->gameObject(), texts::Activated(), 48, {460, 110}, {40, 4});
  economy_ui::FitOnOneLine(active, 440);
  p->activatedButton = badge->gameObject();

  // The headings stand at y 350, above the list's top edge, so they stay put while the rows
  // scroll.
  Label("FreeColumn", root, texts::Free(), 44, {400, 60}, {-300, 350});
  Label("PremiumColumn", root, texts::Premium(), 44, {400, 60}, {300, 350});

  // The panels come after the rest of the popup so that each sheet covers it. Bubbles at -620
  // leave the upper rows in view, and the one at 150 leaves the progress bar at 600 clear.
  p->tutorialStep2 = TutorialPanel(root, "TutorialStep2", texts::TutorialFreeReward(), -620);
  p->tutorialStep3 = TutorialPanel(root, "TutorialStep3", texts::TutorialProgress(), 150);
  p->tutorialStep4 = TutorialPanel(root, "TutorialStep4", texts::TutorialPremium(), -620);
  // A child of the root and not of the panel, so it must be shown and hidden on its own. At y 700
  // it points down at the progress bar, and being created after the panels it is not dimmed by
  // them.
  eng::GameObject* arrow = Picture("TutorialStep3Arrow", root, kArrow, {110, 110}, {40, 700})->gameObject();
  arrow->SetActive(false);
  p->tutorialStep3Arrow = arrow;
  return root;
}

eng::GameObject* BuildBuyPopup(eng::GameObject* parent) {
  RegisterArt();
  const Vec2 size{920, 1300};
  // The frame helper creates the root object and adds the component in one go, so the root is
  // taken from the component.
  auto* p = economy_ui::PopupFrame<SeasonPassBuyPopup>(parent, "SeasonPassBuyPopup", size, texts::OfferTitle());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<SeasonPassBuyPopup>(p, &SeasonPassBuyPopup::OnCloseButtonPressed));
  Picture("Crown", root, kCrown, {260, 260}, {0, 330});
  Picture("Star", root, meta_art::kSeasonStar, {120, 120}, {150, 250});
  Label("Text", root, texts::OfferText(), 44, {780, 260}, {0, 40}, economy_ui::kBody, false);
  p->timerText = Label("Timer", root, "", 42, {600, 60}, {0, -120}, economy_ui::kTitle);
  eng::GameObject* coins = ui::Element("Coins", root, {700, 80}, {0, -220});
  Label("CoinsLabel", coins, texts::OfferBalance(), 38, {360, 70}, {-140, 0}, economy_ui::kBody, false);
  Picture("Coin", coins, economy_ui::kCoinSprite, {70, 70}, {90, 0});
  // The "0" is a placeholder, and so are the empty timer, price and notice texts: the component
  // writes to them through these fields.
  p->numCoinsText = Label("NumCoins", coins, "0", 46, {200, 70}, {210, 0}, economy_ui::kBody);
  // The button's own text is empty because it needs two lines of different size, the caption at 30
  // and the price at -18. Both are Labels, so the taps still reach the button.
  AnimatedButton* buy = ui::Button("OfferButton", root, "", {520, 150}, {0, -380},
                                   Call<SeasonPassBuyPopup>(p, &SeasonPassBuyPopup::OnOfferButtonPressed), "UI/Button",
                                   economy_ui::kGreen);
  Label("BuyLabel", buy->gameObject(), texts::Buy(), 40, {480, 50}, {0, 30});
  p->offerCostText = Label("Price", buy->gameObject(), "", 58, {480, 70}, {0, -18});
  // Empty text keeps the red line invisible until there is something to report. At -530 it sits
  // below the button and above the frame's lower edge at -650.
  eng::Text* notice = Label("Notice", root, "", 36, {820, 100}, {0, -530}, kRed);
  p->noticeText = notice;
  return root;
}

eng::GameObject* BuildCongratulation(eng::GameObject* parent) {
  RegisterArt();
  const Vec2 size{880, 980};
  auto* p = economy_ui::PopupFrame<SeasonPassCongratulation>(parent, "SeasonPassCongratulation", size,
                                                             texts::CongratulationTitle());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<SeasonPassCongratulation>(p, &SeasonPassCongratulation::OnCloseButtonPressed));
  Picture("Crown", root, kCrown, {280, 280}, {0, 190});
  Label("Text", root, texts::CongratulationText(), 44, {760, 240}, {0, -80}, economy_ui::kBody, false);
  // The button and the close cross share one handler, so both ways of leaving the popup behave the
  // same.
  AnimatedButton* ok = ui::Button("ContinueButton", root, texts::Continue(), {460, 130}, {0, -330},
                                  Call<SeasonPassCongratulation>(p, &SeasonPassCongratulation::OnCloseButtonPressed),
                                  "UI/Button", economy_ui::kGreen);
  if (eng::Transform* l = ok->transform()->Find("Label")) economy_ui::FitOnOneLine(l->gameObject()->GetComponent<eng::Text>(), 420);
  return root;
}

eng::GameObject* BuildHelpPopup(eng::GameObject* parent) {
  RegisterArt();
  const Vec2 size{920, 1360};
  auto* p = economy_ui::PopupFrame<SeasonPassHelpPopup>(parent, "SeasonPassHelpPopup", size, texts::HelpTitle());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<SeasonPassHelpPopup>(p, &SeasonPassHelpPopup::OnCloseButtonPressed));
  // Pointers to the five fields let the loop assign them by position. This list, the pictures and
  // the help texts must stay in the same order and number.
  eng::Ref<eng::GameObject>* steps[] = {&p->step1, &p->step2, &p->step3, &p->step4, &p->step5};
  const char* pictures[] = {"UI/StarOn", meta_art::kSeasonStar, economy_ui::kCoinSprite, kCrown, meta_art::kChest};
  for (int i = 0; i < 5; ++i) {
    // The steps stand at 420, 210, 0, -210 and -420; at 190 high each, 20 is left between
    // neighbours.
    const float y = 420.f - 210.f * static_cast<float>(i);
    eng::GameObject* step = ui::Element("Step" + std::to_string(i + 1), root, {820, 190}, {0, y});
    ui::Image("Back", step, "UI/Panel", {820, 190}, {}, Color::Rgb(240, 232, 255));
    Picture("Picture", step, pictures[i], {130, 130}, {-320, 0});
    Label("Text", step, texts::HelpStep(i + 1), 38, {580, 170}, {80, 0}, economy_ui::kBody, false);
    // Every step starts hidden, so the popup shows no help until the steps are switched on through
    // these fields.
    step->SetActive(false);
    *steps[i] = step;
  }
  return root;
}

}  // namespace

void RegisterScreens() {
  RegisterArt();
  // The engine must exist by now, and this must have run before one of these popups is opened by
  // name. The last two names are written out here, so code that opens those popups has to use
  // exactly the same strings.
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register(screens::kSeasonPassPopup, BuildPassPopup);
  t.Register(screens::kSeasonPassBuyPopup, BuildBuyPopup);
  t.Register("Popups/SeasonPassCongratulation", BuildCongratulation);
  t.Register("Popups/SeasonPassHelpPopup", BuildHelpPopup);
}

}  // namespace season_pass

// ---------------------------------------------------------------- the button and the row

eng::GameObject* BuildSeasonPassButton(eng::GameObject* parent, BaseScene* mapScene) {
  using namespace season_pass;
  RegisterArt();
  // The button itself is an invisible 240 by 300 tap area; what the player sees is built below it
  // in a separate child.
  AnimatedButton* button = ui::Button(screens::kSeasonPassButton, parent, "", {240, 300}, {}, nullptr, "UI/White",
                                      eng::Color(1, 1, 1, 0));
  eng::GameObject* go = button->gameObject();
  auto* b = go->AddComponent<SeasonPassButton>();
  button->onClick.AddListener(economy_ui::Call<SeasonPassButton>(b, &SeasonPassButton::ButtonPressed));
  b->parentScene = mapScene;
  eng::GameObject* visual = ui::Element("Visual", go, {240, 300});
  // The animator belongs to the inner element, so the pulse moves the picture, bar and marks
  // together without changing the tap area. It starts disabled, and the button component gets it
  // to switch on when attention is wanted.
  auto* animator = visual->AddComponent<eng::Animator>();
  animator->SetController("SeasonPassAttention");
  animator->SetEnabled(false);
  b->animator = animator;
  Picture("Icon", visual, meta_art::kSeasonStar, {190, 190}, {0, 45});
  eng::Slider* bar = economy_ui::Bar(visual, "Progress", {210, 36}, {0, -78}, kGold);
  b->progressSlider = bar;
  eng::Text* timer = Label("Timer", visual, "", 36, {240, 50}, {0, -122});
  timer->outlineWidth = 3;
  timer->outlineColor = kDark;
  b->leftTimeLabel = timer;
  // The counter and the claim mark take opposite upper corners, so both can show at once. They
  // start hidden and let taps through to the button.
  eng::GameObject* badge = Picture("Badge", visual, kCircle, {74, 74}, {86, 118}, kRed)->gameObject();
  b->notificationCountLabel = Label("Count", badge, "0", 40, {74, 74}, {0, 2});
  badge->SetActive(false);
  b->notificationCounter = badge;
  eng::GameObject* claim = Picture("Claim", visual, kCircle, {70, 70}, {-86, 118}, economy_ui::kGreen)->gameObject();
  Label("Mark", claim, "!", 48, {70, 70}, {0, 2});
  claim->SetActive(false);
  b->claimButton = claim;
  return go;
}

eng::GameObject* BuildSeasonPassRow(eng::GameObject* parent, BaseScene* shopScene, eng::Vec2 size) {
  using namespace season_pass;
  RegisterArt();
  eng::Image* back = ui::Image("SeasonPassRow", parent, "UI/Panel", size, {}, eng::Color::Rgb(205, 180, 255));
  eng::GameObject* go = back->gameObject();
  auto* row = go->AddComponent<SeasonPassRow>();
  go->AddComponent<PlaySound>();
  row->scene = shopScene;
  const float h = size.y;
  // The layout follows the given size. For 1000 by 200 the star is 140 wide at x -400, and the
  // crown is 70 wide at -350, raised by 50 so that it overlaps the star's upper right.
  Picture("Icon", go, meta_art::kSeasonStar, {h * 0.7f, h * 0.7f}, {-size.x / 2 + h * 0.5f, 0});
  Picture("Crown", go, kCrown, {h * 0.35f, h * 0.35f}, {-size.x / 2 + h * 0.75f, h * 0.25f});
  // The text takes what the icon and the button leave. For 1000 by 200 it is centred at -60 and
  // 460 wide, so it spans -290 to 170, while the button starts at 190.
  const float textX = -size.x / 2 + h + (size.x - h - 320) / 2;
  eng::Text* title = Label("Title", go, season_pass_texts::ShopRowText(), static_cast<int>(h * 0.2f),
                           {size.x - h - 340, h * 0.4f}, {textX, h * 0.14f}, kDark);
  economy_ui::FitOnOneLine(title, size.x - h - 340);
  row->leftTimeLabel = Label("Timer", go, "", static_cast<int>(h * 0.17f), {size.x - h - 340, h * 0.3f},
                             {textX, -h * 0.2f}, economy_ui::kTitle, false);
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // The price is read once, when the row is built. Without a configuration the row is still built,
  // with the text for a price of 0.
  AnimatedButton* buy = ui::Button("PurchaseButton", go, season_pass_texts::PriceText(config ? config->SeasonPassPrice : 0),
                                   {280, h * 0.6f}, {size.x / 2 - 170, 0},
                                   economy_ui::Call<SeasonPassRow>(row, &SeasonPassRow::OnPurchaseButtonPressed),
                                   "UI/Button", economy_ui::kGreen);
  (void)buy;
  return go;
}
