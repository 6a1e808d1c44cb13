/*
 * Builds and runs the tutorials that introduce features on the level-start popup and the level
 * map. The Attach functions create hidden dimming panels with texts and pointers and hand them to
 * tutorial components. A run lifts its target above the dim panel with TutorialLift, waits for
 * time, a tap or a flag, and what has been shown is remembered in the preferences. The object can
 * be destroyed during a wait, so the coroutines hold a Ref to themselves and test it before
 * touching members again.
 */
#include "tutorials/FeatureTutorials.h"

#include "board/api/GameManagerApi.h"
#include "board/api/LiveEventsApi.h"
#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/SystemLanguage.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AnimatedButton.h"
#include "framework/UiBuilder.h"
#include "game/RewardedAds.h"
#include "game/StoredKeys.h"
#include "tutorials/TutorialArt.h"

namespace {

// Null when there is no game manager; callers test for it before reading any level limits.
const GameConfiguration* Config() {
  const IGameManager* gm = IGameManager::Get();
  return gm ? &gm->gameConfig() : nullptr;
}
// A key that was never stored reads as 0, so the tutorial is still due.
bool Completed(const char* key) { return eng::Prefs().GetInt(key, 0) == 1; }

// Waits until `pred` holds; false when the wait was cancelled.
eng::Task<bool> WaitUntilQuiet(std::function<bool()> pred, eng::CancellationToken token) {
  // Only cancellation becomes false; any other exception still reaches the awaiting caller.
  try {
    co_await eng::WaitUntil(std::move(pred), token);
  } catch (const eng::OperationCanceledException&) {
    co_return false;
  }
  co_return true;
}

// Waits for the first click of the element's button; false when the element or the wait went away.
eng::Task<bool> FirstClick(eng::Ref<eng::GameObject> element, eng::CancellationToken token) {
  AnimatedButton* b = element ? element->GetComponent<AnimatedButton>() : nullptr;
  if (!b) co_return false;
  // The flag is shared with the listener, so it stays valid for as long as the listener exists,
  // even if this coroutine's frame is gone first.
  auto clicked = std::make_shared<bool>(false);
  eng::Ref<AnimatedButton> ref(b);
  const int id = b->onClick.AddListener([clicked] { *clicked = true; });
  // Built before the wait: g++ 12 frees a temporary's captures twice across the co_await.
  std::function<bool()> done = [clicked, ref] { return *clicked || !ref; };
  // The condition also holds once the button is destroyed, so a true result alone does not mean a
  // tap; the return value tests the flag as well.
  const bool ok = co_await WaitUntilQuiet(done, token);
  if (AnimatedButton* alive = ref.get()) alive->onClick.RemoveListener(id);
  co_return ok && *clicked;
}

// A dimming panel over the screen, with a text, on its own canvas under the lifted elements.
eng::GameObject* Panel(eng::GameObject* parent, const char* name) {
  eng::GameObject* root = ui::Element(name, parent, {0, 0});
  eng::RectTransform::Of(root)->Stretch();
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "UI";
  // TutorialLift uses order 1 on the same layer, which puts a lifted element above this panel.
  canvas->sortingOrder = 0;
  eng::Image* dim = ui::Image("Dim", root, "", {0, 0}, {}, eng::Color(0.02f, 0, 0.06f, 0.72f));
  eng::RectTransform::Of(dim->gameObject())->SetAnchors({-1, -1}, {2, 2});  // past any screen edge
  // With no extra size the anchors alone decide: from -1 to 2 the dim image is three times the
  // panel's width and height.
  eng::RectTransform::Of(dim->gameObject())->SetSizeDelta({0, 0});
  dim->raycastTarget = true;  // the dimmed screen takes no taps; the lifted element does
  // Labels and pointers are hidden separately from the panel, so a tutorial shows the panel and
  // then the elements of its current step.
  root->SetActive(false);
  return root;
}
// Neither the back nor the text is a raycast target, so the label does not catch taps. It starts
// hidden; a caller that wants it to appear together with its panel activates it itself.
eng::GameObject* Label(eng::GameObject* panel, const char* name, const eng::LocalText& text, eng::Vec2 at) {
  eng::GameObject* label = ui::Element(name, panel, {960, 220}, at);
  ui::Image("Back", label, "UI/Panel", {960, 220}, {}, eng::Color(0.16f, 0.1f, 0.32f, 0.95f))->raycastTarget = false;
  eng::Text* t = ui::Text("Text", label, text.Get(), 44, {890, 180}, {}, eng::Color::White(), true);
  t->raycastTarget = false;
  label->SetActive(false);
  return label;
}
eng::GameObject* Pointer(eng::GameObject* panel, const char* name, const char* sprite, eng::Vec2 at) {
  eng::Image* image = ui::Image(name, panel, sprite, {150, 150}, at);
  // The pointer is drawn close to the button it points at and must not catch the tap meant for it.
  image->raycastTarget = false;
  image->gameObject()->SetActive(false);
  return image->gameObject();
}
// The element's centre in its canvas's units, from the canvas centre.
eng::Vec2 CentreOf(eng::GameObject* element, eng::GameObject* panel) {
  eng::RectTransform* rt = element ? eng::RectTransform::Of(element) : nullptr;
  eng::RectTransform* p = panel ? eng::RectTransform::Of(panel) : nullptr;
  if (!rt || !p) return {};
  // Callers measure elements in the same pass that builds the panel, so the layout is brought up
  // to date before the corners are read.
  eng::Canvas::ForceUpdateCanvases();
  eng::Vec2 c[4];
  rt->GetWorldCorners(c);
  eng::Vec2 local;
  // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and (300,
  // 260) give (200, 230), which is then converted to the panel's own coordinates.
  p->ScreenPointToLocal({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2}, local);
  return local;
}
// Searches depth first and tests the root itself first. With duplicate names the first one met
// wins; null when no name matches.
eng::GameObject* FindNamed(eng::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (const auto& ch : root->children())
    if (eng::GameObject* found = FindNamed(ch.get(), name)) return found;
  return nullptr;
}

// A missing or destroyed object is passed over, so tutorials can run with some of their parts
// absent.
void Show(eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void TutorialLift::On(eng::GameObject* element, bool takesTaps) {
  // One lift holds one element at a time, so moving it to the next element first drops the last
  // one. A null element just ends the lift.
  Off();
  if (!element) return;
  auto* c = element->AddComponent<eng::Canvas>();
  c->overrideSorting = true;
  c->sortingLayerName = "UI";
  c->sortingOrder = 1;
  canvas = c;
  // The element now has a canvas of its own and needs a raycaster there to receive taps; without
  // one it is only shown above the dim panel.
  if (takesTaps) raycaster = element->AddComponent<eng::GraphicRaycaster>();
}

void TutorialLift::Off() {
  if (raycaster) eng::GameObject::Destroy(raycaster.get());
  if (canvas) eng::GameObject::Destroy(canvas.get());
  // The cleared refs make a second Off do nothing, and RewardedAdTutorial::EndTutorial reads them
  // to tell whether a lift is up.
  raycaster = nullptr;
  canvas = nullptr;
}

// ---- level-start popup -------------------------------------------------------------------------

bool BonusesTutorial::IsTutorialCompleted() { return Completed(kKey); }
void BonusesTutorial::SetTutorialCompleted() { eng::Prefs().SetInt(kKey, 1); }

// Shows the bonus strip for 5 seconds, then the colour bomb bonus for another 5 if it is already
// unlocked. Completion is stored only at the very end, so a run cut short in either step stays
// due.
eng::Task<void> BonusesTutorial::StartTutorial() {
  eng::Ref<BonusesTutorial> self(this);
  const eng::CancellationToken gone = DestroyToken();
  const GameConfiguration* config = Config();
  IGameManager* gm = IGameManager::Get();
  const int next = StoredKeys::NextLevel();
  if (!config || !gm || next < config->bonusesTutorialLevel || IsTutorialCompleted()) co_return;
  // A popup closed during the run shows the tutorial again, but gives its stock only once.
  if (!eng::Prefs().HasKey(kToppedUpKey)) {
    for (BonusType t : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb}) {
      const auto it = config->ingameBonusAmount.find(t);
      const int amount = it != config->ingameBonusAmount.end() ? it->second : 0;
      // Stock is only raised, never lowered: with 3 configured, a player with 1 gets 3 and a
      // player with 5 keeps 5. A type missing from the configuration counts as 0 and changes
      // nothing.
      if (gm->GetBonusesCount(t) < amount) gm->SetBonusCount(t, amount);
    }
    // Stored before the first wait, so closing the popup during the texts cannot lead to a second
    // top-up.
    eng::Prefs().SetInt(kToppedUpKey, 1);
  }
  // The popup's counts are refreshed after the top-up and before the strip is lifted into view.
  if (updateBonusesCount) updateBonusesCount();
  _bonusesCanvas.On(_bonusesPanel.get(), false);
  Show(panel, true);
  Show(textLabelStep1, true);
  const bool shown = co_await eng::WaitSecondsQuiet(5, gone);
  // Both tests are needed before any member is used: the wait may have been cancelled, or the
  // component may be gone.
  if (!shown || !self) co_return;
  Show(textLabelStep1, false);
  _bonusesCanvas.Off();
  const auto start = config->boosterStartLevel.find(BoosterType::ColorBomb);
  // The start level must lie strictly below the next level: with start level 10, the second step
  // is skipped at level 10 and shown from 11. A missing entry skips it too.
  if (start != config->boosterStartLevel.end() && start->second < next) {
    Show(textLabelStep2, true);
    _bonusesCanvas.On(_colorBomb.get(), false);
    const bool shownToo = co_await eng::WaitSecondsQuiet(5, gone);
    if (!shownToo || !self) co_return;
  }
  _bonusesCanvas.Off();
  Show(panel, false);
  Show(textLabelStep2, false);
  SetTutorialCompleted();
}

bool WinStreakTutorial::IsTutorialCompleted() { return Completed(kKey); }
void WinStreakTutorial::SetTutorialCompleted() { eng::Prefs().SetInt(kKey, 1); }

void WinStreakTutorial::Awake() {
  const GameConfiguration* config = Config();
  // Decided once, when the component wakes. The bonuses tutorial must already be stored by then,
  // so finishing it later on the same popup does not change this value. StartTutorial does not
  // test the value itself.
  due_ = config && StoredKeys::NextLevel() >= config->winStreakStartLevel && !IsTutorialCompleted() &&
         eng::Prefs().GetInt(BonusesTutorial::kKey, 0) != 0;
}

// Has no time limit: it runs until the info button is tapped or the wait ends without a tap, and
// only a tap stores completion.
eng::Task<void> WinStreakTutorial::StartTutorial() {
  eng::Ref<WinStreakTutorial> self(this);
  _winStreakCanvas.On(_winStreakPanel.get(), false);
  // The info button takes taps through a raycaster on a canvas of its own inside the lifted strip.
  _buttonLift.On(winStreakInfoButton.get(), true);
  _buttonGraphicRaycaster = _buttonLift.raycaster;
  Show(panel, true);
  Show(textLabelStep1, true);
  Show(tutorialArrow, true);
  const bool clicked = co_await FirstClick(winStreakInfoButton, DestroyToken());
  if (!self || !clicked) co_return;
  // The lifts come down in reverse order, the button's inner canvas before the strip's.
  _buttonLift.Off();
  _winStreakCanvas.Off();
  Show(panel, false);
  Show(textLabelStep1, false);
  Show(tutorialArrow, false);
  SetTutorialCompleted();
}

// Adds both tutorials to the popup with their panels hidden; nothing is shown until a
// StartTutorial runs. Without a popup nothing is built.
void AttachLevelStartFeatureTutorials(const LevelStartTutorialParts& parts) {
  if (!parts.popup) return;
  RegisterTutorialArt();  // the hands are made before any level tutorial has run
  eng::GameObject* bonusPanel = Panel(parts.popup, "BonusesTutorialPanel");
  auto* bonuses = parts.popup->AddComponent<BonusesTutorial>();
  bonuses->panel = bonusPanel;
  bonuses->textLabelStep1 =
      Label(bonusPanel, "Step1",
            {"Bonuses help you from the very first move. Here are some to try!",
             "Les bonus t'aident dès le premier coup. En voici quelques-uns à essayer !",
             "Boni helfen dir ab dem ersten Zug. Hier sind ein paar zum Ausprobieren!",
             "Бонусы помогают с первого хода. Вот несколько, чтобы попробовать!",
             "¡Los bonus te ayudan desde el primer movimiento. Aquí tienes algunos para probar!"},
            {0, 740});
  bonuses->textLabelStep2 = Label(bonusPanel, "Step2",
                                  {"The colour bomb bonus starts the level with a colour bomb on the board!",
                                   "Le bonus bombe de couleur place une bombe de couleur au début du niveau !",
                                   "Der Farbbomben-Bonus legt zu Beginn eine Farbbombe aufs Brett!",
                                   "Бонус «цветная бомба» ставит цветную бомбу в начале уровня!",
                                   "¡El bonus bomba de color empieza el nivel con una bomba de color!"},
                                  {0, 740});
  bonuses->_bonusesPanel = parts.bonusesPanel;
  bonuses->_colorBomb = parts.colorBombBonus;
  bonuses->updateBonusesCount = parts.updateBonusesCount;

  eng::GameObject* streakPanel = Panel(parts.popup, "WinStreakTutorialPanel");
  auto* streak = parts.popup->AddComponent<WinStreakTutorial>();
  streak->panel = streakPanel;
  streak->textLabelStep1 = Label(streakPanel, "Step1",
                                 {"Win levels in a row to grow your streak and start with more bonuses! Tap here to learn more.",
                                  "Gagne des niveaux à la suite pour allonger ta série et commencer avec plus de bonus ! Touche ici pour en savoir plus.",
                                  "Gewinne Level in Folge für eine längere Serie und mehr Boni zum Start! Tippe hier für mehr.",
                                  "Побеждай подряд, чтобы растить серию и начинать с бонусами! Нажми сюда, чтобы узнать больше.",
                                  "¡Gana niveles seguidos para alargar tu racha y empezar con más bonus! Toca aquí para saber más."},
                                 {0, 740});
  streak->_winStreakPanel = parts.winStreakPanel;
  streak->winStreakInfoButton = parts.winStreakInfoButton;
  // The arrow's place is measured once, here, so the info button must already be in its final
  // position.
  const eng::Vec2 info = CentreOf(parts.winStreakInfoButton, streakPanel);
  streak->tutorialArrow = Pointer(streakPanel, "Arrow", tutorial_art::kArrow, {info.x, info.y + 130});
  if (eng::GameObject* arrow = streak->tutorialArrow.get()) arrow->transform()->SetRotation(180);
}

// ---- level map ---------------------------------------------------------------------------------

eng::CancellationTokenSource MapPointerTutorial::ShowPointer() {
  // Every showing gets a fresh source. The returned one is linked to it and to this object's
  // destruction, so either of them ends the waits of the run.
  run_ = eng::CancellationTokenSource();
  lift.On(button.get(), true);
  Show(panel, true);
  Show(hand, true);
  return eng::CancellationTokenSource::CreateLinked(DestroyToken(), run_.Token());
}

// Takes down only what is seen and does not cancel the run; the season-pass tutorial still waits
// on the run's token after calling this.
void MapPointerTutorial::HidePointer() {
  lift.Off();
  Show(panel, false);
  Show(hand, false);
}

bool SeasonPassTutorial::IsTutorialCompleted() { return Completed(kKey); }
void SeasonPassTutorial::SetTutorialCompleted() { eng::Prefs().SetInt(kKey, 1); }

eng::Task<void> SeasonPassTutorial::StartTutorial() {
  eng::Ref<SeasonPassTutorial> self(this);
  const ILiveEvents* events = ILiveEvents::Get();
  if (!events || !events->IsSeasonStarted() || IsTutorialCompleted()) co_return;
  // A player who has already received free season rewards counts as taught, so completion is
  // stored without showing anything.
  if (events->ReceivedFreeSeasonRewards()) {
    SetTutorialCompleted();
    co_return;
  }
  const eng::CancellationTokenSource run = ShowPointer();
  const bool clicked = co_await FirstClick(button, run.Token());
  if (!self) co_return;
  // The pointer is removed after a tap and after a cancelled wait alike, as long as the component
  // still exists.
  HidePointer();
  if (!clicked) co_return;
  const bool waited = co_await eng::WaitSecondsQuiet(1, run.Token());
  if (!waited || !self) co_return;
  // The popup is looked up a second after the tap and takes over from here. Completion is not
  // stored on this path, so leaving before the hand-over keeps the tutorial due.
  ISeasonPassPopup* popup = screens::Find<ISeasonPassPopup>();
  if (!popup) {
    eng::log::Warn("the season-pass tutorial found no season-pass popup to hand over to; it stays due");
    co_return;
  }
  co_await popup->RunTutorial();
}

bool UserProfileTutorial::IsTutorialCompleted() { return Completed(kKey); }
void UserProfileTutorial::SetTutorialCompleted() { eng::Prefs().SetInt(kKey, 1); }

eng::Task<void> UserProfileTutorial::StartTutorial() {
  eng::Ref<UserProfileTutorial> self(this);
  const GameConfiguration* config = Config();
  // The next level must be above the start level: with 20 configured it first runs at level 21. An
  // open season-pass popup holds it back as well.
  if (!config || config->UserProfileStartLevel >= StoredKeys::NextLevel() || IsTutorialCompleted() ||
      screens::Find<ISeasonPassPopup>())
    co_return;
  const eng::CancellationTokenSource run = ShowPointer();
  // Time alone finishes this run; a tap on the profile button is not watched for here.
  const bool waited = co_await eng::WaitSecondsQuiet(4, run.Token());
  if (!self) co_return;
  // Stored only after its whole time; a map left before keeps it due.
  if (waited) SetTutorialCompleted();
  HidePointer();
}

bool RewardedAdTutorial::HasNotBooster(BoosterType type) {
  IGameManager* gm = IGameManager::Get();
  // Without a game manager the booster counts as lacking, although the caller below has already
  // returned by then because Config gives null.
  return !gm || gm->GetBoosterCount(type) <= 0;
}

bool RewardedAdTutorial::ShouldShowRewardedAdTutorial() {
  const GameConfiguration* config = Config();
  if (!config) return false;
  const int next = StoredKeys::NextLevel();
  // Both ends are exclusive: with start level 10 and money box level 20, it can show from level 11
  // to 18. The stored key limits it to one completed run.
  return config->rewardedAdsTutorialStartLevel < next && next < config->moneyBoxStartLevel - 1 &&
         !eng::Prefs().HasKey(kOnStartAfterKey) && RewardedAdsSystem::IsAvailable();
}

bool RewardedAdTutorial::ShouldShowRewardedAdTutorialIfNoBoosters() {
  const GameConfiguration* config = Config();
  if (!config) return false;
  const int next = StoredKeys::NextLevel();
  const bool lacking =
      HasNotBooster(BoosterType::Bomb) || HasNotBooster(BoosterType::Lollipop) || HasNotBooster(BoosterType::ColorBomb);
  // The second occasion has a key of its own, so it can come once even after the first has been
  // used. Lacking one of the three boosters is enough, and the next level must be above both lower
  // limits.
  return lacking && !eng::Prefs().HasKey(kHasNotBoosterKey) && next > config->rewardedAdsTutorialStartLevel &&
         next > config->allBoostersAvailableLevel && next < config->moneyBoxStartLevel - 1 &&
         RewardedAdsSystem::IsAvailable();
}

eng::Task<void> RewardedAdTutorial::CheckTutorial() {
  eng::Ref<RewardedAdTutorial> self(this);
  // The first occasion takes precedence when both apply, and only the key of the chosen one is
  // stored afterwards.
  const char* key = ShouldShowRewardedAdTutorial()               ? kOnStartAfterKey
                    : ShouldShowRewardedAdTutorialIfNoBoosters() ? kHasNotBoosterKey
                                                                 : nullptr;
  if (!key) {
    // With nothing due, the session mark is reset.
    ShownInCurrentSession = false;
    co_return;
  }
  co_await StartTutorial();
  if (!self) co_return;
  // The key is written only after the run has ended with the component still alive; a map closed
  // during the run leaves the occasion open.
  eng::Prefs().SetInt(key, 1);
  eng::Prefs().Save();
}

eng::Task<void> RewardedAdTutorial::StartTutorial() {
  eng::Ref<RewardedAdTutorial> self(this);
  lift.On(button.get(), true);
  // This flag is what the wait below watches, and it must be set before the wait starts or the run
  // would end at once. EndTutorial only takes down the lift and the panel.
  isTutorialActive = true;
  Show(panel, true);
  std::function<bool()> ended = [self] { return !self || !self->isTutorialActive; };
  co_await WaitUntilQuiet(ended, DestroyToken());
}

void RewardedAdTutorial::EndTutorial() {
  // Does nothing unless a lift that takes taps is up, so a call before the start or a repeated
  // call has no effect.
  if (!lift.canvas || !lift.raycaster) return;
  lift.Off();
  Show(panel, false);
}

// The forwarding methods let the map use one component. A tutorial that is absent is skipped and
// the awaiting caller simply goes on.
eng::Task<void> LevelMapFeatureTutorials::StartSeasonPassTutorial() {
  if (SeasonPassTutorial* t = seasonPass.get()) co_await t->StartTutorial();
}
eng::Task<void> LevelMapFeatureTutorials::StartUserProfileTutorial() {
  if (UserProfileTutorial* t = userProfile.get()) co_await t->StartTutorial();
}
bool LevelMapFeatureTutorials::RewardedAdTutorialShownInCurrentSession() const {
  // Without a rewarded-ad tutorial the answer is false.
  return rewardedAd && rewardedAd->ShownInCurrentSession;
}
void LevelMapFeatureTutorials::SetRewardedAdTutorialShownInCurrentSession(bool shown) {
  if (rewardedAd) rewardedAd->ShownInCurrentSession = shown;
}
eng::Task<void> LevelMapFeatureTutorials::CheckRewardedAdTutorial() {
  if (RewardedAdTutorial* t = rewardedAd.get()) co_await t->CheckTutorial();
}

namespace {
// The panel with its text and the hand beside `button`, and the tutorial pointing with them.
template <class T>
T* AttachPointerTutorial(eng::GameObject* map, const char* panelName, eng::GameObject* button,
                         const eng::LocalText& text) {
  eng::GameObject* panel = Panel(map, panelName);
  // The label is active from the start inside the hidden panel, because ShowPointer switches only
  // the panel and the hand.
  Label(panel, "Text", text, {0, -200})->SetActive(true);
  auto* t = map->AddComponent<T>();
  t->button = button;
  t->panel = panel;
  const eng::Vec2 at = CentreOf(button, panel);
  // The hand is set off from the button's centre: a centre at (300, 500) puts it at (390, 410).
  t->hand = Pointer(panel, "Hand", tutorial_art::kHand, {at.x + 90, at.y - 90});
  return t;
}
}  // namespace

void AttachLevelMapFeatureTutorials(const LevelMapTutorialParts& parts) {
  if (!parts.map) return;
  RegisterTutorialArt();
  auto* facade = parts.map->AddComponent<LevelMapFeatureTutorials>();

  facade->seasonPass = AttachPointerTutorial<SeasonPassTutorial>(
      parts.map, "SeasonPassTutorialPanel", parts.seasonPassButton,
      {"The season pass is here! Collect stars to earn its rewards.",
       "Le pass de saison est là ! Gagne des étoiles pour ses récompenses.",
       "Der Saisonpass ist da! Sammle Sterne für seine Belohnungen.",
       "Сезонный пропуск уже здесь! Собирай звёзды, чтобы получить награды.",
       "¡Llegó el pase de temporada! Reúne estrellas para ganar sus premios."});
  facade->userProfile = AttachPointerTutorial<UserProfileTutorial>(
      parts.map, "UserProfileTutorialPanel", parts.profileButton,
      {"Tap your profile to choose your name, avatar and frame!",
       "Touche ton profil pour choisir ton nom, ton avatar et ton cadre !",
       "Tippe auf dein Profil, um Namen, Avatar und Rahmen zu wählen!",
       "Нажми на профиль, чтобы выбрать имя, аватар и рамку!",
       "¡Toca tu perfil para elegir tu nombre, avatar y marco!"});

  // Built by hand and not through AttachPointerTutorial, as this tutorial has no pointing hand.
  eng::GameObject* adPanel = Panel(parts.map, "RewardedAdTutorialPanel");
  Label(adPanel, "Text",
        {"Watch a video to get free rewards!", "Regarde une vidéo pour gagner des récompenses gratuites !",
         "Sieh dir ein Video an und hol dir Gratis-Belohnungen!", "Посмотри видео и получи бесплатные награды!",
         "¡Mira un vídeo y consigue premios gratis!"},
        {0, -200})
      ->SetActive(true);
  auto* ad = parts.map->AddComponent<RewardedAdTutorial>();
  ad->button = parts.rewardedAdButton;
  ad->panel = adPanel;
  facade->rewardedAd = ad;
  // Widgets that already exist are connected here; one that already has a tutorial keeps it.
  for (RewardedAdWidget* w : eng::Engine::Get().scenes().FindObjectsOfType<RewardedAdWidget>(true))
    if (!w->rewardedAdTutorial) w->rewardedAdTutorial = ad;
}

void RegisterLevelStartPopupTutorials() {
  // Built onto the level-start popup, after its bonus buttons and win-streak strip.
  eng::Engine::Get().templates().Register(screens::kStartLevelPopupTutorials, [](eng::GameObject* root) {
    // The marker is created and returned even without a root, so the template yields an object in
    // either case.
    eng::GameObject* marker = eng::GameObject::Create("FeatureTutorials", root);
    if (!root) return marker;
    LevelStartTutorialParts parts;
    parts.popup = root;
    // The three bonus buttons under one group, so that one lift raises them together.
    eng::GameObject* group = ui::Element("TutorialBonuses", root, {0, 0});
    eng::RectTransform::Of(group)->Stretch();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* b = FindNamed(root, "BonusSelectionButton" + std::to_string(i));
      if (b) b->transform()->SetParent(group->transform(), false);
      // The number in a button's name is taken as its BonusType value, so the names must follow
      // the enum's order.
      if (b && i == static_cast<int>(BonusType::ColorBomb)) parts.colorBombBonus = b;
    }
    parts.bonusesPanel = group;
    parts.winStreakPanel = FindNamed(root, "WinStreak");
    // Searched only inside the strip, so another element named "Info" elsewhere on the popup is
    // not picked up.
    parts.winStreakInfoButton = parts.winStreakPanel ? FindNamed(parts.winStreakPanel, "Info") : nullptr;
    // The callback holds a Ref and tests it on each call, since it can be called after the popup
    // is gone. It looks for the IStartLevelPopup component at that moment too, not while the
    // template is being built.
    eng::Ref<eng::GameObject> popup(root);
    parts.updateBonusesCount = [popup] {
      if (!popup) return;
      for (const auto& c : popup->components())
        if (auto* p = dynamic_cast<IStartLevelPopup*>(c.get())) p->UpdateBonusesCount();
    };
    AttachLevelStartFeatureTutorials(parts);
    return marker;
  });
}
