/*
 * Builds the scene that holds the level map and the board, and runs the map. RegisterLevelScene
 * stores the startup options and registers the builders: BuildLevelScene makes the map and a
 * StateManager with the states "levels" and "gameplay", BuildCoreGameplay the board's root. When
 * the map is enabled it refreshes its buttons from stored keys, ZiraziRoravManager and the live
 * events, then runs a chain of steps that may open popups one after another; disabling the map
 * cancels that chain. Scroll movement is passed on to the level list through a callback, and
 * ScrollToLevel moves the content to a chosen button.
 */
#include "flow/LevelScene.h"

#include <algorithm>
#include <cmath>

#include "board/popups/BoardPopups.h"
#include "board/hud/BoosterBar.h"
#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/api/GameManagerApi.h"
#include "board/api/LiveEventsApi.h"
#include "board/scene/GameScene.h"
#include "board/hud/GameUi.h"
#include "board/hud/GameplaySuggestions.h"
#include "board/hud/HudBuilder.h"
#include "board/model/Level.h"
#include "board/look/TilePool.h"
#include "board/view/BoardPresenter.h"
#include "board/view/FastBoardPresenter.h"
#include "mechanics/GameMechanics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LevelList.h"
#include "flow/LevelPopups.h"
#include "flow/MapArt.h"
#include "framework/AnimatedButton.h"
#include "framework/FrameworkAnimations.h"
#include "framework/StateLoader.h"
#include "framework/StateManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/AlertPopup.h"
#include "game/CoinsSystem.h"
#include "game/DailyBonus.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/MetaArt.h"
#include "game/MoneyBox.h"
#include "game/RewardedAds.h"
#include "game/SpinWheel.h"
#include "game/StoredKeys.h"
#include "game/UserProfile.h"
#include "game/ZiraziRoravManager.h"

namespace {

// The options given to RegisterLevelScene. They live at file scope because the scene builder
// receives just the scene, and LevelScene::Start reads them too; until RegisterLevelScene has run
// they hold their defaults.
LevelSceneStartup g_startup;

// The height of the map's top bar (profile, coins, settings) in canvas units.
constexpr float kMapTopBarHeight = 240;

// Opens the board on the selected level when the scene starts (benchmarks and tools).
class LevelSceneStart : public eng::Component {
 public:
  // BuildLevelScene overwrites this with the openLevel option; when false, Start does nothing.
  bool startLevel = true;

