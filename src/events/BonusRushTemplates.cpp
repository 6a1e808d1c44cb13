// The templates of the bonus rush's screens, laid out for the 1080 x 1920 reference.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "events/BonusRushScreens.h"
#include "events/EventScreens.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"

namespace {

using namespace event_screens;
using economy_ui::Call;
using eng::Color;

const Color kInk = Color::Rgb(70, 50, 110);
const Color kGreen = Color::Rgb(120, 220, 120);
constexpr const char* kStripedGem = "Gem/GreenCandyHorizontalStriped";

// Labels and pictures built here take no raycasts, so a tap on them reaches the button or drag
// area beneath instead of being swallowed.
eng::Text* Label(const char* name, eng::GameObject* parent, const std::string& s, int size, eng::Vec2 box,
                 eng::Vec2 at, Color c = kInk) {
  eng::Text* t = ui::Text(name, parent, s, size, box, at, c, true);
  t->raycastTarget = false;
  return t;
}

eng::Image* Picture(const char* name, eng::GameObject* parent, std::string_view sprite, eng::Vec2 size, eng::Vec2 at) {
  eng::Image* i = ui::Image(name, parent, sprite, size, at);
  i->raycastTarget = false;
  return i;
}

void RegisterAnimations() {
  // BuildScale calls this for each scale it builds, so the shared controller is registered the
  // first time and later calls end here.
  if (eng::AnimatorController::Find("EventTargetPop")) return;
  namespace clips = eng::clips;
  // Pop is a 0.3 second scale punch that can start from any state and falls back to Idle by
  // itself, so nothing has to reset the target icon afterwards.
  auto pop = std::make_shared<eng::AnimatorController>();
  pop->AddState("Idle", 1, {}, true)
      .AddState("Pop", 0.3f, clips::ScalePunch(0.3f))
      .AddAnyStateTransition("Pop", "Pop")
      .AddExitTransition("Pop", "Idle");
  eng::AnimatorController::Register("EventTargetPop", pop);
}

// An icon with its two amount badges: the wide one for coins, the round one for the rest.
BonusRushRewardView RewardView(eng::GameObject* parent, float size) {
  // The coin sprite and the empty amounts are placeholders until Show fills them for a step. Each
  // amount text is a child of its badge, so switching a badge off hides its number too. All
  // measures follow `size`: at 130 the wide badge is 123.5 by 52 with its text cut down from 33.8
  // to size 33, and the round one is 54.6 across.
  BonusRushRewardView v;
  v.rewardIcon = Picture("RewardIcon", parent, economy_ui::kCoinSprite, {size, size}, {});
  eng::Image* wide = Picture("RewardAmountBack", parent, kWideBadge, {size * 0.95f, size * 0.4f}, {0, -size * 0.42f});
  v.rewardAmountBack = wide->gameObject();
  v.rewardAmountText = Label("Amount", wide->gameObject(), "", static_cast<int>(size * 0.26f),
                             {size * 0.95f, size * 0.4f}, {}, Color::White());
  eng::Image* round = Picture("RoundRewardAmountBack", parent, kRoundBadge, {size * 0.42f, size * 0.42f},
                              {size * 0.38f, -size * 0.36f});
  v.roundRewardAmountBack = round->gameObject();
  v.roundRewardAmountText = Label("Amount", round->gameObject(), "", static_cast<int>(size * 0.24f),
                                  {size * 0.42f, size * 0.42f}, {}, Color::White());
  return v;
}

// Builds the scale for the map and for both popups. `tappable` decides whether it opens the stage
// list: the popups pass false, so the list cannot be opened again from the scale inside it. The
// art and the animation are registered first because the pictures and the animator below look them
// up by name.
BonusRushScalePanel* BuildScale(eng::GameObject* parent, bool tappable) {
  RegisterEventArt();
  meta_art::Register();
  RegisterAnimations();
  const eng::Vec2 size{900, 210};
  eng::GameObject* root = ui::Element("BonusRushScale", parent, size);
  // The background is the tap area of the whole scale; when not tappable it lets taps through like
  // the other pictures.
  ui::Image("Background", root, kRowOther, size)->raycastTarget = tappable;
  if (tappable) {
    root->AddComponent<AnimatedButton>()->onClick.AddListener([] {
      // The map is passed as a parameter, not captured, because parameters are kept in the
      // coroutine's frame, while a capture would die with the temporary lambda at the first
      // suspension. MapScene is asked at the tap, so the scale does not hold on to the scene it
      // was built in.
      [](eng::Ref<BaseScene> map) -> eng::Task<void> {
        Popup* p = co_await OpenPopup(map.get(), "Popups/BonusRushRewardsPopup");
        (void)p;
      }(eng::Ref<BaseScene>(MapScene())).Forget();
    });
  }
  auto* panel = root->AddComponent<BonusRushScalePanel>();
  panel->sprites = BonusRushRewardSprites::Default();
  Picture("Gem", root, kStripedGem, {90, 90}, {-390, 40});
  eng::Text* title = Label("Title", root, TranslatedText::GetBonusRushTitleText(), 40, {420, 60}, {-120, 58});
  economy_ui::FitOnOneLine(title, 420, 26);
  panel->timerText = Label("Timer", root, "", 40, {220, 60}, {220, 58}, Color::Rgb(200, 60, 90));
  panel->progressSlider = event_screens::Bar(root, "Progress", {600, 56}, {-80, -40}, Color::Rgb(90, 170, 255));
  panel->progressText = Label("ProgressText", panel->progressSlider->gameObject(), "", 38,
                              {400, 56}, {}, Color::White());
  panel->progressText->outlineWidth = 3;
  panel->progressText->outlineColor = Color::Rgb(40, 60, 120);
  // The animator sits on this element and not on the root, so a pop scales the reward icon, its
  // badges and the particles' parent together while the bar and the texts stay still.
  eng::GameObject* target = ui::Element("TargetIcon", root, {150, 150}, {350, -10});
  target->AddComponent<eng::Animator>()->SetController("EventTargetPop");
  panel->targetIcon = target;
  panel->reward = RewardView(target, 130);
  eng::GameObject* particles = ui::Element("GetBonusesParticles", target, {10, 10});
  auto* ps = particles->AddComponent<eng::ParticleSystem>();
  ps->burstCount = 24;
  ps->speedMin = 2;
  ps->speedMax = 5;
  ps->startSize = 0.3f;
  ps->sortingLayerName = "UI";
  ps->sortingOrder = 50;
  ps->startColor = Color::Rgb(255, 230, 120);
  panel->getBonusesParticles = particles;
  // The flying icon starts under the scale, where the won level's count shows.
  eng::Image* icon = Picture("GetBonusesIcon", root, kStripedGem, {120, 120}, {0, -260});
  // The amount is a child of the flying icon, so it travels with it and is hidden with it below.
  panel->earnedAmountText = Label("Amount", icon->gameObject(), "", 52, {160, 70}, {0, -70}, Color::White());
  panel->earnedAmountText->outlineWidth = 3;
  panel->getBonusesIcon = icon->gameObject();
  // Hidden at rest; the icon has to be activated before its flight can be seen.
  icon->gameObject()->SetActive(false);
  return panel;
}

eng::GameObject* BuildRushPopup(eng::GameObject* parent) {
  const eng::Vec2 size{960, 1240};
  auto* p = economy_ui::PopupFrame<BonusRushPopup>(parent, "BonusRushPopup", size, TranslatedText::GetBonusRushTitleText());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<BonusRushPopup>(p, &BonusRushPopup::Close));
  // Three gems in a row, centred on the popup: x is -190, 0 and 190.
  for (int i = 0; i < 3; ++i)
    Picture("Gem", root, kStripedGem, {150, 150}, {-190 + 190.f * static_cast<float>(i), 330});
  Label("Rules", root, text::BonusRushRules(), 44, {840, 300}, {0, 80});
  BonusRushScalePanel* scale = BuildScale(root, false);
  // BuildScale leaves the root's position to its caller. The parts are placed relative to that
  // root, so this one move carries the whole scale.
  eng::RectTransform::Of(scale->gameObject())->SetAnchoredPosition({0, -200});
  p->bonusRushPanel = scale;
  // The handler holds a Ref and tests it, so a tap that arrives after the popup is destroyed does
  // nothing. The hook runs before Close, while the popup is still open.
  ui::Button("PlayButton", root, text::Play(), {440, 150}, {0, -450}, [ref = eng::Ref<BonusRushPopup>(p)] {
    if (!ref) return;
    ref->OnPlayButtonPressed();
    ref->Close();
  }, "UI/Button", kGreen);
  return root;
}

