#include "flow/LevelScene.h"

#include "board/popups/BoardPopups.h"
#include "board/hud/BoosterBar.h"
#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/api/GameManagerApi.h"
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
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelPopups.h"
#include "framework/AnimatedButton.h"
#include "framework/FrameworkAnimations.h"
#include "framework/StateManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/StoredKeys.h"

namespace {

const eng::Color kTitle = eng::Color::Rgb(255, 236, 170);

LevelSceneStartup g_startup;

int NextLevel() { return StoredKeys::NextLevel(); }
// The level the map's Play opens: the next one, or the last one once every level is played.
int LevelToPlay() { return std::min(NextLevel(), std::max(1, g_startup.levelCount)); }

// The map state until the level map exists: the next level to play and a button to play it.
class MapScene : public BaseScene {
 public:
  eng::Ref<eng::Text> levelText;
  eng::Ref<eng::Text> noticeText;
  void Refresh() {
    const bool allPlayed = NextLevel() > g_startup.levelCount;
    if (levelText)
      levelText->SetText(allPlayed ? "All " + std::to_string(g_startup.levelCount) + " levels played!"
                                   : TranslatedText::GetLevelText() + " " + std::to_string(NextLevel()));
  }
  // A short word over the map, until the player plays again.
  void ShowNotice(const std::string& text) {
    if (noticeText) noticeText->SetText(text);
  }
};

// Opens the board on the selected level when the scene starts, as a first run of the game does.
class LevelSceneStart : public eng::Component {
 public:
  bool startLevel = true;

 protected:
  void Start() override {
    if (!startLevel) return;
    if (StateManager* states = StateManager::Instance.get()) states->ChangeState("gameplay").Forget();
  }
};

GameScene* FindGameScene() { return eng::Engine::Get().scenes().FindObjectOfType<GameScene>(true); }
MapScene* FindMapScene() { return eng::Engine::Get().scenes().FindObjectOfType<MapScene>(true); }

// Switches to the map once the running switch (the one into the level that failed) has ended.
eng::Task<void> SwitchToTheMap(eng::Ref<StateManager> states) {
  if (!states) co_return;
  const eng::CancellationToken token = states->DestroyToken();
  auto switched = [states] { return !states || !states->isSwitching(); };
  co_await eng::WaitUntil(switched, token);
  if (states) co_await states->ChangeState("levels");
}

// A level that cannot be set up (a broken file) sends the player back to the map with a word.
void ReturnToTheMap(const std::string& why) {
  eng::log::Warn("back to the level map: {}", why);
  if (MapScene* map = FindMapScene()) map->ShowNotice("That level could not be loaded.");
  SwitchToTheMap(eng::Ref<StateManager>(StateManager::Instance.get())).Forget();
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
  eng::Ref<GameScene> sceneRef(scene);
  scene->onLevelLoadFailed.AddListener([](std::string why) { ReturnToTheMap(why); });

  eng::GameObject* boardObject = eng::GameObject::Create("Board", root);
  TilePool* tiles = BuildTilePool(boardObject);
  FxPool* fx = BuildFxPool(boardObject);
  auto* board = boardObject->AddComponent<GameBoard>();
  board->SetMechanics(CreateBoardMechanics());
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
  overlay->transform()->SetAsFirstSibling();
  auto* overlayGroup = overlay->gameObject()->AddComponent<eng::CanvasGroup>();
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

  board->gameScene = scene;
  board->gameUi = hud.gameUi;
  board->tilePool = tiles;
  board->fxPool = fx;
  board->boardCenter = center->transform();
  board->mainCamera = camera;
  board->tapToSkipText = hud.tapToSkipText;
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

void BuildLevelScene(eng::Scene&) {
  // The map state.
  eng::GameObject* levels = eng::GameObject::Create("Levels");
  eng::GameObject* mapCamObject = eng::GameObject::Create("MapCamera", levels);
  mapCamObject->transform()->SetPosition({0, 0, -10});
  auto* mapCamera = mapCamObject->AddComponent<eng::Camera>();
  mapCamera->backgroundColor = eng::Color::Rgb(52, 34, 92);
  eng::GameObject* canvas = ui::Canvas("MapCanvas", levels);
  FitCanvasToScreen(canvas);
  ui::Text("Title", canvas, "Gem Cascade", 130, {1000, 200}, {0, 560}, kTitle, true)->shadowOffset = {0, -6};
  ui::Image("Gem", canvas, "Gem/Purple", {320, 320}, {0, 160});
  auto* map = eng::GameObject::Create("MapScene")->AddComponent<MapScene>();
  map->canvas = canvas;
  map->levelText = ui::Text("Level", canvas, "", 72, {1000, 120}, {0, -120}, eng::Color::White(), true);
  map->noticeText = ui::Text("Notice", canvas, "", 48, {1000, 100}, {0, -520}, kTitle, true);
  eng::Ref<MapScene> noticeRef(map);
  ui::Button("PlayButton", canvas, TranslatedText::GetPlayText(), {520, 180}, {0, -330}, [noticeRef] {
    if (noticeRef) noticeRef->ShowNotice("");
    if (IGameManager* gm = IGameManager::Get()) gm->SetLastSelectedLevel(LevelToPlay());
    if (StateManager* sm = StateManager::Instance.get()) sm->ChangeState("gameplay").Forget();
  }, "UI/Button", eng::Color::Rgb(120, 220, 120));
  // Straight into a level: the map stays hidden behind the closing curtain until it is entered.
  if (g_startup.openLevel) canvas->SetActive(false);
  eng::Ref<eng::GameObject> canvasRef(canvas);

  // The two states and the temporary camera of a switch.
  eng::GameObject* temp = eng::GameObject::Create("TempCamera");
  temp->transform()->SetPosition({0, 0, -10});
  temp->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Black();
  temp->SetActive(false);
  auto* states = eng::GameObject::Create("StateManager")->AddComponent<StateManager>();
  states->tempCamera = temp;
  states->States.resize(2);
  states->States[0].name = "levels";
  states->States[0].root = levels;
  states->States[0].camera = mapCamera;
  eng::Ref<MapScene> mapRef(map);
  states->States[0].onEnable.AddListener([mapRef, canvasRef] {
    if (canvasRef) canvasRef->SetActive(true);
    if (mapRef) mapRef->Refresh();
  });
  states->States[1].name = "gameplay";
  states->States[1].onEnable.AddListener([] {
    if (GameScene* scene = FindGameScene()) scene->StartCoreGameplay().Forget();
  });
  states->States[1].onDisable.AddListener([] {
    if (GameScene* scene = FindGameScene()) scene->LeaveLevel();
  });
  map->Refresh();

  BuildLoadingCurtain();
  eng::GameObject::Create("LevelSceneStart")->AddComponent<LevelSceneStart>()->startLevel = g_startup.openLevel;
}

}  // namespace

void LeaveRunningLevel() {
  if (eng::Engine::TryGet())
    if (GameScene* scene = FindGameScene()) scene->LeaveLevel();
}

void RegisterLevelScene(LevelSceneStartup startup) {
  g_startup = startup;
  const BoardPresentation presentation = startup.presentation;
  eng::Engine& e = eng::Engine::Get();
  RegisterFrameworkAnimations();
  RegisterHudTemplates();
  RegisterBoardPopups();
  RegisterLevelPopups();
  e.templates().Register("CoreGameplay",
                         [presentation](eng::GameObject* parent) { return BuildCoreGameplay(parent, presentation); });
  e.scenes().Register("LevelScene", BuildLevelScene);
}
