/*
 * Draws the display's pictures in code, registers its animations and builds the object trees of
 * the goal widget, two popups and the in-level canvas. PrepareHud comes first in each path,
 * because the builders refer to sprites and animation controllers by name. RegisterHudTemplates
 * binds the builders to template names, which is how GameUi later makes its goal widgets. Each
 * builder holds a BuildScope while it fills component fields, and the button callbacks reach their
 * popup through a checked reference.
 */
#include "board/hud/HudBuilder.h"

#include <memory>

#include "board/look/BoardArt.h"
#include "board/popups/ExitGamePopup.h"
#include "board/model/GameConfiguration.h"
#include "board/api/GameManagerApi.h"
#include "board/hud/BombHelperText.h"
#include "board/hud/GameUi.h"
#include "board/hud/GoalUiElement.h"
#include "board/popups/InGameSettingsPopup.h"
#include "board/hud/ProgressBar.h"
#include "board/hud/ProgressStar.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/Animator.h"
#include "engine/render/Art.h"
#include "engine/render/Raster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/AdjustCanvasToResolution.h"
#include "framework/AnimatedButton.h"
#include "framework/FrameworkAnimations.h"
#include "framework/SpriteSwapper.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"

using eng::Color;
using eng::GameObject;
using eng::Paint;
using eng::Raster;
using eng::Shape;
using eng::Vec2;