// One row of the stage list: connector, number badges, reward, lock and tick.
eng::GameObject* BuildStage(eng::GameObject* parent) {
  // The row is also registered as a template of its own, so it cannot count on a popup or a scale
  // having registered the art before it.
  RegisterEventArt();
  meta_art::Register();
  economy_ui::RegisterEconomyArt();
  const eng::Vec2 size{820, 150};
  eng::GameObject* root = ui::Element("Stage", parent, size);
  eng::RectTransform* rt = eng::RectTransform::Of(root);
  // Anchored to the top centre of the parent, so a row's offset is counted down from the top of
  // the list and does not shift when the content's height changes.
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  auto* stage = root->AddComponent<BonusRushRewardStage>();
  stage->sprites = BonusRushRewardSprites::Default();
  // The line is 150 tall with its centre 75 below the row's, so it runs from the middle of the
  // number badge to 75 units past the row's lower edge, towards the next row.
  stage->connector = Picture("Connector", root, "UI/White", {16, 150}, {-300, -75})->gameObject();
  stage->connector->GetComponent<eng::Image>()->SetColor(Color::Rgb(190, 175, 235));
  ui::Image("Background", root, kRowOther, {720, 130}, {40, 0})->raycastTarget = false;
  // The three badges share one spot and differ in name and colour; the lock and the tick below
  // share another at x 300. Nothing is switched off here, so a fresh row shows them all on top of
  // each other until it is set up for a step.
  auto badge = [&](const char* name, Color c) {
    eng::Image* b = Picture(name, root, kDisc, {96, 96}, {-300, 0});
    b->SetColor(c);
    return b->gameObject();
  };
  stage->lockedStageNumber = badge("LockedStageNumber", Color::Rgb(150, 140, 170));
  stage->activeStageNumber = badge("ActiveStageNumber", Color::Rgb(255, 210, 90));
  stage->completedStageNumber = badge("CompletedStageNumber", Color::Rgb(120, 220, 120));
  // One text serves all three badges, which is why it hangs on the root and not on a badge that
  // may be hidden.
  stage->stageNumberText = Label("StageNumber", root, "", 44, {96, 96}, {-300, 0}, Color::White());
  stage->stageNumberText->outlineWidth = 3;
  eng::GameObject* reward = ui::Element("Reward", root, {120, 120}, {0, 0});
  stage->reward = RewardView(reward, 110);
  stage->lockIcon = Picture("LockIcon", root, meta_art::kLock, {80, 80}, {300, 0})->gameObject();
  stage->stageCompletedIcon = Picture("StageCompletedIcon", root, economy_ui::kTickSprite, {90, 90}, {300, 0})->gameObject();
  return root;
}

