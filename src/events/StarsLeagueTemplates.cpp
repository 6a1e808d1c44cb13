// The templates of the stars league's screens and its map button, laid out for the 1080 x 1920
// reference.

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/RectTransform.h"
#include "events/EventScreens.h"
#include "events/StarsLeague.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"

namespace {

using namespace event_screens;
using economy_ui::Call;
using eng::Color;

const Color kInk = Color::Rgb(70, 50, 110);
const Color kGreen = Color::Rgb(120, 220, 120);

// The label is only drawn: with its raycast target off, a tap on it reaches the button or row
// behind it.
eng::Text* Label(const char* name, eng::GameObject* parent, const std::string& s, int size, eng::Vec2 box,
                 eng::Vec2 at, Color c = kInk, eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
  eng::Text* t = ui::Text(name, parent, s, size, box, at, c, true, align);
  t->raycastTarget = false;
  return t;
}

// Sprites made here ignore taps in the same way as the labels, so a picture laid over a button
// does not block it.
eng::Image* Picture(const char* name, eng::GameObject* parent, std::string_view sprite, eng::Vec2 size, eng::Vec2 at) {
  eng::Image* i = ui::Image(name, parent, sprite, size, at);
  i->raycastTarget = false;
  return i;
}

// Puts the "LeagueCup" controller in the shared registry, where the row's Animator finds it by
// that name. It must run before a row is built.
void RegisterCupAnimation() {
  // Each row build comes through here, so a second call keeps the controller that is already
  // registered.
  if (eng::AnimatorController::Find("LeagueCup")) return;
  namespace clips = eng::clips;
  auto cup = std::make_shared<eng::AnimatorController>();
  // Idle has an empty clip and is the default, so the cup rests until FlyCup is asked for. FlyCup
  // joins an upward move of 1.2 with a fade, so both play as one state.
  cup->AddState("Idle", 1, {}, true)
      .AddState("FlyCup", 0.9f, clips::Combine({clips::Move({0, 0, 0}, {0, 1.2f, 0}), clips::Fade(1, 0.2f)}))
      .SetDefaultState("Idle");
  eng::AnimatorController::Register("LeagueCup", cup);
}

// Builds one row of the league. It is called both as a template of its own and by the league
// popup, so it registers the art and the animation it needs itself. The texts stay empty here, and
// the parts that change are handed to the StarsLeagueLevelItem.
eng::GameObject* BuildLevelItem(eng::GameObject* parent) {
  RegisterEventArt();
  meta_art::Register();
  economy_ui::RegisterEconomyArt();
  RegisterCupAnimation();
  const eng::Vec2 size{840, 150};
  eng::GameObject* root = ui::Element("LevelItem", parent, size);
  auto* item = root->AddComponent<StarsLeagueLevelItem>();
  ui::Image("Background", root, kRowOther, size)->raycastTarget = false;
  item->levelNumberText = Label("LevelNumber", root, "", 46, {300, 80}, {-250, 0}, kInk, eng::TextAnchor::MiddleLeft);
  item->yellowStar = "UI/StarOn";
  // The stars start switched off, at x = -30, 55 and 140.
  for (int i = 0; i < 3; ++i)
    item->stars.emplace_back(Picture("Star", root, "UI/StarOff", {80, 80}, {-30 + 85.f * static_cast<float>(i), 0}));
  // No tap action is given here. The button, the mark and the cup share the right end of the row
  // around x = 320, and only the button starts visible, so they do not cover each other.
  AnimatedButton* play = ui::Button("PlayButton", root, text::Play(), {190, 110}, {320, 0}, {}, "UI/Button", kGreen);
  economy_ui::FitOnOneLine(play->gameObject()->GetComponentInChildren<eng::Text>(), 170, 26);
  item->button = play->gameObject();
  item->mark = Picture("Mark", root, economy_ui::kTickSprite, {100, 100}, {320, 0})->gameObject();
  item->mark->SetActive(false);
  eng::Image* cup = Picture("Cup", root, meta_art::kCup, {110, 110}, {320, 20});
  cup->gameObject()->AddComponent<eng::Animator>()->SetController("LeagueCup");
  // The amount is a child of the cup, so it is hidden, shown and moved together with it.
  item->cupsAmountText = Label("CupsAmount", cup->gameObject(), "", 40, {110, 50}, {0, -50}, Color::White());
  item->cupsAmountText->outlineWidth = 3;
  item->cup = cup->gameObject();
  cup->gameObject()->SetActive(false);
  return root;
}

// Builds the league popup and hands the component the parts it fills later: stage number, row
// template, progress bar, chest and tooltip. A part that is not assigned here stays an empty
// reference in the popup.
eng::GameObject* BuildLeaguePopup(eng::GameObject* parent) {
  RegisterEventArt();
  meta_art::Register();
  const eng::Vec2 size{980, 1560};
  auto* p = economy_ui::PopupFrame<StarsLeaguePopup>(parent, "StarsLeaguePopup", size, text::StarsLeagueTitle());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<StarsLeaguePopup>(p, &StarsLeaguePopup::Close));
  p->stageNumberText = Label("StageNumber", root, "", 56, {700, 80}, {0, 590}, Color::Rgb(200, 120, 30));
  Label("Rules", root, text::StarsLeagueRules(), 40, {860, 110}, {0, 500});
  eng::GameObject* list = ui::Element("Levels", root, {860, 860}, {0, 20});
  // One row is built inside the list and given to the popup as its row template, so the list
  // object is already the template's parent.
  p->levelItemTemplate = BuildLevelItem(list)->GetComponent<StarsLeagueLevelItem>();
  // This text lies over the list area, so it starts hidden and would otherwise cover the rows.
  p->noStageText = Label("NoStage", root, text::StarsLeagueNoStage(), 46, {800, 200}, {0, 40});
  p->noStageText->gameObject()->SetActive(false);
  // The bar is 640 wide around x = -80 and so ends at 240. The chest, 170 wide around 330, begins
  // at 245, which leaves a gap of 5; widening either one makes them overlap.
  p->progressSlider = event_screens::Bar(root, "Progress", {640, 60}, {-80, -560}, Color::Rgb(255, 200, 60));
  p->progressText = Label("ProgressText", p->progressSlider->gameObject(), "", 40, {300, 60},
                          {}, Color::White());
  p->progressText->outlineWidth = 3;
  p->progressText->outlineColor = Color::Rgb(150, 90, 20);
  AnimatedButton* chest = ui::Button("RewardChest", root, "", {170, 170}, {330, -560},
                                     Call<StarsLeaguePopup>(p, &StarsLeaguePopup::OnChestPressed), meta_art::kChest);
  p->rewardChest = chest->gameObject()->GetComponent<eng::Image>();
  // The stage rewards over the chest.
  eng::GameObject* tipRoot = ui::Element("RewardTooltip", root, {560, 190}, {180, -380});
  // The tooltip component sits on the outer object, which stays active. Only its content child is
  // hidden, so the bubble can be switched without switching off the component.
  auto* tip = tipRoot->AddComponent<StarsLeagueRewardTooltip>();
  eng::Image* bubble = Picture("Content", tipRoot, kBubble, {560, 190}, {});
  tip->content = bubble->gameObject();
  // Four reward slots at x = -195, -65, 65 and 195, centred in the bubble of 560. The icons and
  // amounts are added in pairs, so the same index in both lists means the same slot.
  for (int i = 0; i < 4; ++i) {
    const float x = -195 + 130.f * static_cast<float>(i);
    tip->icons.emplace_back(Picture("Icon", bubble->gameObject(), economy_ui::kCoinSprite, {90, 90}, {x, 25}));
    // The amount hangs under its own icon, so hiding an unused icon hides its number too.
    tip->amounts.emplace_back(Label("Amount", tip->icons.back()->gameObject(), "", 34, {120, 44}, {0, -60}));
  }
  bubble->gameObject()->SetActive(false);
  p->rewardTooltip = tip;
  return root;
}