namespace {

// The shipped configuration's number of win-streak steps, for a popup opened without a game manager.
constexpr int kDefaultWinStreakSteps = 3;

// White goes on the dark boxes and pale yellow on their headings; the purple kPopupInk is for the
// popups' light panels.
const Color kInk = Color::Rgb(255, 255, 255);
const Color kTitleInk = Color::Rgb(255, 236, 170);
const Color kPopupInk = Color::Rgb(90, 60, 140);
// Both tint the same "UI/Panel" picture: the darker one for the whole top bar, the lighter one for
// the boxes inside it, so the boxes stand out.
const Color kBarTint = Color::Rgb(120, 80, 200);
const Color kBoxTint = Color::Rgb(165, 130, 235);
const Color kOutline = Color::Rgb(60, 30, 100);
constexpr const char* kRedButtonSprite = "Hud/ButtonRed";
// Height of the booster bar's (and the pause button's) centre over the bottom edge.
constexpr float kBoosterBarHeight = 135;

// The label's translations for the other four languages (its own text is the English one).
eng::Text* Translated(eng::Text* text, const char* french, const char* german, const char* russian,
                      const char* spanish, bool rich = false) {
  // Hands the label back, so a call can wrap ui::Text and still be assigned to a field.
  return TranslatedText::Translate(text, french, german, russian, spanish, rich);
}

// ---------------------------------------------------------------- pictures

void Badge(Raster& r, Color top, Color bottom, Color rim) {
  // The disc covers y 6 to 118 of the 128 pixels. That leaves 10 below it for the shadow, which is
  // moved down by 4.
  const Shape badge = Shape::Circle({64, 62}, 56);
  r.Shadow(badge, {0, 4}, 5, Color(0, 0, 0, 0.4f));
  r.Fill(badge, Paint::Solid(rim));
  // Shrinking the face by 4 leaves a ring of the rim colour that wide around it.
  r.Fill(badge.Grown(-4), Paint::Linear({64, 8}, top, {64, 118}, bottom));
  // A gloss over the upper part, fading from 0.4 opacity to nothing at y 48.
  r.Fill(Shape::Ellipse({64, 32}, {36, 16}), Paint::Linear({64, 16}, Color(1, 1, 1, 0.4f), {64, 48}, Color(1, 1, 1, 0)), 1);
}

// The dark copy 3 pixels lower has to be drawn first, so that it shows as a shadow under the white
// sign.
void Symbol(Raster& r, const Shape& s) {
  r.Fill(s.Moved({0, 3}), Paint::Solid(Color(0, 0, 0, 0.3f)), 2);
  r.Fill(s, Paint::Solid(Color::White()));
}

Shape Bolt() {
  // The corners are in the 128-pixel space of Badge, whose disc is centred at (64, 62).
  return Shape::Polygon({{72, 18}, {40, 70}, {60, 70}, {52, 110}, {88, 54}, {67, 54}, {78, 18}});
}

void RegisterHudArt() {
  // PrepareHud runs for each builder, so the flag keeps the pictures from being registered again.
  static bool done = false;
  if (done) return;
  done = true;
  eng::Art::Register("Hud/Pause", 128, 128, 100, [](Raster& r) {
    Badge(r, Color::Rgb(255, 200, 90), Color::Rgb(235, 120, 20), Color::Rgb(150, 70, 10));
    // The bars span x 44 to 58 and 70 to 84, which leaves a gap of 12 centred on the disc's x of
    // 64.
    Symbol(r, Shape::RoundedRect({44, 36, 14, 54}, 4).Union(Shape::RoundedRect({70, 36, 14, 54}, 4)));
  });
  eng::Art::Register("Hud/Tick", 128, 128, 100, [](Raster& r) {
    Badge(r, Color::Rgb(150, 240, 120), Color::Rgb(40, 170, 60), Color::Rgb(20, 100, 40));
    // The short and the long stroke share the point (56, 84), so they join without a gap.
    Symbol(r, Shape::Segment({38, 66}, {56, 84}, 14).Union(Shape::Segment({56, 84}, {90, 44}, 14)));
  });
  eng::Art::Register("Hud/Cross", 128, 128, 100, [](Raster& r) {
    Badge(r, Color::Rgb(255, 120, 110), Color::Rgb(215, 35, 45), Color::Rgb(140, 15, 30));
    // The diagonals cross at (64, 62), the centre of the disc.
    Symbol(r, Shape::Segment({44, 42}, {84, 82}, 13).Union(Shape::Segment({84, 42}, {44, 82}, 13)));
  });
  // The button of the way out of a level: the game's button in red.
  eng::Art::Register(
      kRedButtonSprite, 240, 110, 100,
      [](Raster& r) {
        // The face spans y 6 to 94 and its copy, moved down by 8, ends at 102. The strip between
        // them shows as the button's thickness, and the 110-pixel height still has room for the
        // shadow.
        const Shape face = Shape::RoundedRect({8, 6, 224, 88}, 40);
        const Shape depth = face.Moved({0, 8});
        r.Shadow(depth, {0, 3}, 5, Color(0, 0, 0, 0.4f));
        r.Fill(depth, Paint::Solid(Color::Rgb(130, 24, 30)));
        r.Fill(face, Paint::Solid(Color::Rgb(140, 26, 32)));
        // Drawn 3 pixels smaller than the dark face below it, which leaves a thin outline.
        r.Fill(face.Grown(-3), Paint::Linear({0, 8}, Color::Rgb(255, 140, 120), {0, 92}, Color::Rgb(215, 50, 50)));
        r.Fill(Shape::RoundedRect({26, 14, 188, 30}, 15),
               Paint::Linear({0, 14}, Color(1, 1, 1, 0.55f), {0, 44}, Color(1, 1, 1, 0.05f)), 1);
      },
      {0.5f, 0.5f}, {48, 48, 48, 48});
  // The score goal: a cup (the star would read as the yellow gem).
  eng::Art::Register(kScoreGoalIconSprite, 128, 128, 100, [](Raster& r) {
    const Color rim = Color::Rgb(130, 70, 0);
    const Paint gold = Paint::Linear({0, 14}, Color::Rgb(255, 240, 150), {0, 116}, Color::Rgb(215, 140, 20));
    // Each handle is a ring 9 pixels wide (radius 20 less 11). The holes are cut before the cup is
    // added, so they do not cut into the cup.
    const Shape handles = Shape::Circle({30, 46}, 20)
                              .Subtract(Shape::Circle({30, 46}, 11))
                              .Union(Shape::Circle({98, 46}, 20).Subtract(Shape::Circle({98, 46}, 11)));
    const Shape cup = Shape::Polygon({{26, 18}, {102, 18}, {90, 66}, {76, 82}, {52, 82}, {38, 66}}).Grown(4);
    const Shape stem = Shape::RoundedRect({56, 80, 16, 20}, 3);
    const Shape base = Shape::RoundedRect({36, 96, 56, 20}, 6);
    // One joined shape gives a single shadow and outline instead of one per part.
    const Shape all = handles.Union(cup).Union(stem).Union(base);
    r.Shadow(all, {0, 4}, 5, Color(0, 0, 0, 0.4f));
    r.Fill(all, Paint::Solid(rim));
    // The parts are shrunk before they are joined, so the rim colour also separates them: the stem
    // now ends at y 97 and the base starts at 99.
    r.Fill(handles.Grown(-3).Union(cup.Grown(-3)).Union(stem.Grown(-3)).Union(base.Grown(-3)), gold);
    r.Fill(Shape::RoundedRect({40, 24, 12, 40}, 6), Paint::Solid(Color(1, 1, 1, 0.5f)), 2);
    r.Fill(Shape::RoundedRect({44, 102, 40, 7}, 3), Paint::Solid(Color::Rgb(150, 80, 10)));
  });
  eng::Art::Register(kBonusRushIconSprite, 128, 128, 100, [](Raster& r) {
    Badge(r, Color::Rgb(120, 230, 255), Color::Rgb(40, 120, 230), Color::Rgb(20, 60, 150));
    Symbol(r, Bolt());
  });
}

// ---------------------------------------------------------------- pieces of the display

AnimatedButton* SwitchButton(const char* name, GameObject* parent, Vec2 at, const char* on, const char* off,
                             std::function<void()> onClick) {
  // Starts with the `on` picture whatever the setting is. The swapper is given both pictures here,
  // but nothing is switched yet.
  AnimatedButton* button = ui::Button(name, parent, "", {200, 200}, at, std::move(onClick), on);
  auto* swapper = button->gameObject()->AddComponent<SpriteSwapper>();
  swapper->enabledSprite = eng::Sprites::Get(on);
  swapper->disabledSprite = eng::Sprites::Get(off);
  return button;
}

ProgressStar* Star(const char* name, GameObject* parent) {
  // Starts as an unlit star; the component gets both pictures so it can change between them.
  eng::Image* image = ui::Image(name, parent, "UI/StarOff", {64, 64});
  image->raycastTarget = false;
  // The controller is named by string; PrepareHud has registered "HudStar" by the time the canvas
  // builder gets here.
  image->gameObject()->AddComponent<eng::Animator>()->SetController("HudStar");
  auto* star = image->gameObject()->AddComponent<ProgressStar>();
  star->image = image;
  star->onSprite = eng::Sprites::Get("UI/StarOn");
  star->offSprite = eng::Sprites::Get("UI/StarOff");
  return star;
}

ProgressBar* BuildProgressBar(GameObject* parent, Vec2 at) {
  constexpr float kWidth = 300, kHeight = 28;
  GameObject* root = ui::Element("ProgressBar", parent, {kWidth + 40, 70}, at);
  auto* bar = root->AddComponent<ProgressBar>();
  // The bar's pivot is its left end, which the star markers are placed from.
  eng::Image* back = ui::Image("Bar", root, "UI/White", {kWidth, kHeight}, {}, Color::Rgb(60, 36, 110));
  eng::RectTransform* backRect = eng::RectTransform::Of(back->gameObject());
  backRect->SetPivot({0, 0.5f});
  // With the pivot at the left end, x -150 makes the 300-wide bar run from -150 to 150, centred in
  // the root.
  backRect->SetAnchoredPosition({-kWidth / 2, 0});
  back->raycastTarget = false;
  bar->progressBarImage = back;

  // 6 smaller than the bar in both directions, so 3 pixels of the dark back show as a frame around
  // the fill.
  GameObject* sliderObject = ui::Element("Slider", root, {kWidth - 6, kHeight - 6});
  auto* slider = sliderObject->AddComponent<eng::Slider>();
  // The slider is a display only, so the player must not be able to drag it. The disabled colour
  // is set to white because the slider now stays in that state and would otherwise tint the fill.
  slider->SetInteractable(false);
  slider->colors.disabled = Color::White();
  eng::Image* fill = ui::Image("Fill", sliderObject, "UI/White", {}, {}, Color::Rgb(255, 205, 60));
  fill->raycastTarget = false;
  eng::RectTransform* fillRect = eng::RectTransform::Of(fill->gameObject());
  // Both anchors at x 0 and a zero size give no width at full height, so the bar is empty until
  // the slider stretches it.
  fillRect->SetAnchors({0, 0}, {0, 1});
  fillRect->SetSizeDelta({0, 0});
  slider->fillRect = fillRect;
  bar->progressSlider = slider;

  // Made after the slider, so that the stars are drawn over the fill.
  bar->star1Image = Star("Star1", root);
  bar->star2Image = Star("Star2", root);
  bar->star3Image = Star("Star3", root);
  return bar;
}

// Declared ahead because the builders call it before its definition further down. Both unnamed
// namespace blocks are one namespace within this source file.
void PrepareHud();

}  // namespace