// Drags the list's content up and down inside its window.
class StageListDrag : public eng::Component, public eng::IDragHandler {
 public:
  eng::Ref<eng::GameObject> content;
  void OnDrag(const eng::PointerEventData& e) override {
    if (!content) return;
    // The component sits on the window, so its own rect is the visible part and `content` is what
    // moves.
    eng::RectTransform* view = eng::RectTransform::Of(gameObject());
    eng::Vec2 c[4];
    view->GetWorldCorners(c);
    // Converts the pointer's movement to layout units. If the window is 1180 units tall but spans
    // 590 on screen, the factor is 0.5 and a drag of 10 moves the list by 20. Both lower limits
    // keep a collapsed window from causing a division by zero.
    const float pixelsPerUnit = std::max(1e-3f, (c[2].y - c[0].y) / std::max(1.f, view->size().y));
    eng::RectTransform* rt = eng::RectTransform::Of(content.get());
    // The furthest scroll is the height that does not fit: content of 3000 in a window of 1180
    // gives 1820. Content shorter than the window gives 0, which pins the list to its top.
    const float maxY = std::max(0.f, rt->size().y - view->size().y);
    rt->SetAnchoredPosition({rt->anchoredPosition().x, std::clamp(rt->anchoredPosition().y + e.delta.y / pixelsPerUnit, 0.f, maxY)});
  }
};