 protected:
  void Start() override {
    if (!startLevel) return;
    if (StateManager* states = StateManager::Instance.get()) states->ChangeState("gameplay").Forget();
  }
};

// Null while there is no GameScene, so callers test the result before using it.
GameScene* FindGameScene() { return eng::Engine::Get().scenes().FindObjectOfType<GameScene>(true); }

// Switches to the map once the running switch (the one into the level that failed) has ended.
eng::Task<void> SwitchToTheMap(eng::Ref<StateManager> states) {
  if (!states) co_return;
  // Taken before the wait, so that destroying the manager also ends the wait.
  const eng::CancellationToken token = states->DestroyToken();
  // A manager that has gone counts as done, which keeps the condition from reading a dead object;
  // the Ref is tested once more before the switch.
  auto switched = [states] { return !states || !states->isSwitching(); };
  co_await eng::WaitUntil(switched, token);
  if (states) co_await states->ChangeState("levels");
}

// A level that cannot be set up (a broken file) sends the player back to the map.
void ReturnToTheMap(const std::string& why) {
  eng::log::Warn("back to the level map: {}", why);
  // Started without waiting: the load-failure handler is synchronous, while SwitchToTheMap may
  // have to wait for the running switch to end.
  SwitchToTheMap(eng::Ref<StateManager>(StateManager::Instance.get())).Forget();
}

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Opens a popup of a map button without the caller waiting; a failure is logged.
void OpenDetached(BaseScene* scene, const char* name) {
  screens::OpenAndWait(scene, name).Forget();
}

// The board state's root: the board camera, the board with its pools, the heads-up display, the
// popup canvas and the in-level scene that runs them.
eng::GameObject* BuildCoreGameplay(eng::GameObject* parent, BoardPresentation presentation) {
  eng::GameObject* root = eng::GameObject::Create("CoreGameplay", parent);
  eng::GameObject* camObject = eng::GameObject::Create("BoardCamera", root);
  camObject->transform()->SetPosition({0, 0, -10});
  auto* camera = camObject->AddComponent<eng::Camera>();
  camera->backgroundColor = eng::Color::Rgb(38, 28, 70);

  auto* scene = root->AddComponent<GameScene>();
  // The pause handler captures this Ref instead of the raw pointer, so a press after the scene is
  // destroyed does nothing.
  eng::Ref<GameScene> sceneRef(scene);
  scene->onLevelLoadFailed.AddListener([](std::string why) { ReturnToTheMap(why); });

  eng::GameObject* boardObject = eng::GameObject::Create("Board", root);
  TilePool* tiles = BuildTilePool(boardObject);
  FxPool* fx = BuildFxPool(boardObject);
  auto* board = boardObject->AddComponent<GameBoard>();
  board->SetMechanics(CreateBoardMechanics());
  // The two presentations differ in the presenter alone; the board, its mechanics and its pools
  // are the same for both.
  if (presentation == BoardPresentation::Instant)
    board->SetPresenter(std::make_unique<FastBoardPresenter>(*board));
  else
    board->SetPresenter(std::make_unique<BoardPresenter>(*board));
  eng::GameObject* center = eng::GameObject::Create("BoardCenter", root);
  center->transform()->SetPosition({0, kBoardCenterHeight, 0});

  HudObjects hud = BuildGameUiCanvas(root, [sceneRef] {
    if (sceneRef) sceneRef->OnPauseButtonPressed();
  });
  // The booster-mode overlay: a dimming panel and its instruction, both hidden.
  eng::Image* overlay = ui::Image("BoosterOverlay", hud.canvas, "", {0, 0}, {}, eng::Color(0, 0, 0, 0.55f));
  eng::RectTransform::Of(overlay->gameObject())->Stretch();
  // First among its siblings, the panel is drawn before the rest of the HUD canvas and so dims
  // what lies behind the HUD, not the HUD's own elements.
  overlay->transform()->SetAsFirstSibling();
  auto* overlayGroup = overlay->gameObject()->AddComponent<eng::CanvasGroup>();
  // The panel covers the whole canvas while active but invisible, so it must not take touches:
  // both the group and the image are kept out of raycasts, or the board and buttons would stop
  // responding.
  overlayGroup->alpha = 0;
  overlayGroup->blocksRaycasts = false;
  overlay->raycastTarget = false;
  // Its instruction just under the top bar, over the dimmed board's upper edge at most.
  eng::Text* overlayText = ui::Text("BoosterText", hud.canvas, "", 54, {1000, 80}, {}, eng::Color::White(), true);
  eng::RectTransform* overlayTextRect = eng::RectTransform::Of(overlayText->gameObject());
  overlayTextRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  overlayTextRect->SetAnchoredPosition({0, kNoticeLineHeight});
  auto* textGroup = overlayText->gameObject()->AddComponent<eng::CanvasGroup>();
  textGroup->alpha = 0;
  textGroup->blocksRaycasts = false;

  eng::GameObject* popupCanvas = ui::Canvas("Canvas", root, 20);
  FitCanvasToScreen(popupCanvas);

  // From here the parts get to know each other through plain fields. Board and scene point at one
  // another and share the same HUD and effects pool, so a part replaced in one block has to be
  // replaced in the other.
  board->gameScene = scene;
  board->gameUi = hud.gameUi;
  board->tilePool = tiles;
  board->fxPool = fx;
  board->boardCenter = center->transform();
  board->mainCamera = camera;
  board->tapToSkipText = hud.tapToSkipText;
  // The HUD may come without a holder for the bar; the board's boosterBar is then left unset.
  if (hud.boosterBar) board->boosterBar = BoosterBar::Build(hud.boosterBar, scene);

  scene->gameBoard = board;
  scene->gameUi = hud.gameUi;
  scene->fxPool = fx;
  scene->canvas = popupCanvas;
  scene->ingameBoosterPanel = overlay;
  scene->ingameBoosterText = overlayText;

  root->AddComponent<GameplaySuggestions>()->gameBoard = board;
  // The tutorials sit above this layer: their manager comes as a template, when the game has one.
  if (eng::Engine::Get().templates().Has("TutorialManager"))
    eng::Engine::Get().templates().Instantiate("TutorialManager", root);
  return root;
}

// A round icon button of the map with its handler on the map's controller.
eng::GameObject* MapButton(const char* name, eng::GameObject* parent, const std::string& sprite, eng::Vec2 at,
                           LevelScene* map, void (LevelScene::*handler)(), eng::Vec2 anchor = {0, 1}) {
  // Callers keep and show or hide this holder, with the clickable button and the icon as its
  // children. The default anchor is the upper left corner, so a negative y in the offset goes down
  // the screen.
  eng::GameObject* holder = ui::Element(name, parent, {190, 190}, at, anchor);
  ui::Button("Button", holder, "", {170, 170}, {}, economy_ui::Call<LevelScene>(map, handler), "UI/Button",
             eng::Color::Rgb(120, 90, 200));
  eng::Image* icon = ui::Image("Icon", holder, sprite, {120, 120});
  // The icon lies over the button; without this it would take the taps meant for it.
  icon->raycastTarget = false;
  return holder;
}

// The map: its backdrop, the scrolling list of levels, the top bar (profile, coins, settings), the
// side buttons of offers, sales, the spin wheel, the season pass, the money box, rewarded videos
// and the stars league, and the bonus-rush panel under the top bar.
LevelScene* BuildMap(eng::GameObject* levels, eng::GameObject* canvas) {
  // The art is registered first because the images below are created from sprite names.
  map_art::Register();
  meta_art::Register();
  economy_ui::RegisterEconomyArt();
  auto* map = levels->AddComponent<LevelScene>();
  // When false, UpdateState stops after refreshing the buttons and opens no popup by itself.
  map->runPopupChain = g_startup.popupChain;
  map->canvas = canvas;
  // UpdateUserProfileAvatar uses the numbers from UserProfileManager as positions in these two
  // lists, so their order must stay as it is for players to keep the picture they chose.
  for (int i = 0; i < meta_art::kAvatarCount; ++i) map->avatars.push_back(meta_art::AvatarSprite(i));
  for (int i = 0; i < meta_art::kFrameCount; ++i) map->frames.push_back(meta_art::FrameSprite(i));

  eng::Image* backdrop = ui::Image("Backdrop", canvas, map_art::kBackdrop, {1080, 1920});
  eng::RectTransform::Of(backdrop->gameObject())->Stretch();
  backdrop->raycastTarget = false;

  // The level list: the whole screen under the top bar.
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // At least one level, so that the content has a height and the first button a place even with a
  // count of 0. The startup option is used when no configuration is loaded.
  const int count = std::max(1, config ? config->levelsCount : g_startup.levelCount);
  eng::GameObject* list = ui::Element("LevelsList", canvas, {1080, 1920});
  eng::RectTransform* listRect = eng::RectTransform::Of(list);
  listRect->Stretch();
  // Shrinking by the bar's height and moving down by half of it lowers just the top edge. On a
  // canvas 1920 high the list becomes 1680 high with its centre 120 lower: the top drops by 240
  // and the bottom stays at the canvas edge.
  listRect->SetSizeDelta({0, -kMapTopBarHeight});
  listRect->SetAnchoredPosition({0, -kMapTopBarHeight / 2});
  // A fully transparent image gives the list a raycast target, so that a drag can also begin in
  // the gaps between the buttons.
  eng::Image* catcher = list->AddComponent<eng::Image>();
  catcher->SetColor(eng::Color(0, 0, 0, 0));
  auto* scroll = list->AddComponent<eng::ScrollRect>();
  eng::GameObject* content = ui::Element("Content", list, {1080, LevelList::ContentHeight(count)}, {}, {0.5f, 1});
  eng::RectTransform* contentRect = eng::RectTransform::Of(content);
  // The content hangs from its upper edge. ScrollToLevel depends on this pivot: the buttons'
  // heights relative to it come out negative.
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetAnchoredPosition({0, 0});
  scroll->content = contentRect;
  // Three dots at a quarter, a half and three quarters of the way between neighbouring levels.
  // Between level 1 at (0, 360) and level 2 at about (204, 610) the middle dot sits at about (102,
  // 485). A single level gets no dots. They are created before the buttons, so the buttons are
  // drawn over them.
  for (int level = 1; level < count; ++level) {
    const eng::Vec2 a = LevelList::PositionOf(level, count), b = LevelList::PositionOf(level + 1, count);
    for (int k = 1; k <= 3; ++k) {
      const float t = k / 4.f;
      eng::Image* dot = ui::Image("PathDot", content, map_art::kPathDot, {26, 26});
      eng::RectTransform* dotRect = eng::RectTransform::Of(dot->gameObject());
      dotRect->SetAnchors({0.5f, 0}, {0.5f, 0});
      dotRect->SetAnchoredPosition({eng::Lerp(a.x, b.x, t), eng::Lerp(a.y, b.y, t)});
      dot->raycastTarget = false;
    }
  }
  LevelButton* first = LevelButton::Create(content);
  eng::RectTransform* firstRect = eng::RectTransform::Of(first->gameObject());
  firstRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  firstRect->SetAnchoredPosition(LevelList::PositionOf(1, count));
  auto* levelList = list->AddComponent<LevelList>();
  // LevelList::Start needs this button: it takes it as level 1, finds the content through its
  // parent and adds the other levels there.
  levelList->LevelButtonTemplate = first;
  map->levelsListTransform = listRect;
  map->scrollRect = scroll;
  map->scrollView = content;
  eng::Ref<LevelScene> mapRef(map);
  scroll->onValueChanged.AddListener([mapRef](eng::Vec2 v) {
    if (mapRef) mapRef->OnScrollViewPositionChanged(v);
  });

  // The top bar.
  eng::GameObject* top = ui::Element("TopBar", canvas, {1080, kMapTopBarHeight}, {0, -kMapTopBarHeight / 2}, {0.5f, 1});
  // With the anchors on both upper corners, the width of 0 set next means as wide as the canvas.
  eng::RectTransform::Of(top)->SetAnchors({0, 1}, {1, 1});
  eng::RectTransform::Of(top)->SetSizeDelta({0, kMapTopBarHeight});
  eng::Image* bar = ui::Image("Back", top, map_art::kTopBar, {1080, kMapTopBarHeight});
  eng::RectTransform::Of(bar->gameObject())->Stretch();

  eng::GameObject* profile = ui::Element("UserProfile", top, {170, 170}, {110, -10}, {0, 0.5f});
  ui::Button("Button", profile, "", {170, 170}, {}, economy_ui::Call<LevelScene>(map, &LevelScene::OnUserProfilePressed),
             "UI/Button", eng::Color::Rgb(240, 230, 255));
  // A placeholder picture until UpdateUserProfileAvatar puts in the player's own.
  map->UserProfileAvatar = ui::Image("Avatar", profile, "Meta/NoAvatar", {130, 130});
  map->UserProfileAvatar->raycastTarget = false;
  map->UserProfileFrame = ui::Image("Frame", profile, meta_art::FrameSprite(0), {160, 160});
  map->UserProfileFrame->raycastTarget = false;
  map->userProfileObject = profile;

  // The coins: the balance, and a plus that opens the coin shop.
  eng::GameObject* coins = ui::Element("CoinsBar", top, {420, 120}, {0, -10});
  ui::Button("Button", coins, "", {420, 110}, {}, economy_ui::Call<LevelScene>(map, &LevelScene::OnCoinsButtonPressed),
             "UI/Button", eng::Color::Rgb(90, 60, 150));
  eng::Image* coin = ui::Image("Coin", coins, economy_ui::kCoinSprite, {100, 100}, {-170, 0});
  coin->raycastTarget = false;
  map->coinsText = ui::Text("Coins", coins, "0", 60, {250, 100}, {0, 0}, eng::Color::White(), true);
  eng::Image* plus = ui::Image("Plus", coins, meta_art::kPlus, {80, 80}, {170, 0});
  plus->raycastTarget = false;

  eng::GameObject* settings = ui::Element("Settings", top, {150, 150}, {-100, -10}, {1, 0.5f});
  ui::Button("Button", settings, "\u2699", {150, 150}, {}, economy_ui::Call<LevelScene>(map, &LevelScene::OpenSettings),
             "UI/Button", eng::Color::Rgb(120, 90, 200));

  // The bonus rush: the events' scale of the step being filled, under the top bar (a bar of our own
  // without them).
  eng::GameObject* rush = ui::Element("BonusRushPanel", canvas, {900, 210}, {0, -kMapTopBarHeight - 115}, {0.5f, 1});
  eng::Templates& templates = eng::Engine::Get().templates();
  if (templates.Has(screens::kBonusRushScale)) {
    // bonusRushBar and bonusRushText stay empty in this case; UpdateBonusRushState looks for an
    // IBonusRushScale in the panel before it turns to them.
    templates.Instantiate(screens::kBonusRushScale, rush);
  } else {
    ui::Button("Button", rush, "", {760, 170}, {}, economy_ui::Call<LevelScene>(map, &LevelScene::OnBonusRushPanelTap),
               "UI/Panel");
    eng::Image* rushIcon = ui::Image("Icon", rush, "Hud/BonusRush", {120, 120}, {-300, 0});
    rushIcon->raycastTarget = false;
    map->bonusRushBar = economy_ui::Bar(rush, "Bar", {480, 60}, {40, 0}, economy_ui::kOrange);
    map->bonusRushText = ui::Text("Progress", rush, "0/0", 44, {480, 60}, {40, 0}, eng::Color::White(), true);
  }
  map->bonusRushPanel = rush;
  // Hidden until UpdateBonusRushState finds a rush running.
  rush->SetActive(false);

  // The side buttons: offers, sales and the spin wheel on the left, the season pass, the money box,
  // rewarded videos and the stars league on the right.
  const float y0 = -kMapTopBarHeight - 330;
  // The three offer buttons share one handler, which works out from the manager's state which
  // popup to open instead of from the button pressed.
  map->offerButton = MapButton("OfferButton", canvas, meta_art::kChest, {110, y0}, map, &LevelScene::OnOfferButtonPressed);
  map->winterOfferButton = MapButton("WinterOfferButton", canvas, meta_art::kChest, {110, y0 - 210}, map,
                                     &LevelScene::OnOfferButtonPressed);
  map->springOfferButton = MapButton("SpringOfferButton", canvas, meta_art::kChest, {110, y0 - 420}, map,
                                     &LevelScene::OnOfferButtonPressed);
  map->salesButton = MapButton("SalesButton", canvas, meta_art::kMedal, {110, y0 - 630}, map, &LevelScene::OnSalesButtonPressed);
  map->spinButton = MapButton("SpinButton", canvas, meta_art::kWheel, {110, y0 - 840}, map, &LevelScene::OnSpinWheelButtonPressed);
  // The season pass's button comes from the events, when the game has them.
  eng::GameObject* pass = nullptr;
  if (ILiveEvents* events = ILiveEvents::Get()) pass = events->CreateSeasonPassButton(canvas, map);
  if (pass) {
    eng::RectTransform* passRect = eng::RectTransform::Of(pass);
    passRect->SetAnchors({1, 1}, {1, 1});
    passRect->SetAnchoredPosition({-130, y0 - 40});
    map->seasonPassButton = pass;
  } else {
    map->seasonPassButton = MapButton(screens::kSeasonPassButton, canvas, meta_art::kSeasonStar, {-110, y0}, map,
                                      &LevelScene::OnSeasonPassButtonPressed, {1, 1});
  }
  map->moneyboxButton = MapButton("MoneyboxButton", canvas, economy_ui::kMoneyBoxSprite, {-110, y0 - 300}, map,
                                  &LevelScene::OpenMoneyBoxPopup, {1, 1});
  // A child of the money box button, so the count is shown and hidden together with it.
  eng::Image* countBack = ui::Image("CountBack", map->moneyboxButton.get(), "UI/White", {170, 54}, {0, -80},
                                    eng::Color::Rgb(90, 60, 140));
  countBack->raycastTarget = false;
  map->moneyboxCountText = ui::Text("Count", countBack->gameObject(), "0", 40, {170, 54}, {}, eng::Color::White(), true);
  RewardedAdWidget* video = BuildRewardedAdButton(canvas, map, {-110, y0 - 510});
  // Moves the widget's anchor to the upper right corner, from where its offset of -110 is meant to
  // be measured like those of its neighbours.
  eng::RectTransform::Of(video->gameObject())->SetAnchors({1, 1}, {1, 1});
  map->rewardedAdButton = video->gameObject();
  map->starsLeagueButton = MapButton("StarsLeagueButton", canvas, meta_art::kCup, {-110, y0 - 720}, map,
                                     &LevelScene::OnStarsLeagueButtonTouched, {1, 1});
  // HandleStarLeague turns it on once the live events report the league as open.
  map->starsLeagueButton->SetActive(false);
  // The map's feature tutorials point at these buttons.
  screens::AttachLevelMapTutorials(
      {canvas, map->seasonPassButton.get(), map->userProfileObject.get(), map->rewardedAdButton.get()});
  return map;
}

void BuildLevelScene(eng::Scene&) {
  // The map state.
  eng::GameObject* levels = eng::GameObject::Create("Levels");
  eng::GameObject* mapCamObject = eng::GameObject::Create("MapCamera", levels);
  mapCamObject->transform()->SetPosition({0, 0, -10});
  auto* mapCamera = mapCamObject->AddComponent<eng::Camera>();
  mapCamera->backgroundColor = eng::Color::Rgb(52, 34, 92);
  eng::GameObject* canvas = ui::Canvas("MapCanvas", levels);
  FitCanvasToScreen(canvas);
  BuildMap(levels, canvas);

  // The two states and the temporary camera of a switch.
  eng::GameObject* temp = eng::GameObject::Create("TempCamera");
  temp->transform()->SetPosition({0, 0, -10});
  temp->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Black();
  // Inactive, so that it does not draw over the state's own camera outside a switch.
  temp->SetActive(false);
  auto* states = eng::GameObject::Create("StateManager")->AddComponent<StateManager>();
  states->tempCamera = temp;
  states->States.resize(2);
  states->States[0].name = "levels";
  states->States[0].root = levels;
  states->States[0].camera = mapCamera;
  // Unlike the map, this state gets no root or camera here. Its listeners therefore look the
  // GameScene up at the moment the state is entered or left, and do nothing if there is none.
  states->States[1].name = "gameplay";
  states->States[1].onEnable.AddListener([] {
    if (GameScene* scene = FindGameScene()) scene->StartCoreGameplay().Forget();
  });
  states->States[1].onDisable.AddListener([] {
    if (GameScene* scene = FindGameScene()) scene->LeaveLevel();
  });

  // A curtain that already exists is kept, so building the scene again does not add a second one.
  if (!StateLoader::Instance) BuildLoadingCurtain();
  eng::GameObject::Create("LevelSceneStart")->AddComponent<LevelSceneStart>()->startLevel = g_startup.openLevel;
}

}  // namespace

