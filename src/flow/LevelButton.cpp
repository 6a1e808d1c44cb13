/*
 * Draws one map level as current, played or locked and starts it when pressed. Create builds the
 * widgets and sets the sprite names, Start paints the look from the stored next level, and
 * UpdateState repaints it for a given one. A press runs the coroutine StartLevelAsync, which
 * checks the lock and the level file before it opens the popup or the board. The lock is no
 * separate flag: ShowsLocked reads it from the picture that UpdateState chose, so changing the
 * picture changes what a press does.
 */
#include "flow/LevelButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "framework/AnimatedButton.h"
#include "framework/FileUtils.h"
#include "framework/StateManager.h"
#include "framework/UiBuilder.h"
#include "flow/LevelScene.h"
#include "flow/MapArt.h"
#include "game/AlertPopup.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"
#include "board/model/Level.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Show(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// Clears the button's busy mark however the press ends.
struct ActionGuard {
  // A Ref, because the button may be destroyed while the coroutine waits on a popup; the
  // destructor then leaves it alone.
  eng::Ref<LevelButton> button;
  ~ActionGuard() {
    if (button) button->actionStarted = false;
  }
};

}  // namespace

void LevelButton::Start() { UpdateState(StoredKeys::StoredNextLevel()); }

bool LevelButton::ShowsLocked() const {
  // Compares the picture now shown with the locked one. A button without an image or a sprite
  // counts as not locked.
  return buttonImage && buttonImage->sprite() && buttonImage->sprite() == eng::Sprites::Find(lockedButtonSprite);
}

void LevelButton::SetTextState(bool enabled) {
  // The numbers and stars are children of the picture and vanish with it; the shine and the chest
  // hang on the root and stay as they are.
  if (buttonImage) buttonImage->gameObject()->SetActive(enabled);
}

void LevelButton::UpdateState(int nextLevel) {
  const std::string number = std::to_string(numLevel);
  if (numLevelTextBlue) numLevelTextBlue->SetText(number);
  if (numLevelTextPink) numLevelTextPink->SetText(number);
  // Before the first run is stored the next level is 0; counting it as 1 makes level 1 current
  // instead of leaving every button locked.
  const int n = nextLevel == 0 ? 1 : nextLevel;
  eng::Image* stars[3] = {star1.get(), star2.get(), star3.get()};
  if (numLevel == n) {
    if (buttonImage) buttonImage->SetSprite(currentButtonSprite);
    for (eng::Image* s : stars) Show(s, false);
    Show(shineAnimation, true);
  } else if (numLevel < n) {
    Show(shineAnimation, false);
    if (buttonImage) buttonImage->SetSprite(playedButtonSprite);
    Show(numLevelTextBlue.get(), false);
    Show(numLevelTextPink.get(), true);
    for (eng::Image* s : stars) Show(s, true);
    for (eng::Image* s : stars)
      if (s) s->SetSprite(greyStarSprite);
    // The stars were all greyed just above, so 2 earned stars give two yellow and one grey. A
    // value outside 1 to 3 leaves all three grey.
    const int earned = StoredKeys::LevelStars(numLevel);
    if (earned >= 1 && earned <= 3)
      for (int i = 0; i < earned; ++i)
        if (stars[i]) stars[i]->SetSprite(yellowStarSprite);
  } else {
    Show(shineAnimation, false);
    if (buttonImage) buttonImage->SetSprite(lockedButtonSprite);
    Show(numLevelTextBlue.get(), true);
    Show(numLevelTextPink.get(), false);
    for (eng::Image* s : stars) Show(s, false);
  }
  bool chest = false;
  if (const GameConfiguration* config = ZiraziRoravManager::Configuration())
    for (const LevelReward& reward : config->levelRewards)
      if (reward.level == numLevel && numLevel >= nextLevel) chest = true;
  Show(RewardIcon, chest);
}

void LevelButton::OnButtonPressed() {
  if (actionStarted) return;
  // Set before the coroutine starts, and cleared by ActionGuard when it ends, so quick repeated
  // taps open one popup.
  actionStarted = true;
  StartLevel(false).Forget();
}