eng::GameObject* BuildRewardsPopup(eng::GameObject* parent) {
  const eng::Vec2 size{980, 1680};
  auto* p = economy_ui::PopupFrame<BonusRushRewardsPopup>(parent, "BonusRushRewardsPopup", size,
                                                          TranslatedText::GetBonusRushTitleText());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<BonusRushRewardsPopup>(p, &BonusRushRewardsPopup::Close));
  ui::Button("InfoButton", root, "i", {100, 100}, {-size.x / 2 + 60, size.y / 2 - 50},
             Call<BonusRushRewardsPopup>(p, &BonusRushRewardsPopup::InfoButtonPressed));
  BonusRushScalePanel* scale = BuildScale(root, false);
  eng::RectTransform::Of(scale->gameObject())->SetAnchoredPosition({0, 560});
  p->bonusRushPanel = scale;
  eng::Image* window = ui::Image("Viewport", root, "", {900, 1180}, {0, -130}, Color(1, 1, 1, 0.08f));
  p->viewport = window->gameObject();
  // The content starts with no height, so StageListDrag cannot move it until the height is set to
  // cover the rows.
  eng::GameObject* content = ui::Element("Content", window->gameObject(), {900, 0});
  eng::RectTransform* crt = eng::RectTransform::Of(content);
  crt->SetAnchors({0.5f, 1}, {0.5f, 1});
  // With pivot and anchors at the top, y 0 shows the first row and a growing y lifts the content
  // to reveal later ones. The clamp from 0 to maxY in StageListDrag relies on this.
  crt->SetPivot({0.5f, 1});
  crt->SetAnchoredPosition({0, 0});
  p->content = content;
  window->gameObject()->AddComponent<StageListDrag>()->content = content;
  // Only one row is built here, as the pattern kept in rewardStageTemplate; it already lives
  // inside the content.
  eng::GameObject* first = BuildStage(content);
  p->rewardStageTemplate = first->GetComponent<BonusRushRewardStage>();
  return root;
}

}  // namespace

// Nothing is built here: each builder runs when its template is created under a parent. The names
// are the link to the callers, so "Popups/BonusRushRewardsPopup" must match the name the scale's
// tap handler opens.
void RegisterBonusRushScreens() {
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Events/BonusRushScale", [](eng::GameObject* parent) { return BuildScale(parent, true)->gameObject(); });
  t.Register("Events/BonusRushScalePlain",
             [](eng::GameObject* parent) { return BuildScale(parent, false)->gameObject(); });
  t.Register("Events/BonusRushRewardStage", BuildStage);
  t.Register("Popups/BonusRushPopup", BuildRushPopup);
  t.Register("Popups/BonusRushRewardsPopup", BuildRewardsPopup);
}