// ---------------------------------------------------------------- animations and templates

void RegisterHudAnimations() {
  using eng::AnimatorController;
  // Skips the work when both controllers exist; if either is missing, both are registered again.
  if (AnimatorController::Find("HudStar") && AnimatorController::Find("HudGoal")) return;
  namespace clips = eng::clips;
  auto star = std::make_shared<AnimatorController>();
  // A resting state without a clip and a 0.35-second punch. The "Pop" trigger can start the punch
  // from any state, and the exit transition returns to rest without another trigger.
  star->AddState("Idle", 1, {}, true)
      .AddState("Pop", 0.35f, clips::ScalePunch(0.35f))
      .AddAnyStateTransition("Pop", "Pop")
      .AddExitTransition("Pop", "Idle");
  AnimatorController::Register("HudStar", star);

  auto goal = std::make_shared<AnimatorController>();
  // The same pattern for the goal widget's icon, count and tick. The trigger name must match the
  // "GoalAchieved" that GoalUiElement sends, or the pulse does not play.
  goal->AddState("Idle", 1, {}, true)
      .AddState("GoalAchieved", 0.4f, clips::ScalePunch(0.25f))
      .AddAnyStateTransition("GoalAchieved", "GoalAchieved")
      .AddExitTransition("GoalAchieved", "Idle");
  AnimatorController::Register("HudGoal", goal);
}