// ---------------------------------------------------------------- LevelScene

void LevelScene::Start() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  const int count = config ? config->levelsCount : g_startup.levelCount;
  // The scroll distance that counts as movement, which comes to 2 / count: with 100 levels, 1 / 25
  // * 0.5 = 0.02. The longer the list, the smaller the share of it that one screen covers, so the
  // threshold shrinks with it. A count of 0 is raised to 1 to avoid dividing by zero.
  magnitudeMinForLevelScroll = (1.f / (static_cast<float>(std::max(1, count)) * 0.25f)) * 0.5f;
  if (CoinsSystem* coins = CoinsSystem::Get()) {
    eng::Ref<LevelScene> self(this);
    // AddTo ties the subscription to the map's life, and the handler tests its Ref as well.
    coins->CoinsChanged()
        .Subscribe([self](const int& n) {
          if (self) self->ShowCoins(n);
        })
        .AddTo(this);
  }
  ShowCoins(StoredKeys::Coins());
}

void LevelScene::OnEnable() {
  // A bonus ticked on a start popup that was closed without playing is not kept for later.
  if (ZiraziRoravManager* manager = ZiraziRoravManager::instance.get()) manager->bonusSelection().fill(false);
  ShowCoins(StoredKeys::Coins());
  UpdateState().Forget();
}