// Passes a Ref into a static coroutine, so the code after a wait does not lean on a bare this
// pointer.
eng::Task<void> LevelButton::StartLevel(bool autoStart) { return StartLevelAsync(eng::Ref<LevelButton>(this), autoStart); }

eng::Task<void> LevelButton::StartLevelAsync(eng::Ref<LevelButton> self, bool autoStart) {
  // Comes before the first check, so that the early return of a locked button also clears the busy
  // mark.
  ActionGuard guard{self};
  if (!self || self->ShowsLocked()) co_return;
  const int level = self->numLevel;
  StoredKeys::SetLastPlayedLevel(level);
  StoredKeys::Save();
  LevelScene* scene = eng::Engine::Get().scenes().FindObjectOfType<LevelScene>(true);
  if (!scene) {
    eng::log::Warn("level {}: no level map to start it from", level);
    co_return;
  }
  eng::Ref<LevelScene> sceneRef(scene);
  // Checked before the level is selected, so a missing file ends in the alert and leaves the
  // manager's selection unchanged.
  if (!FileUtils::FileExists(Level::ResourceName(level))) {
    eng::log::Warn("level {}: its file is missing", level);
    co_await AlertPopup::Show(scene, "", kMissingLevelText);
    co_return;
  }
  // Must come before the popup or the board opens: neither call below is given the level number.
  if (ZiraziRoravManager* manager = ZiraziRoravManager::instance.get()) manager->SetLastSelectedLevel(level);
  if (autoStart) {
    if (StateManager* states = StateManager::Instance.get()) co_await states->ChangeState("gameplay");
  } else {
    co_await screens::OpenAndWait(scene, screens::kLevelStartPopup);
  }
}

LevelButton* LevelButton::Create(eng::GameObject* parent) {
  map_art::Register();
  meta_art::Register();
  eng::BuildScope scope;  // the fields are set before the button wakes
  eng::GameObject* root = ui::Element("LevelButton", parent, {220, 220});
  auto* button = root->AddComponent<LevelButton>();
  button->currentButtonSprite = map_art::kCurrent;
  button->playedButtonSprite = map_art::kPlayed;
  button->lockedButtonSprite = map_art::kLocked;
  button->yellowStarSprite = "UI/StarOn";
  button->greyStarSprite = "UI/StarOff";
  eng::Image* shine = ui::Image("Shine", root, map_art::kShine, {300, 300});
  shine->raycastTarget = false;
  button->shineAnimation = shine->gameObject();
  // Starts with the locked picture, which Start replaces by the look that fits the stored
  // progress.
  AnimatedButton* press = ui::Button("Button", root, "", {190, 190}, {},
                                     economy_ui::Call<LevelButton>(button, &LevelButton::OnButtonPressed), map_art::kLocked);
  button->buttonImage = press->gameObject()->GetComponent<eng::Image>();
  eng::GameObject* face = press->gameObject();
  button->numLevelTextBlue = ui::Text("NumberBlue", face, "1", 72, {180, 100}, {0, 4}, eng::Color::Rgb(40, 50, 100), true);
  button->numLevelTextPink = ui::Text("NumberPink", face, "1", 72, {180, 100}, {0, 4}, eng::Color::White(), true);
  button->numLevelTextPink->shadowOffset = {0, -4};
  // Both numbers lie on the same spot, so one has to be hidden; UpdateState swaps them for played
  // and locked levels.
  button->numLevelTextBlue->gameObject()->SetActive(false);
  const eng::Vec2 starAt[3] = {{-58, -92}, {0, -106}, {58, -92}};
  // Pointers to the three fields let the loop fill star1 to star3 from left to right, the order in
  // which UpdateState colours them.
  eng::Ref<eng::Image>* stars[3] = {&button->star1, &button->star2, &button->star3};
  for (int i = 0; i < 3; ++i) {
    eng::Image* star = ui::Image("Star" + std::to_string(i + 1), face, "UI/StarOff", {64, 64}, starAt[i]);
    star->raycastTarget = false;
    *stars[i] = star;
  }
  eng::Image* chest = ui::Image("RewardIcon", root, meta_art::kChest, {100, 100}, {86, 78});
  chest->raycastTarget = false;
  button->RewardIcon = chest->gameObject();
  return button;
}