// Registers the picture for a step on first request and then just returns its name, such as
// "Hud/WinStreak2" for step 2. The step is captured by value, since the drawing function may run
// after this call has returned.
std::string WinStreakIconSprite(int step) {
  std::string name = "Hud/WinStreak" + std::to_string(step);
  if (!eng::Art::Has(name))
    eng::Art::Register(name, 128, 128, 100, [step](Raster& r) {
      // A flame that grows warmer with the step, with the step's number.
      const float heat = std::min(1.f, static_cast<float>(step) / 5.f);
      const Shape flame = Shape::Circle({64, 78}, 40).Union(Shape::Polygon({{64, 6}, {30, 62}, {98, 62}}));
      r.Shadow(flame, {0, 4}, 5, Color(0, 0, 0, 0.35f));
      r.Fill(flame, Paint::Solid(Color::Rgb(170, 50, 20)));
      // heat is step / 5, capped at 1. Step 1 gives 0.2 and a top green of 0.89; step 5 and above
      // give 1 and 0.65, which is a deeper orange.
      r.Fill(flame.Grown(-5), Paint::Linear({64, 10}, Color(1, 0.95f - 0.3f * heat, 0.4f, 1), {64, 118},
                                            Color(0.95f, 0.35f - 0.2f * heat, 0.1f, 1)));
      r.Text(std::to_string(step), {64, 82}, 48, Color::White());
    });
  return name;
}

// Lays the widget out in 150 units of height: the icon covers y -24 to 72 and the count -75 to
// -25. The tick and the cross sit at the count's place, because SetCompletedTick hides the count
// before it shows one of them.
GameObject* BuildGoalUiElement(GameObject* parent) {
  PrepareHud();
  eng::BuildScope scope;  // every field is set before the components wake
  GameObject* root = ui::Element("GoalUiElement", parent, {105, 150});
  auto* widget = root->AddComponent<GoalUiElement>();
  // Made without a picture; GoalUiElement::Fill sets it from the goal.
  eng::Image* icon = ui::Image("Icon", root, "", {96, 96}, {0, 24});
  icon->raycastTarget = false;
  icon->gameObject()->AddComponent<eng::Animator>()->SetController("HudGoal");
  // Outlined, so that the count reads on the display's dark boxes and the popups' light panels.
  eng::Text* amount = ui::Text("AmountText", root, "0", 44, {105, 50}, {0, -50}, kInk, true);
  amount->outlineWidth = 3;
  amount->outlineColor = kOutline;
  amount->gameObject()->AddComponent<eng::Animator>()->SetController("HudGoal");
  eng::Image* tick = ui::Image("Tick", root, "Hud/Tick", {56, 56}, {0, -48});
  tick->raycastTarget = false;
  tick->gameObject()->AddComponent<eng::Animator>()->SetController("HudGoal");
  eng::Image* cross = ui::Image("Cross", root, "Hud/Cross", {56, 56}, {0, -48});
  cross->raycastTarget = false;
  // Hidden here because GoalUiElement::Awake hides the tick but not the cross.
  cross->gameObject()->SetActive(false);
  widget->image = icon;
  widget->amountText = amount;
  widget->tickImage = tick;
  widget->crossImage = cross;
  return root;
}