// Cancelling comes before closing: a chain waiting on one of these popups then finds its token
// cancelled when it wakes, and does not go on to open the next one.
void LevelScene::OnDisable() {
  // One chain at a time: leaving the map ends its visit's chain, and the popups left open on it
  // close (a daily bonus not collected is offered again on the next visit).
  chain_.Cancel();
  // The loop runs over a copy, so a popup that leaves currentPopups as it closes cannot upset the
  // iteration. Popups already closing are passed over, as are entries whose object has gone.
  const std::vector<eng::Ref<eng::GameObject>> open = currentPopups;
  for (const eng::Ref<eng::GameObject>& go : open)
    if (Popup* p = go ? go->GetComponent<Popup>() : nullptr; p && !p->isClosing()) p->Close();
}

void LevelScene::ShowCoins(int coins) {
  if (coinsText) coinsText->SetText(TranslatedText::GroupedNumber(coins));
}

eng::Task<void> LevelScene::UpdateState() {
  // These refreshes come before the chain and wait for nothing, so the buttons are set even when
  // the chain is switched off or stops early.
  UpdateUserProfileAvatar();
  UpdateAdsAndOfferState();
  UpdateSalesButtonState();
  UpdateSeasonPassButton();
  UpdateBonusRushState();
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  if (manager) {
    // Entering the map drops an earlier selection in favour of the next level to play.
    manager->SetLastSelectedLevel(StoredKeys::StoredNextLevel());
    manager->UpdateOfferAndAdsLogic();
  }
  UpdateMoneyboxButtonState();
  if (!runPopupChain) co_return;

  // A new visit's chain replaces the one before.
  chain_.Cancel();
  chain_ = eng::CancellationTokenSource();
  // A copy of this visit's token. chain_ is replaced on the next visit, so a chain still waiting
  // from an earlier one must test its own cancelled token, not the one chain_ holds by then.
  const eng::CancellationToken token = chain_.Token();
  eng::Ref<LevelScene> self(this);
  using Step = eng::Task<bool> (LevelScene::*)();
  // The rows run from top to bottom, each one awaited before the next. A step answers true when it
  // is finished or had nothing to do, and false when something it needed, such as its popup, could
  // not be opened; false ends the chain for this visit. A new step has to keep to that meaning.
  static constexpr struct {
    const char* name;
    Step run;
  } kSteps[] = {
      {"daily bonus", &LevelScene::CheckDailyBonusAsync},
      {"offer", &LevelScene::CheckOfferAuthShow},
      {"money box", &LevelScene::MoneyboxAutoOpen},
      {"sales", &LevelScene::SalesAutoOpen},
      {"winter offer", &LevelScene::WinterOfferAutoOpen},
      {"spring offer", &LevelScene::SpringOfferAutoOpen},
      {"new-game gift", &LevelScene::NewGamePopupAutoOpen},
      {"bonus rush", &LevelScene::HandleBonusRush},
      {"season-pass tutorial", &LevelScene::SeasonPassTutorialStep},
      {"end of season", &LevelScene::EndOfSeasonStep},
      {"profile tutorial", &LevelScene::UserProfileTutorialStep},
      {"stars league", &LevelScene::HandleStarLeague},
      {"competition", &LevelScene::CheckCompetition},
  };
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    // Tested ahead of each step because the next lines call a member through self, and the map may
    // have been destroyed during the step before.
    if (!self || token.IsCancellationRequested()) co_return;
    bool ok = true;
    try {
      ok = co_await (self.get()->*kSteps[i].run)();
    } catch (const eng::OperationCanceledException&) {
      co_return;  // the scene is going away
    } catch (const std::exception& e) {
      eng::log::Error("level map: the {} step failed: {}", kSteps[i].name, e.what());
      co_return;
    }
    // Comes before the test of ok, so that a step cut short by leaving the map is not logged as a
    // failure.
    if (token.IsCancellationRequested()) co_return;  // the visit ended during the step
    if (!ok) {
      eng::log::Error("level map: the {} step failed; the map's popups stop for this visit", kSteps[i].name);
      co_return;
    }
  }
}

