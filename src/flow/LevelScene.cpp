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
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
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
#include "tutorials/TutorialManager.h"

namespace {

const eng::Color kTitle = eng::Color::Rgb(255, 236, 170);

int NextLevel() { return StoredKeys::NextLevel(); }

// The map state until the level map exists: the next level to play and a button to play it.
class MapScene : public BaseScene {
 public:
  eng::Ref<eng::Text> levelText;
  void Refresh() {
    if (levelText) levelText->SetText(TranslatedText::GetLevelText() + " " + std::to_string(NextLevel()));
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

// The board state's root: the board camera, the board with its pools, the heads-up display, the
// popup canvas and the in-level scene that runs them.
eng::GameObject* BuildCoreGameplay(eng::GameObject* parent) {
  eng::GameObject* root = eng::GameObject::Create("CoreGameplay", parent);
  eng::GameObject* camObject = eng::GameObject::Create("BoardCamera", root);
  camObject->transform()->SetPosition({0, 0, -10});
  auto* camera = camObject->AddComponent<eng::Camera>();
  camera->backgroundColor = eng::Color::Rgb(38, 28, 70);

  auto* scene = root->AddComponent<GameScene>();
  eng::Ref<GameScene> sceneRef(scene);

  eng::GameObject* boardObject = eng::GameObject::Create("Board", root);
  TilePool* tiles = BuildTilePool(boardObject);
  FxPool* fx = BuildFxPool(boardObject);
  auto* board = boardObject->AddComponent<GameBoard>();
  eng::GameObject* center = eng::GameObject::Create("BoardCenter", root);
  // Room for the top bar above the board and the booster bar below it.
  center->transform()->SetPosition({0, -0.4f, 0});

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
  eng::Text* overlayText = ui::Text("BoosterText", hud.canvas, "", 64, {1000, 120}, {0, -520}, eng::Color::White(), true);
  auto* textGroup = overlayText->gameObject()->AddComponent<eng::CanvasGroup>();
  textGroup->alpha = 0;
  textGroup->blocksRaycasts = false;

  eng::GameObject* popupCanvas = ui::Canvas("Canvas", root, 20);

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
  root->AddComponent<TutorialManager>();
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
  ui::Text("Title", canvas, "Gem Cascade", 130, {1000, 200}, {0, 560}, kTitle, true)->shadowOffset = {0, -6};
  ui::Image("Gem", canvas, "Gem/Purple", {320, 320}, {0, 160});
  auto* map = eng::GameObject::Create("MapScene")->AddComponent<MapScene>();
  map->canvas = canvas;
  map->levelText = ui::Text("Level", canvas, "", 80, {900, 120}, {0, -120}, eng::Color::White(), true);
  ui::Button("PlayButton", canvas, TranslatedText::GetPlayText(), {520, 180}, {0, -330}, [] {
    if (IGameManager* gm = IGameManager::Get()) gm->SetLastSelectedLevel(NextLevel());
    if (StateManager* sm = StateManager::Instance.get()) sm->ChangeState("gameplay").Forget();
  }, "UI/Button", eng::Color::Rgb(120, 220, 120));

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
  states->States[0].onEnable.AddListener([mapRef] {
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
  eng::GameObject::Create("LevelSceneStart")->AddComponent<LevelSceneStart>();
}

}  // namespace

void RegisterLevelScene() {
  eng::Engine& e = eng::Engine::Get();
  RegisterFrameworkAnimations();
  RegisterHudTemplates();
  RegisterBoardPopups();
  RegisterLevelPopups();
  e.templates().Register("CoreGameplay", BuildCoreGameplay);
  e.scenes().Register("LevelScene", BuildLevelScene);
}