// Builds the pause popup: two switches for sound and music, and a red button for leaving the
// level. The popup component holds the behaviour; the callbacks here just forward taps to it.
GameObject* BuildInGameSettingsPopup(GameObject* parent) {
  PrepareHud();
  eng::BuildScope scope;  // every field is set before the components wake
  GameObject* root = ui::Element("InGameSettingsPopup", parent, {860, 760});
  ui::Image("Background", root, "UI/Panel", {860, 760});
  Translated(ui::Text("Title", root, "Paused", 84, {760, 120}, {0, 250}, kPopupInk, true), "Pause", "Pause", "Пауза",
             "Pausa");
  root->AddComponent<eng::Animator>()->SetController("Popup");
  auto* popup = root->AddComponent<InGameSettingsPopup>();
  // The buttons capture this reference and test it at each tap, so a tap that comes after the
  // popup is gone does nothing.
  eng::Ref<InGameSettingsPopup> ref(popup);
  popup->soundButton = SwitchButton("SoundButton", root, {-150, 40}, "UI/SoundOn", "UI/SoundOff", [ref] {
    if (ref) ref->OnSoundButtonPressed();
  });
  popup->musicButton = SwitchButton("MusicButton", root, {150, 40}, "UI/MusicOn", "UI/MusicOff", [ref] {
    if (ref) ref->OnMusicButtonPressed();
  });
  AnimatedButton* exit = ui::Button("ExitButton", root, "Leave level", {560, 150}, {0, -230}, [ref] {
    if (ref) ref->OnExitButtonPressed();
  }, kRedButtonSprite);
  // ui::Button returns the button, not its label, so the label is looked up among the children
  // before its translations are added.
  if (auto* label = exit->gameObject()->GetComponentInChildren<eng::Text>())
    Translated(label, "Quitter", "Verlassen", "Выйти", "Salir");
  return root;
}