// ---- the automatic steps

bool LevelScene::RewardedAdTutorialShown() const {
  // When the tutorials are present they own this flag and the member is not used; the setter below
  // makes the same choice, so the two must be changed together.
  if (ILevelMapTutorials* t = screens::Find<ILevelMapTutorials>()) return t->RewardedAdTutorialShownInCurrentSession();
  return rewardedAdTutorialShown_;
}

void LevelScene::SetRewardedAdTutorialShown(bool shown) {
  if (ILevelMapTutorials* t = screens::Find<ILevelMapTutorials>())
    t->SetRewardedAdTutorialShownInCurrentSession(shown);
  else
    rewardedAdTutorialShown_ = shown;
}

eng::Task<void> LevelScene::CheckRewardedAdTutorial() {
  if (ILevelMapTutorials* t = screens::Find<ILevelMapTutorials>()) co_await t->CheckRewardedAdTutorial();
}

eng::Task<bool> LevelScene::CheckDailyBonusAsync() {
  eng::Ref<LevelScene> self(this);
  // Copied before the first wait, for the same reason as in UpdateState: chain_ may belong to
  // another visit later on.
  const eng::CancellationToken token = chain_.Token();
  // Leaving the map during this pause cancels the token; the exception goes up to UpdateState,
  // which ends the chain without logging an error.
  co_await eng::WaitSeconds(0.5, token);
  if (!self) co_return true;
  if (!DailyBonusService::HasDailyBonusKey()) {
    // The argument is worked out before AwardDailyBonus runs and sets the flag, so it tells
    // whether the tutorial is still due in this session.
    const bool awarded = co_await AwardDailyBonus(!RewardedAdTutorialShown());
    // OnDisable closes the popup when the map is left, which also brings us here; the exception
    // ends the chain before the result is looked at.
    token.ThrowIfCancellationRequested();
    if (!awarded) co_return false;
    // Closed without Collect: it is offered again on the next visit, not twice in this one.
    if (!DailyBonusService::HasDailyBonusKey()) co_return true;
    co_await eng::EndOfFrame(token);
    if (!self) co_return true;
  }
  std::optional<eng::TimeSpan> since = DailyBonusService::GetTimeFromLastDailyBonus();
  if (!since) {
    // A stored day that does not read counts as none: the bonus comes again and overwrites it.
    eng::log::Warn("level map: the stored day of the last daily bonus does not read; it counts as none");
    DailyBonusService::ClearKeys();
    co_return co_await AwardDailyBonus(!RewardedAdTutorialShown());
  }
  // 23 hours leave nothing due but the tutorial; 30 hours bring the next bonus; 50 hours clear the
  // keys first and then offer the bonus that starts the cycle.
  const double h = eng::TotalHours(*since);
  if (h < 24) {
    if (!RewardedAdTutorialShown()) {
      // Set before the wait, so that another visit beginning while the tutorial runs does not
      // start it again.
      SetRewardedAdTutorialShown(true);
      co_await CheckRewardedAdTutorial();
    }
    co_return true;
  }
  // A whole calendar day skipped breaks the cycle: it starts again at day 0.
  if (h >= 48) DailyBonusService::ClearKeys();
  co_return co_await AwardDailyBonus(!RewardedAdTutorialShown());
}

eng::Task<bool> LevelScene::AwardDailyBonus(bool showRewardedAdTutorial) {
  eng::Ref<LevelScene> self(this);
  // Set at once, whether or not the tutorial follows; the caller's parameter already holds the
  // earlier state.
  SetRewardedAdTutorialShown(true);
  // The award day and the next day are stored by the popup's grant, with the reward: a popup left
  // ungranted (the game stopped, the map left) offers the same day again on the next visit.
  const int day = DailyBonusService::GetDailyBonusDay();
  // A missing template becomes the result false, which UpdateState reports together with the name
  // of the step.
  if (!eng::Engine::Get().templates().Has("Popups/DailyBonusPopup")) co_return false;
  DailyBonusPopup* popup = co_await OpenPopupAsync<DailyBonusPopup>("Popups/DailyBonusPopup", true);
  if (!popup) co_return false;
  popup->SetInfo(day);
  eng::log::Info("daily bonus: day {} offered", day);
  co_await popup->ExecuteDialog();
  // The player may take any time over the popup, so the map is tested again before one of its
  // members is called.
  if (showRewardedAdTutorial && self) co_await CheckRewardedAdTutorial();
  co_return true;
}