// The content of this popup is fixed when it is built, so the component gets no parts to fill. It
// is tied in only through the close and play actions.
eng::GameObject* BuildWelcomePopup(eng::GameObject* parent) {
  meta_art::Register();
  const eng::Vec2 size{940, 1180};
  auto* p = economy_ui::PopupFrame<StarsLeagueWelcomePopup>(parent, "StarsLeagueWelcomePopup", size,
                                                            text::StarsLeagueWelcomeTitle());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<StarsLeagueWelcomePopup>(p, &StarsLeagueWelcomePopup::Close));
  Label("League", root, text::StarsLeagueTitle(), 60, {800, 80}, {0, 400}, Color::Rgb(200, 120, 30));
  Picture("Cup", root, meta_art::kCup, {260, 260}, {0, 210});
  for (int i = 0; i < 3; ++i) Picture("Star", root, "UI/StarOn", {110, 110}, {-130 + 130.f * static_cast<float>(i), 30});
  Label("Text", root, text::StarsLeagueWelcome(), 42, {820, 330}, {0, -190});
  ui::Button("PlayButton", root, text::Play(), {440, 150}, {0, -440},
             Call<StarsLeagueWelcomePopup>(p, &StarsLeagueWelcomePopup::OnPlayButtonPressed), "UI/Button", kGreen);
  return root;
}

// The map's league button: the cup, the league's name and the cups won; a tap opens the league.
class StarsLeagueButtonCups : public eng::Component {
 public:
  eng::Ref<eng::Text> cups;

 protected:
  // The stored count is read on every update, so the number on the map follows a change of cups
  // without being told of it.
  void Update() override {
    if (cups) cups->SetText(std::to_string(StoredKeys::StarsLeagueCups.Get()));
  }
};

eng::GameObject* BuildLeagueButton(eng::GameObject* parent) {
  meta_art::Register();
  // The action captures nothing and asks for the map scene at the moment of the tap, so the button
  // holds no scene that could be gone by then. The task is let go because nothing here waits for
  // the popup to close.
  AnimatedButton* b = ui::Button("StarsLeagueButton", parent, "", {240, 240}, {}, [] {
    screens::OpenAndWait(MapScene(), "Popups/StarsLeaguePopup").Forget();
  }, meta_art::kCup);
  eng::GameObject* root = b->gameObject();
  eng::Text* name = Label("Name", root, text::StarsLeagueTitle(), 34, {260, 50}, {0, -140}, Color::White());
  name->outlineWidth = 3;
  economy_ui::FitOnOneLine(name, 260, 22);
  eng::Text* cups = Label("Cups", root, "", 40, {120, 50}, {80, 90}, Color::White());
  cups->outlineWidth = 3;
  root->AddComponent<StarsLeagueButtonCups>()->cups = cups;
  return root;
}

}  // namespace

// Ties the builders to the names they are opened by. The league popup's name must stay the same as
// the one in the league button's tap action.
void RegisterStarsLeagueScreens() {
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Events/StarsLeagueLevelItem", BuildLevelItem);
  t.Register("Popups/StarsLeaguePopup", BuildLeaguePopup);
  t.Register("Popups/StarsLeagueWelcomePopup", BuildWelcomePopup);
  t.Register("Events/StarsLeagueButton", BuildLeagueButton);
}