// Builds the question shown before leaving a level. The plain text and the event-progress panel
// share the same centre, (0, 110), because one is shown in place of the other.
GameObject* BuildExitGamePopup(GameObject* parent) {
  PrepareHud();
  eng::BuildScope scope;  // every field is set before the components wake
  GameObject* root = ui::Element("ExitGamePopup", parent, {900, 1000});
  ui::Image("Background", root, "UI/Panel", {900, 1000});
  Translated(ui::Text("Title", root, "Leave level?", 76, {780, 110}, {0, 400}, kPopupInk, true),
             "Quitter le niveau ?", "Level verlassen?", "Покинуть уровень?", "¿Salir del nivel?");
  root->AddComponent<eng::Animator>()->SetController("Popup");
  auto* popup = root->AddComponent<ExitGamePopup>();
  eng::Ref<ExitGamePopup> ref(popup);
  ui::Button("CloseButton", root, "", {110, 110}, {390, 440}, [ref] {
    if (ref) ref->OnCloseButtonPressed();
  }, "UI/Close");

  eng::Text* casual = ui::Text("CasualWarningText", root, "Do you really want to leave this level?", 54, {760, 300},
                               {0, 110}, kPopupInk);
  Translated(casual, "Voulez-vous vraiment quitter ce niveau ?", "Möchtest du dieses Level wirklich verlassen?",
             "Ты действительно хочешь покинуть уровень?", "¿Seguro que quieres salir del nivel?");
  popup->casualWarningTextObject = casual->gameObject();

  // Shown instead of the plain text when leaving loses event progress; it grows in from nothing.
  GameObject* panel = ui::Element("WarningLoseEventsProgressPanel", root, {820, 440}, {0, 110});
  // Hidden twice over, by zero scale and by being inactive: showing the panel takes both
  // activating it and scaling it up.
  panel->transform()->SetLocalScale({0, 0, 1});
  panel->SetActive(false);
  // Dark behind the text: the feature names are coloured pale.
  ui::Image("Background", panel, "UI/Panel", {820, 440}, {}, Color::Rgb(70, 45, 130))->raycastTarget = false;
  eng::Text* warning = ui::Text("WarningLoseEventsText", panel, "", 46, {760, 170}, {0, 120}, kInk);
  // Needed for the colour marks around the feature names, which would otherwise appear as plain
  // characters.
  warning->richText = true;
  popup->warningLoseEventsText = warning;
  // Step 1 is a starting picture; the icons for all steps are collected in winStreakRewardIcons
  // below.
  eng::Image* streak = ui::Image("WinStreakIcon", panel, WinStreakIconSprite(1), {160, 160}, {-160, -60});
  streak->raycastTarget = false;
  popup->winStreakIcon = streak;
  eng::Image* rush = ui::Image("BonusRushIcon", panel, kBonusRushIconSprite, {160, 160}, {160, -50});
  rush->raycastTarget = false;
  popup->bonusRushIcon = rush;
  // A child of the rush icon, so it hides and moves with it. At y -108 it sits just under the
  // icon, whose lower edge is at -80.
  eng::Text* earned = ui::Text("EarnedBonusRushText", rush->gameObject(), "0", 50, {200, 60}, {0, -108}, kInk, true);
  popup->earnedBonusRushText = earned;
  popup->warningLoseEventsProgressPanel = panel;

  const IGameManager* manager = IGameManager::Get();
  // The number of icons follows the configured steps, so a longer win streak needs no change here.
  // Without a game manager the default of 3 is used.
  const int steps = manager ? static_cast<int>(manager->gameConfig().WinStreakItems.size()) : kDefaultWinStreakSteps;
  // Steps count from 1 but the list from 0: the icon of step 3 is at index 2.
  for (int s = 1; s <= steps; ++s) popup->winStreakRewardIcons.push_back(eng::Sprites::Get(WinStreakIconSprite(s)));

  AnimatedButton* resume = ui::Button("ResumeButton", root, "Resume", {560, 150}, {0, -210}, [ref] {
    if (ref) ref->OnResumeButtonPressed();
  });
  if (auto* label = resume->gameObject()->GetComponentInChildren<eng::Text>())
    Translated(label, "Reprendre", "Weiter", "Продолжить", "Continuar");
  AnimatedButton* exit = ui::Button("ExitButton", root, "Leave", {560, 150}, {0, -390}, [ref] {
    if (ref) ref->OnExitButtonPressed();
  }, kRedButtonSprite);
  if (auto* label = exit->gameObject()->GetComponentInChildren<eng::Text>())
    Translated(label, "Quitter", "Verlassen", "Выйти", "Salir");
  return root;
}

namespace {
// What the builders draw with.
void PrepareHud() {
  // The builders look up controllers and sprites by name, so these calls must come before any
  // object is made. Each builder calls this itself, as it may be run without RegisterHudTemplates;
  // the two Hud registrations return early once done.
  RegisterFrameworkAnimations();
  RegisterHudAnimations();
  RegisterHudArt();
  RegisterBoardArt();
}
}  // namespace

void RegisterHudTemplates() {
  PrepareHud();
  eng::Templates& templates = eng::Engine::Get().templates();
  // GameUi::SetGoals instantiates this name by default, so the entry has to exist before the first
  // level fills its goals.
  templates.Register(kGoalUiElementTemplate, BuildGoalUiElement);
  templates.Register("Popups/InGameSettingsPopup", BuildInGameSettingsPopup);
  templates.Register("Popups/ExitGamePopup", BuildExitGamePopup);
}

// ---------------------------------------------------------------- the display