eng::Task<bool> LevelScene::CheckOfferAuthShow() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  if (!m) co_return true;
  // The first offer goes ahead of the advanced one; with neither available there is nothing to do,
  // which counts as success.
  const bool init = m->IsInitOfferAvailable();
  if (!init && !m->IsAdvancedInitOfferAvailable()) co_return true;
  const eng::DateTime now = eng::Engine::Get().clock().LocalNow();
  if (eng::TotalHours(now - m->InitOfferInMainMenuAutoShowTime()) <= 24) co_return true;
  // Both offers share this one time, so showing either holds back both until more than 24 hours
  // have passed. It is stored before the popup opens.
  m->SetInitOfferInMainMenuAutoShowTime(now);
  if (init) {
    m->SetInitOfferWasShowed();
    co_return co_await screens::OpenAndWait(this, screens::kInitOfferPopup);
  }
  m->SetAdvancedInitOfferWasShowed();
  co_return co_await screens::OpenAndWait(this, screens::kAdvancedOfferPopup);
}

eng::Task<bool> LevelScene::MoneyboxAutoOpen() {
  // Holds the next level the player had reached when the full box last opened by itself.
  static constexpr StoredKeys::IntKey kFullAutoShown{"moneybox_full_auto_shown"};
  if (!IsMoneboxAvailable()) co_return true;
  // The first opening introduces the box and does not ask whether it is full; later ones go
  // through the checks below.
  if (!StoredKeys::MoneyBoxAutoShown.Has()) {
    if (!eng::Engine::Get().templates().Has(screens::kMoneyboxPopup)) co_return false;
    co_await OpenMoneyBoxPopupAsync();
    StoredKeys::MoneyBoxAutoShown.Set(1);
    co_return true;
  }
  if (!IsMoneyBoxFull()) co_return true;
  // The full box waits for three more levels before it opens by itself again: shown at next level
  // 20, it is passed over at 21 and 22 and comes back at 23.
  if (kFullAutoShown.Has() && StoredKeys::StoredNextLevel() < kFullAutoShown.Get() + 3) co_return true;
  if (!eng::Engine::Get().templates().Has(screens::kMoneyboxPopup)) co_return false;
  co_await OpenMoneyBoxPopupAsync();
  kFullAutoShown.Set(StoredKeys::StoredNextLevel());
  co_return true;
}

eng::Task<bool> LevelScene::SalesAutoOpen() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  if (!m || !m->IsSalesAvailable() || m->IsSalesShown()) co_return true;
  const bool opened = co_await screens::OpenAndWait(this, screens::kSalesPopup);
  if (!opened) co_return false;
  // The manager is looked up again because it may have gone while the popup was open. The sale is
  // marked as shown only after it did open, so a failure leaves it due.
  if (ZiraziRoravManager* after = ZiraziRoravManager::instance.get()) after->SetSalesShown(true);
  co_return true;
}

eng::Task<bool> LevelScene::SeasonalOfferAutoOpen(bool winter) {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  if (!m) co_return true;
  // The popup comes at every third counted visit, or every second once all offers are bought.
  const int d = m->AllOfferBought() ? 2 : 3;
  const int counter = winter ? m->WinterOfferCheckShowCounter() : m->SpringOfferCheckShowCounter();
  const bool available = winter ? m->IsWinterOfferAvailable() : m->IsSpringOfferAvailable();
  // Every visit counts, in the offer's months or not.
  if (winter)
    m->SetWinterOfferCheckShowCounter(counter + 1);
  else
    m->SetSpringOfferCheckShowCounter(counter + 1);
  // Tests the counter as it was before the increment: starting from 0 with d = 3, it opens at 0, 3
  // and 6, that is on the first, fourth and seventh counted visit. A multiple that falls while the
  // offer is unavailable is simply passed.
  if (!available || counter % d != 0) co_return true;
  co_return co_await screens::OpenAndWait(this, winter ? screens::kWinterOfferPopup : screens::kSpringOfferPopup);
}

eng::Task<bool> LevelScene::WinterOfferAutoOpen() { co_return co_await SeasonalOfferAutoOpen(true); }
eng::Task<bool> LevelScene::SpringOfferAutoOpen() { co_return co_await SeasonalOfferAutoOpen(false); }

eng::Task<bool> LevelScene::NewGamePopupAutoOpen() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (!m || !config || StoredKeys::StoredNextLevel() < config->newGamePopupMinLevel || m->IsNewGamePopupShown())
    co_return true;
  // Read once before the waits, so the popup shows the same amount that is granted after it
  // closes.
  const int coins = config->newGameCoinsReward;
  if (!eng::Engine::Get().templates().Has("Popups/NewGamePopup")) co_return false;
  SpinWheelPrizePopup* popup = co_await OpenPopupAsync<SpinWheelPrizePopup>("Popups/NewGamePopup", true);
  if (!popup) co_return false;
  popup->SetReward(DailyBonusType::Coins1, coins, "UpdateBonus");
  co_await popup->ExecuteDialog();
  // The coins and the gift's flag are stored together once it has closed: a game stopped while it
  // shows offers it again, never twice.
  if (ZiraziRoravManager* after = ZiraziRoravManager::instance.get()) {
    StoredKeys::SaveTogether together;
    after->SetNewGamePopupShown(true);
    if (after->coinsSystem) after->coinsSystem->BuyCoins(coins);
  }
  co_return true;
}

eng::Task<bool> LevelScene::HandleBonusRush() {
  if (ILiveEvents* events = ILiveEvents::Get()) co_await events->HandleBonusRush(bonusRushPanel.get());
  co_return true;
}

eng::Task<bool> LevelScene::SeasonPassTutorialStep() {
  // Without the tutorials the step has nothing to do and the chain goes on.
  if (ILevelMapTutorials* tutorials = screens::Find<ILevelMapTutorials>()) co_await tutorials->StartSeasonPassTutorial();
  co_return true;
}

eng::Task<bool> LevelScene::EndOfSeasonStep() {
  if (ILiveEvents* events = ILiveEvents::Get()) co_await events->CheckEndOfSeason();
  co_return true;
}

eng::Task<bool> LevelScene::UserProfileTutorialStep() {
  if (ILevelMapTutorials* tutorials = screens::Find<ILevelMapTutorials>()) co_await tutorials->StartUserProfileTutorial();
  co_return true;
}

