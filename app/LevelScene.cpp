/*
 * Builds the objects of the level scene in code: sounds and music, the map screen, the settings
 * popup, a simple gameplay screen and the state manager that switches between the two screens.
 * RegisterLevelScene hands the build functions to the engine under names, and building waits until
 * the engine calls them. Names tie the parts together: the buttons pass "levels" and "gameplay" to
 * the state manager, and the settings button opens its popup by template path, so such a name has
 * to change in both places at once.
 */
#include "LevelScene.h"

#include "engine/audio/ClipCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AnimatedButton.h"
#include "framework/BackgroundMusic.h"
#include "framework/BaseScene.h"
#include "framework/FrameworkAnimations.h"
#include "framework/SoundManager.h"
#include "framework/SpriteSwapper.h"
#include "framework/StateManager.h"
#include "framework/UiBuilder.h"

namespace {

const eng::Color kTitle = eng::Color::Rgb(255, 236, 170);

// The map state's controller until the level map exists: a title, a play button and a settings
// popup.
class MapScene : public BaseScene {};

class SettingsPopup : public Popup {
 public:
  eng::Ref<SpriteSwapper> soundSwapper, musicSwapper;

  void OnBackgroundClick() override { Close(); }
  // Shows the stored values, not a state of its own: a switch looks on only when its setting is
  // exactly 1. The swappers are tested because BuildSettingsPopup assigns them after the component
  // is added.
  void Refresh() {
    if (soundSwapper) soundSwapper->SetEnabled(eng::Prefs().GetInt("sound_enabled") == 1);
    if (musicSwapper) musicSwapper->SetEnabled(eng::Prefs().GetInt("music_enabled") == 1);
  }

 protected:
  void Start() override { Refresh(); }
};

SpriteSwapper* Swapper(AnimatedButton* button, const char* on, const char* off) {
  auto* s = button->gameObject()->AddComponent<SpriteSwapper>();
  s->enabledSprite = eng::Sprites::Get(on);
  s->disabledSprite = eng::Sprites::Get(off);
  return s;
}

eng::GameObject* BuildSettingsPopup(eng::GameObject* parent) {
  eng::GameObject* root = ui::Element("SettingsPopup", parent, {860, 760});
  ui::Image("Background", root, "UI/Panel", {860, 760});
  ui::Text("Title", root, "Settings", 84, {760, 120}, {0, 250}, eng::Color::Rgb(90, 60, 140), true);
  root->AddComponent<eng::Animator>()->SetController("Popup");
  auto* popup = root->AddComponent<SettingsPopup>();
  // The button callbacks run long after this function has returned, so they capture a Ref and test
  // it before use.
  eng::Ref<SettingsPopup> ref(popup);
  AnimatedButton* sound = ui::Button("SoundButton", root, "", {200, 200}, {-150, 30}, [ref] {
    // Refresh comes last because it reads the settings back, and would otherwise show the state
    // from before the toggle. Without a sound manager nothing is toggled.
    if (SoundManager* sm = SoundManager::instance.get()) sm->ToggleSound();
    eng::Prefs().Save();
    if (ref) ref->Refresh();
  }, "UI/SoundOn");
  AnimatedButton* music = ui::Button("MusicButton", root, "", {200, 200}, {150, 30}, [ref] {
    if (SoundManager* sm = SoundManager::instance.get()) sm->ToggleMusic();
    eng::Prefs().Save();
    if (ref) ref->Refresh();
  }, "UI/MusicOn");
  popup->soundSwapper = Swapper(sound, "UI/SoundOn", "UI/SoundOff");
  popup->musicSwapper = Swapper(music, "UI/MusicOn", "UI/MusicOff");
  ui::Button("CloseButton", root, "OK", {420, 150}, {0, -240}, [ref] {
    if (ref) ref->Close();
  }, "UI/Button", eng::Color::Rgb(120, 220, 120));
  return root;
}

// The board state's root until the board exists: its camera, a checkerboard of gems and a way
// back to the map.
eng::GameObject* BuildCoreGameplay(eng::GameObject* parent) {
  eng::GameObject* root = eng::GameObject::Create("CoreGameplay", parent);
  eng::GameObject* camObject = eng::GameObject::Create("BoardCamera", root);
  camObject->transform()->SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<eng::Camera>();
  cam->orthographicSize = 8;
  cam->backgroundColor = eng::Color::Rgb(38, 28, 70);
  static const char* kGems[] = {"Gem/Blue", "Gem/Green", "Gem/Orange", "Gem/Purple", "Gem/Red", "Gem/Yellow"};
  eng::Random& rng = eng::Engine::Get().random();
  eng::GameObject* board = eng::GameObject::Create("Board", root);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      // Centres the 9 x 9 grid on the origin with row 0 at the top: cell (0, 0) lies at (-4, 4),
      // cell (4, 4) at (0, 0) and cell (8, 8) at (4, -4).
      const eng::Vec3 p{x - 4.f, 4.f - y, 0};
      eng::GameObject* cell = eng::GameObject::Create("Cell", board);
      cell->transform()->SetPosition(p);
      auto* bg = cell->AddComponent<eng::SpriteRenderer>();
      // An odd sum gives the light cell, so (0, 0) is dark and its neighbours (1, 0) and (0, 1)
      // are light.
      bg->SetSprite((x + y) % 2 ? "Board/CellLight" : "Board/CellDark");
      bg->SetSortingLayerName("Background");
      eng::GameObject* gem = eng::GameObject::Create("Gem", board);
      gem->transform()->SetPosition(p);
      auto* sr = gem->AddComponent<eng::SpriteRenderer>();
      // The bound has to match the number of names in kGems. One draw is made per cell, row by
      // row, from the engine's shared random source, so another loop order would lay out a given
      // seed differently.
      sr->SetSprite(kGems[rng.Range(0, 6)]);
      sr->SetSortingLayerName("Pieces");
    }
  eng::GameObject* canvas = ui::Canvas("GameUICanvas", root, 10);
  ui::Text("Title", canvas, "Gameplay", 90, {900, 140}, {0, 780}, kTitle, true)->shadowOffset = {0, -5};
  ui::Button("BackButton", canvas, "Back", {420, 150}, {0, -780}, [] {
    if (StateManager* sm = StateManager::Instance.get()) sm->ChangeState("levels").Forget();
  });
  return root;
}