HudObjects BuildGameUiCanvas(GameObject* parent, std::function<void()> onPauseButton) {
  // Comes before any element is made: it also runs PrepareHud, which the pictures and animators
  // below depend on.
  RegisterHudTemplates();
  HudObjects hud;
  // Keeps the components from waking while their fields are still being set, as in the popup
  // builders.
  eng::BuildScope scope;
  GameObject* canvas = ui::Canvas("GameUICanvas", parent, 10);
  // Without a game manager this changes nothing, and the canvas keeps the scaling it was made
  // with.
  FitCanvasToScreen(canvas);
  hud.canvas = canvas;
  auto* gameUi = canvas->AddComponent<GameUi>();
  hud.gameUi = gameUi;

  // Top bar: moves | level, score and stars | goals.
  GameObject* top = ui::Element("TopBar", canvas, {1060, 330}, {0, -180}, {0.5f, 1});
  ui::Image("Background", top, "UI/Panel", {1060, 330}, {}, kBarTint)->raycastTarget = false;

  // The three boxes fill the 1060-wide bar: the limit from x -515 to -295, level and score from
  // -285 to 45, goals from 55 to 515. That leaves gaps of 10 between them and 15 at each end, so
  // widening one means moving its neighbours.
  GameObject* moves = ui::Element("Limit", top, {220, 290}, {-405, 0});
  ui::Image("Background", moves, "UI/Panel", {220, 290}, {}, kBoxTint)->raycastTarget = false;
  gameUi->limitTitleText = Translated(ui::Text("LimitTitle", moves, "Moves", 46, {210, 60}, {0, 90}, kTitleInk, true),
                                      "Coups", "Züge", "Ходы", "Movim.");
  // The 110 given here is what GameUi::SetLimitType remembers as the display's own size and
  // restores for moves levels.
  gameUi->limitText = ui::Text("LimitText", moves, "0", 110, {210, 150}, {0, -25}, kInk, true);
  gameUi->limitText->shadowOffset = {0, -5};

  GameObject* middle = ui::Element("LevelAndScore", top, {330, 290}, {-120, 0});
  Translated(ui::Text("LevelTitle", middle, "Level", 40, {320, 50}, {0, 115}, kTitleInk, true), "Niveau", "Level",
             "Уровень", "Nivel");
  gameUi->levelText = ui::Text("LevelText", middle, "1", 58, {320, 64}, {0, 62}, kInk, true);
  Translated(ui::Text("ScoreTitle", middle, "Score", 36, {320, 44}, {0, 10}, kTitleInk), "Score", "Punkte", "Очки",
             "Puntos");
  gameUi->scoreText = ui::Text("ScoreText", middle, "0", 58, {320, 64}, {0, -36}, kInk, true);
  gameUi->scoreText->shadowOffset = {0, -4};
  gameUi->progressBar = BuildProgressBar(middle, {0, -108});

  GameObject* goals = ui::Element("Goals", top, {460, 290}, {285, 0});
  ui::Image("Background", goals, "UI/Panel", {460, 290}, {}, kBoxTint)->raycastTarget = false;
  GameObject* group = ui::Element("GoalGroup", goals, {440, 160}, {0, 30});
  // Places however many widgets a level has in one centred row. Four of them at 105 wide need 4 *
  // 105 + 3 * 6 = 438, which just fits the 440 of the group.
  auto* row = group->AddComponent<eng::HorizontalLayoutGroup>();
  row->childAlignment = eng::TextAnchor::MiddleCenter;
  row->spacing = 6;
  // Left empty here; GameUi::SetGoals fills it for each level.
  gameUi->goalGroup = group;

  // The score goal beside other goals: a star and the score to reach, under the widgets.
  GameObject* scoreItem = ui::Element("ScoreGoalItem", goals, {440, 60}, {0, -105});
  ui::Image("Icon", scoreItem, kScoreGoalIconSprite, {58, 58}, {-90, 0})->raycastTarget = false;
  gameUi->scoreGoalItemText = ui::Text("ScoreGoalItemText", scoreItem, "0", 44, {240, 60}, {40, 0}, kInk, true);
  gameUi->scoreGoalItem = scoreItem;
  // Hidden at first, like the large variant below; GameUi::SetGoals sets the visibility of both
  // for each level.
  scoreItem->SetActive(false);
  // The score goal of a level without other goals fills the goal box.
  GameObject* scoreOnly = ui::Element("ScoreGoalOnlyItem", goals, {440, 270});
  Translated(ui::Text("ReachTitle", scoreOnly, "Reach", 44, {420, 60}, {0, 80}, kTitleInk, true), "Atteins", "Erreiche",
             "Набери", "Alcanza");
  ui::Image("Icon", scoreOnly, kScoreGoalIconSprite, {100, 100}, {-130, -20})->raycastTarget = false;
  gameUi->scoreGoalOnlyItemText =
      ui::Text("ScoreGoalOnlyItemText", scoreOnly, "0", 76, {300, 100}, {50, -20}, kInk, true);
  gameUi->scoreGoalOnlyItem = scoreOnly;
  scoreOnly->SetActive(false);

  // The pause button, straight under the canvas (the pause popup lifts it above itself), in the
  // lower left corner beside the booster bar: clear of the board on every screen.
  hud.settingsButton = ui::Button("SettingsButton", canvas, "", {130, 130}, {}, std::move(onPauseButton), "Hud/Pause");
  eng::RectTransform* pauseRect = eng::RectTransform::Of(hud.settingsButton->gameObject());
  // Both anchors in the lower left corner make the position count from there, whatever the
  // screen's width. Centred at x 85, the 130-wide button covers 20 to 150.
  pauseRect->SetAnchors({0, 0}, {0, 0});
  pauseRect->SetAnchoredPosition({85, kBoosterBarHeight});

  eng::Text* skip = ui::Text("TapToSkip", canvas, "Tap to skip", 56, {1000, 80}, {}, kTitleInk, true);
  Translated(skip, "Touchez pour passer", "Tippen zum Überspringen", "Нажми, чтобы пропустить", "Toca para saltar");
  skip->shadowOffset = {0, -4};
  eng::RectTransform* skipRect = eng::RectTransform::Of(skip->gameObject());
  // Anchored to the middle of the top edge, so the text keeps its distance from the top bar on
  // taller screens.
  skipRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  skipRect->SetAnchoredPosition({0, kNoticeLineHeight});
  // Starts hidden; the caller shows it through the object stored in hud.tapToSkipText.
  skip->gameObject()->SetActive(false);
  hud.tapToSkipText = skip->gameObject();

  // The bomb warning: over the board's top edge, under the goals, for a few seconds.
  GameObject* helperObject = ui::Element("BombHelperText", canvas, {1040, 160});
  BombHelperText* helper = helperObject->AddComponent<BombHelperText>();
  eng::RectTransform* helperRect = eng::RectTransform::Of(helperObject);
  helperRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  // Uses the same height constant as the skip text, so both notices move together when it changes.
  helperRect->SetAnchoredPosition({0, kNoticeLineHeight});
  eng::Text* warning = ui::Text("Text", helperObject, "Careful! A bomb is about to go off!", 46, {1040, 150}, {},
                                Color::Rgb(255, 120, 90), true);
  Translated(warning, "Attention ! Une bombe va exploser !", "Vorsicht! Gleich explodiert eine Bombe!",
             "Осторожно! Бомба сейчас взорвётся!", "¡Cuidado! ¡Una bomba va a estallar!");
  warning->shadowOffset = {0, -4};
  // The helper gets the inner text object to show and hide. Hiding that one leaves the helper's
  // own object active, so the component can go on running.
  helper->bombHelperText = warning->gameObject();
  warning->gameObject()->SetActive(false);
  gameUi->bombHelperText = helper;

  // Between the pause button and the right edge, its buttons centred on the screen.
  hud.boosterBar = ui::Element("BoosterBar", canvas, {760, 230}, {0, kBoosterBarHeight}, {0.5f, 0});
  // The booster bar is handed back without buttons, for the caller to fill. The build scope closes
  // on this return, after all the fields above are set.
  return hud;
}

// Applies the configured scaling to a canvas and returns the component that does it, or null
// without a canvas or a game manager. An existing component is reused, so calling this again
// refreshes its settings instead of adding a second one.
AdjustCanvasToResolution* FitCanvasToScreen(GameObject* canvas) {
  const IGameManager* manager = IGameManager::Get();
  if (!canvas || !manager) return nullptr;
  auto* fit = canvas->GetComponent<AdjustCanvasToResolution>();
  if (!fit) fit = canvas->AddComponent<AdjustCanvasToResolution>();
  // Both settings must be copied before Apply, which lays the canvas out from them.
  fit->defaultCanvasScalingMatch = manager->gameConfig().defaultCanvasScalingMatch;
  fit->resolutionOverrides = manager->gameConfig().resolutionOverrides;
  fit->Apply();  // laid out for the screen from its first frame on
  return fit;
}