eng::Task<bool> LevelScene::HandleStarLeague() {
  eng::Ref<LevelScene> self(this);
  if (ILiveEvents* events = ILiveEvents::Get()) {
    // The league popup is left open behind the rest of the chain.
    const bool leagueOpen = co_await events->HandleStarLeague();
    // self is tested first, because starsLeagueButton is a member and the map may have gone during
    // the wait.
    if (leagueOpen && self && starsLeagueButton) starsLeagueButton->SetActive(true);
    co_return true;
  }
  // Without the live events only the out-of-levels notice is due.
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // Due only past the last level: with 100 levels the notice comes when the next level is 101, not
  // yet at 100. An available stars league takes its place.
  if (!m || !config || StoredKeys::StoredNextLevel() <= config->levelsCount || m->IsStarsLeagueAvailable())
    co_return true;
  co_await AlertPopup::Show(this, TranslatedText::GetOutOfLevelsTitleText(), TranslatedText::GetOutOfLevelsText());
  co_return true;
}

eng::Task<bool> LevelScene::CheckCompetition() {
  // Gets the token of the map object's own life, not the visit's, so ending the visit does not
  // cancel this check through its token.
  if (ILiveEvents* events = ILiveEvents::Get()) co_await events->CheckCompetition(DestroyToken());
  co_return true;
}

void LevelScene::UpdateUserProfileAvatar() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  const int startLevel = config ? config->UserProfileStartLevel : 0;
  // The profile appears once the next level is past the start level: with a start level of 5 it is
  // hidden at 5 and shown from 6.
  if (startLevel >= StoredKeys::NextLevel()) {
    Show(userProfileObject, false);
    return;
  }
  Show(userProfileObject, true);
  const int avatar = UserProfileManager::UserProfileAvatar();
  // A number outside the list leaves the picture as it was, whereas a frame number outside its
  // list hides the frame.
  if (avatar >= 0 && avatar < static_cast<int>(avatars.size()) && UserProfileAvatar) UserProfileAvatar->SetSprite(avatars[avatar]);
  const int frame = UserProfileManager::UserProfileFrame();
  if (UserProfileFrame) {
    const bool shown = frame >= 0 && frame < static_cast<int>(frames.size());
    UserProfileFrame->gameObject()->SetActive(shown);
    if (shown) UserProfileFrame->SetSprite(frames[frame]);
  }
}

void LevelScene::UpdateAdsAndOfferState() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  // A first or advanced offer hides the seasonal ones. OnOfferButtonPressed tests in the same
  // order, so the visible button and the popup it opens agree; change the two together.
  const bool init = m && (m->IsInitOfferAvailable() || m->IsAdvancedInitOfferAvailable());
  Show(offerButton, init);
  Show(winterOfferButton, m && !init && m->IsWinterOfferAvailable());
  Show(springOfferButton, m && !init && m->IsSpringOfferAvailable());
}

void LevelScene::UpdateSalesButtonState() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  Show(salesButton, m && m->IsSalesAvailable());
  Show(spinButton, false);
}

void LevelScene::UpdateSeasonPassButton() {
  ILiveEvents* events = ILiveEvents::Get();
  // Once the season can start, the button stays as long as something is left to do: stars to earn,
  // rewards to collect or a pass not yet activated. Without live events it is hidden.
  const bool shown = events && events->CanSeasonStart() &&
                     (events->NeedMoreStars(events->SeasonProgress()) || events->CountOfAvailableRewards() > 0 ||
                      !events->IsPassActivated());
  Show(seasonPassButton, shown);
}

void LevelScene::UpdateBonusRushState() {
  ILiveEvents* events = ILiveEvents::Get();
  if (events) events->UpdateBonusRushState();
  const bool active = events && events->IsBonusRushActive();
  Show(bonusRushPanel, active);
  if (!active) return;
  if (!offsetChanged && levelsListTransform) {
    // The list's top edge goes down under the panel, once in the map's life.
    const eng::Vec2 size = levelsListTransform->sizeDelta();
    const eng::Vec2 at = levelsListTransform->anchoredPosition();
    levelsListTransform->SetSizeDelta({size.x, size.y - 200});
    levelsListTransform->SetAnchoredPosition({at.x, at.y - 100});
    offsetChanged = true;
  }
  if (bonusRushPanel)
    if (auto* scale = bonusRushPanel->GetComponentInChildren<IBonusRushScale>(true)) {
      // The events' scale fills itself in, so the plain bar and text below are left alone.
      scale->SetupPanel();
      return;
    }
  // events cannot be null here, since active is true only with it.
  const int required = events->BonusRushStepAmount();
  const int progress = events->BonusRushProgress();
  if (bonusRushBar) {
    // A step that requires 0 would give the bar an empty range, so its maximum is at least 1; the
    // text still shows the real figure.
    bonusRushBar->SetMaxValue(static_cast<float>(std::max(1, required)));
    bonusRushBar->SetValue(static_cast<float>(progress));
  }
  if (bonusRushText) bonusRushText->SetText(std::to_string(progress) + "/" + std::to_string(required));
}

bool LevelScene::IsMoneboxAvailable() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  return m && m->IsMoneboxAvailable();
}

bool LevelScene::IsMoneyBoxFull() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // Without a configuration there is no limit to compare with, and the box counts as not full.
  return config && StoredKeys::MoneyBoxCoins() >= config->moneyBoxMaxCount;
}

void LevelScene::UpdateMoneyboxButtonState() {
  if (!IsMoneboxAvailable()) {
    Show(moneyboxButton, false);
    return;
  }
  Show(moneyboxButton, true);
  if (moneyboxCountText)
    moneyboxCountText->SetText(IsMoneyBoxFull() ? TranslatedText::GetMoneyBoxFullShortText()
                                                : std::to_string(StoredKeys::MoneyBoxCoins()));
}

// ---- buttons

void LevelScene::OnUserProfilePressed() { OpenDetached(this, screens::kUserProfilePopup); }
void LevelScene::OnBonusRushPanelTap() { OpenDetached(this, screens::kBonusRushRewardsPopup); }
void LevelScene::OnStarsLeagueButtonTouched() { ShowStarsLeaguePopup().Forget(); }
void LevelScene::OnSalesButtonPressed() { OpenSalesPopup().Forget(); }
void LevelScene::OnSpinWheelButtonPressed() { SpinWheelPopup::Open(this).Forget(); }
void LevelScene::OpenMoneyBoxPopup() { OpenMoneyBoxPopupAsync().Forget(); }
void LevelScene::OpenSettings() { OpenDetached(this, screens::kSettingsPopup); }
void LevelScene::OnSeasonPassButtonPressed() { OpenDetached(this, screens::kSeasonPassPopup); }

void LevelScene::OnCoinsButtonPressed() {
  // Set before the shop opens, so that the location is already in place for a purchase made there.
  LumoraAnalytics::SetPurchaseLocation(LumoraAnalytics::TCMenu);
  OpenDetached(this, screens::kShopPopup);
}