void BuildLevelScene(eng::Scene&) {
  // Sound: the manager keeps the first copy across scene loads.
  eng::GameObject* soundObject = eng::GameObject::Create("SoundManager");
  auto* sound = soundObject->AddComponent<SoundManager>();
  // BackgroundMusic is kept out of the manager's list, as the music has an object of its own
  // below; a name without a clip is skipped.
  for (const auto& name : eng::AudioClipNames())
    if (name != "BackgroundMusic")
      if (auto clip = eng::FindAudioClip(name)) sound->sounds.push_back(clip);
  eng::GameObject::Create("BackgroundMusic")->AddComponent<BackgroundMusic>();

  // The map state.
  eng::GameObject* levels = eng::GameObject::Create("Levels");
  eng::GameObject* mapCamObject = eng::GameObject::Create("MapCamera", levels);
  mapCamObject->transform()->SetPosition({0, 0, -10});
  auto* mapCamera = mapCamObject->AddComponent<eng::Camera>();
  mapCamera->backgroundColor = eng::Color::Rgb(52, 34, 92);
  eng::GameObject* canvas = ui::Canvas("Canvas", levels);
  ui::Text("Title", canvas, "Gem Cascade", 130, {1000, 200}, {0, 560}, kTitle, true)->shadowOffset = {0, -6};
  ui::Text("Subtitle", canvas, "The level map opens here", 56, {1000, 100}, {0, 400}, eng::Color(1, 1, 1, 0.8f));
  ui::Image("Gem", canvas, "Gem/Purple", {320, 320}, {0, 80});
  auto* map = eng::GameObject::Create("MapScene")->AddComponent<MapScene>();
  map->canvas = canvas;
  eng::Ref<MapScene> mapRef(map);
  ui::Button("PlayButton", canvas, "Play", {520, 180}, {0, -300}, [] {
    if (StateManager* sm = StateManager::Instance.get()) sm->ChangeState("gameplay").Forget();
  }, "UI/Button", eng::Color::Rgb(120, 220, 120));
  ui::Button("SettingsButton", canvas, "Settings", {520, 160}, {0, -520}, [mapRef] {
    if (mapRef) mapRef->OpenPopupAsync<SettingsPopup>("Popups/SettingsPopup", true).Forget();
  });

  // The state switch and its temporary camera.
  eng::GameObject* temp = eng::GameObject::Create("TempCamera");
  temp->transform()->SetPosition({0, 0, -10});
  temp->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Black();
  // Starts inactive; the state manager gets hold of it through tempCamera below.
  temp->SetActive(false);
  auto* states = eng::GameObject::Create("StateManager")->AddComponent<StateManager>();
  states->tempCamera = temp;
  states->States.resize(2);
  states->States[0].name = "levels";
  states->States[0].root = levels;
  states->States[0].camera = mapCamera;
  // Only the name is set here; root and camera are left at their defaults, unlike those of the map
  // state.
  states->States[1].name = "gameplay";

  BuildLoadingCurtain();
}

}  // namespace

// Has to run before the engine is asked for "LevelScene" or either template, since it is what
// makes those names known.
void RegisterLevelScene() {
  eng::Engine& e = eng::Engine::Get();
  RegisterFrameworkAnimations();
  e.templates().Register("CoreGameplay", BuildCoreGameplay);
  e.templates().Register("Popups/SettingsPopup", BuildSettingsPopup);
  e.scenes().Register("LevelScene", BuildLevelScene);
}