void LevelScene::OnOfferButtonPressed() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  if (!m) return;
  // The first offer that is available wins; if an offer ran out while its button was still on the
  // screen, the press opens the next one in line or nothing.
  if (m->IsInitOfferAvailable())
    OpenDetached(this, screens::kInitOfferPopup);
  else if (m->IsAdvancedInitOfferAvailable())
    OpenDetached(this, screens::kAdvancedOfferPopup);
  else if (m->IsWinterOfferAvailable())
    OpenDetached(this, screens::kWinterOfferPopup);
  else if (m->IsSpringOfferAvailable())
    OpenDetached(this, screens::kSpringOfferPopup);
}

eng::Task<void> LevelScene::OpenMoneyBoxPopupAsync() {
  eng::Ref<LevelScene> self(this);
  MoneyboxPopup* popup = nullptr;
  // A failure ends here as a warning and the caller gets no result, which is why MoneyboxAutoOpen
  // tests for the template itself before it calls this.
  try {
    popup = co_await OpenPopupAsync<MoneyboxPopup>(screens::kMoneyboxPopup, true);
  } catch (const std::exception& e) {
    eng::log::Warn("the money box did not open: {}", e.what());
    co_return;
  }
  if (!popup) co_return;
  popup->SetScreenContext(LumoraAnalytics::TCCoinBoxMenu);
  co_await popup->ExecuteDialog();
}

eng::Task<void> LevelScene::OpenSalesPopup() { co_await screens::OpenAndWait(this, screens::kSalesPopup); }
eng::Task<void> LevelScene::ShowStarsLeaguePopup() { co_await screens::OpenAndWait(this, screens::kStarsLeaguePopup); }

// ---- scrolling

void LevelScene::OnScrollViewPositionChanged(eng::Vec2 vec) {
  // The distance is measured from the last position acted on, not from the last event, so slow
  // scrolling adds up: with a threshold of 0.02, a first move of 0.015 is ignored and a second one
  // in the same direction makes 0.03 and passes.
  if ((vec - lastUpdatedPosition).Length() > magnitudeMinForLevelScroll) {
    // Releases ScrollToCurrentLevelAsync, which waits on this flag.
    scrollInProgress = false;
    if (_onScrollViewPositionChanged) _onScrollViewPositionChanged();
    lastUpdatedPosition = vec;
  }
}

void LevelScene::ScrollToCurrentLevel() {
  int target = 0;
  // The level played last is preferred, so the player returns to where they left the map; without
  // one the next level is used, and a stored 0 becomes level 1.
  if (StoredKeys::HasLastPlayedLevel()) {
    target = StoredKeys::LastPlayedLevel();
  } else {
    target = StoredKeys::StoredNextLevel();
    if (target == 0) target = 1;
  }
  ScrollToLevel(target);
}

void LevelScene::ScrollToLevel(int targetLevel) {
  if (!scrollView) return;
  eng::GameObject* chosen = nullptr;
  eng::GameObject* last = nullptr;
  for (const auto& child : scrollView->children()) {
    if (!child->activeSelf()) continue;
    auto* button = child->GetComponent<LevelButton>();
    if (!button) continue;
    // Remembers the last active button as the fallback: a target of 101 on a map of 100 levels
    // scrolls to level 100. The path dots are children too, but carry no LevelButton and are
    // skipped.
    last = child.get();
    if (!chosen && button->numLevel == targetLevel) chosen = child.get();
  }
  if (!chosen) chosen = last;
  if (!chosen) {
    eng::log::Error("the level map has no level buttons to scroll to");
    return;
  }
  // The positions read below are only current after the layout has been updated.
  eng::Canvas::ForceUpdateCanvases();
  eng::RectTransform* content = eng::RectTransform::Of(scrollView.get());
  const float x = content->anchoredPosition().x;
  // The button's height under the content's origin, in the list's own units.
  eng::RectTransform::Of(chosen)->SyncFromRoot();
  const float yc = 0;
  const float yb = chosen->transform()->localPosition().y;
  // Moves the content up by as much as the button lies below its upper edge, less kScrollOffset.
  // In a list of 10 levels, 3310 high, level 1 lies at 360 - 3310 = -2950, so the content goes to
  // 2950 - kScrollOffset.
  content->SetAnchoredPosition({x, yc - yb - kScrollOffset});
  if (scrollRect) {
    // Leftover momentum would carry the list away from the target, and the clamp brings it back
    // within its limits where the level is near either end.
    scrollRect->StopMovement();
    scrollRect->Clamp();
  }
  // Called directly, without the threshold of OnScrollViewPositionChanged, so the buttons are
  // culled even after a jump too short to count as movement.
  if (_onScrollViewPositionChanged) _onScrollViewPositionChanged();
}

eng::Task<void> LevelScene::ScrollToCurrentLevelAsync() {
  // Raised before the scroll: a movement reported while scrolling lowers it again, and raising it
  // afterwards would lose that signal.
  scrollInProgress = true;
  ScrollToCurrentLevel();
  eng::Ref<LevelScene> self(this);
  // Also true once the map has gone, so self is not read after its end.
  auto done = [self] { return !self || !self->scrollInProgress; };
  co_await eng::WaitUntil(done, DestroyToken());
}

eng::Task<void> LevelScene::StartFirstLevel() {
  LevelButton* first = nullptr;
  if (scrollView)
    for (const auto& child : scrollView->children())
      if (auto* button = child->GetComponent<LevelButton>(); button && button->numLevel == 1) {
        first = button;
        break;
      }
  // Unlike ScrollToLevel there is no fallback to another button: without level 1 nothing is
  // started.
  if (!first) {
    eng::log::Error("the level map has no button of level 1");
    co_return;
  }
  co_await first->StartLevel(true);
}

// ---------------------------------------------------------------- registration

void LeaveRunningLevel() {
  // TryGet allows this to be called when no engine exists, where Engine::Get could not be relied
  // on.
  if (eng::Engine::TryGet())
    if (GameScene* scene = FindGameScene()) scene->LeaveLevel();
}

void RegisterLevelScene(LevelSceneStartup startup) {
  // Stored first, because the scene's builder and the map's Start read it later.
  g_startup = startup;
  const BoardPresentation presentation = startup.presentation;
  eng::Engine& e = eng::Engine::Get();
  // The animations, HUD templates and popups are registered ahead of the scene, which looks
  // templates up by name when it is built and run.
  RegisterFrameworkAnimations();
  RegisterHudTemplates();
  RegisterBoardPopups();
  RegisterLevelPopups();
  // The presentation is captured by value, so boards made from this template keep the choice given
  // in this call.
  e.templates().Register("CoreGameplay",
                         [presentation](eng::GameObject* parent) { return BuildCoreGameplay(parent, presentation); });
  e.scenes().Register("LevelScene", BuildLevelScene);
}
