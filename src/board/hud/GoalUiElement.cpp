/*
 * Shows one goal as an icon and a countdown, then as a tick. Fill picks the icon and target by the
 * goal's kind, and UpdateGoal compares the tally from CountOf with that target. Counted goals
 * finish when the tally reaches the target, while the two destroy-all goals finish on a flag in
 * the game state. Both ways end in SetCompletedTick, which swaps the count for the result picture.
 */
#include "board/hud/GoalUiElement.h"

#include <map>

#include "board/look/BoardArt.h"
#include "board/model/GameState.h"
#include "board/model/Goal.h"
#include "board/model/Level.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Art.h"
#include "framework/SoundManager.h"

namespace {

// A tally entry; 0 when the state has none (it was never reset), rather than failing the display.
template <class K>
int Entry(const std::map<K, int>& counts, K key) {
  auto it = counts.find(key);
  return it == counts.end() ? 0 : it->second;
}

void Show(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// Does nothing when the object has no animator, so a plainer widget still works.
void Trigger(eng::Component* c, const char* trigger) {
  if (!c) return;
  if (auto* animator = c->gameObject()->GetComponent<eng::Animator>()) animator->SetTrigger(trigger);
}

void PlaySound(const char* name) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

}  // namespace

void GoalUiElement::Awake() { Show(tickImage.get(), false); }

void GoalUiElement::SetIcon(const std::string& path) {
  RegisterBoardArt();
  if (eng::SpritePtr sprite = eng::Sprites::Load(path); sprite && image) image->SetSprite(std::move(sprite));
}

// Leaves currentAmount and isCompleted as they are, so it suits a newly made widget.
void GoalUiElement::Fill(Goal* goal, const Level& level) {
  currentGoal = goal;
  if (!goal) return;
  auto showTarget = [this](int target) {
    targetAmount = target;
    if (amountText) amountText->SetText(std::to_string(targetAmount));
  };
  switch (goal->kind()) {
    case GoalKind::CollectCandyGoal:
      // The path is built from the enum value's name, so renaming a value means renaming its
      // picture too.
      SetIcon("Game/" + eng::NameOf(goal->As<CollectCandyGoal>()->candyType));
      showTarget(goal->GetCount(level));
      break;
    case GoalKind::CollectElementGoal:
      SetIcon("Game/" + eng::NameOf(goal->As<CollectElementGoal>()->elementType));
      showTarget(goal->GetCount(level));
      break;
    case GoalKind::CollectSpecialBlockGoal:
      SetIcon("Game/" + eng::NameOf(goal->As<CollectSpecialBlockGoal>()->specialBlockType));
      showTarget(goal->GetCount(level));
      break;
    case GoalKind::CollectCollectableGoal:
      SetIcon("Game/" + eng::NameOf(goal->As<CollectCollectableGoal>()->collectableType));
      showTarget(goal->GetCount(level));
      break;
    case GoalKind::DestroyAllChocolateGoal:
      SetIcon("Game/Chocolate");
      // targetAmount stays as it was, 0 in a new widget. It then equals currentAmount, so
      // UpdateGoal never reaches the counting part and "All" stays until the flag is set.
      if (amountText) amountText->SetText("All");
      break;
    case GoalKind::DestroyAllPoisonedIceGoal:
      SetIcon("Game/PoisonedIce");
      if (amountText) amountText->SetText("All");
      break;
    case GoalKind::CollectCandyFromLampGoal:
      SetIcon("Game/CandyFromLamp");
      showTarget(goal->As<CollectCandyFromLampGoal>()->amount);
      break;
    case GoalKind::CollectScarabsGoal:
      SetIcon("Game/Scarab");
      showTarget(goal->As<CollectScarabsGoal>()->amount);
      break;
    case GoalKind::ReachScoreGoal:
      break;
  }
}

int GoalUiElement::GetGoalAmount(const GameState& gameState, SpecialBlockType specialBlockType) const {
  return Entry(gameState.collectedSpecialBlocks, specialBlockType);
}

// Needs a non-null currentGoal, which UpdateGoal checks before calling.
int GoalUiElement::CountOf(const GameState& state) const {
  switch (currentGoal->kind()) {
    case GoalKind::CollectCandyGoal:
      return Entry(state.collectedCandies, currentGoal->As<CollectCandyGoal>()->candyType);
    case GoalKind::CollectElementGoal:
      return Entry(state.collectedElements, currentGoal->As<CollectElementGoal>()->elementType);
    case GoalKind::CollectSpecialBlockGoal:
      return GetGoalAmount(state, currentGoal->As<CollectSpecialBlockGoal>()->specialBlockType);
    case GoalKind::CollectCollectableGoal:
      return Entry(state.collectedCollectables, currentGoal->As<CollectCollectableGoal>()->collectableType);
    case GoalKind::CollectCandyFromLampGoal:
      return state.collectedCandiesFromLamp;
    case GoalKind::CollectScarabsGoal:
      return state.collectedScarabs;
    default:
      return 0;
  }
}

void GoalUiElement::UpdateGoal(const GameState& state, bool forced) {
  if (!currentGoal) return;
  // `completed` is stored on the goal, which keeps later updates from repeating the tick and the
  // sound.
  if (auto* chocolate = currentGoal->As<DestroyAllChocolateGoal>();
      chocolate && state.destroyedAllChocolates && !chocolate->completed) {
    chocolate->completed = true;
    SetCompletedTick(true);
    PlaySound("ReachedGoal");
    return;
  }
  if (auto* ice = currentGoal->As<DestroyAllPoisonedIceGoal>(); ice && state.destroyedAllPoisonedIce && !ice->completed) {
    ice->completed = true;
    SetCompletedTick(true);
    PlaySound("ReachedGoal");
    return;
  }
  // A reached goal stops here even when forced. Once its target is raised the two differ again:
  // with target 10 reached at count 12, raising it to 15 and forcing shows 3 missing.
  if (currentAmount == targetAmount) return;

  const int count = CountOf(state);
  if (count == currentAmount && !forced) return;
  // Undoes SetCompletedTick, so the count is visible again before the new comparison.
  if (forced) {
    isCompleted = false;
    Show(amountText.get(), true);
    Show(tickImage.get(), false);
    Show(crossImage.get(), false);
  }
  currentAmount = count;
  if (count >= targetAmount) {
    // Capped so the number left cannot go below zero: target 10 and count 12 give 0, not -2. The
    // equality also stops further updates.
    currentAmount = targetAmount;
    SetCompletedTick(true);
    PlaySound("ReachedGoal");
  }
  if (amountText) {
    amountText->SetText(std::to_string(targetAmount - currentAmount));
    // SetCompletedTick has hidden the text when the goal was just reached, so the pulse plays only
    // for a count still in view.
    if (amountText->gameObject()->activeSelf()) Trigger(amountText.get(), "GoalAchieved");
  }
}

// False marks a failed goal: the count gives way to the cross. Neither branch hides the other
// picture.
void GoalUiElement::SetCompletedTick(bool completed) {
  isCompleted = completed;
  Show(amountText.get(), false);
  if (completed) {
    Show(tickImage.get(), true);
    Trigger(image.get(), "GoalAchieved");
    Trigger(tickImage.get(), "GoalAchieved");
  } else {
    Show(crossImage.get(), true);
  }
}

// Shares the goal pointer, so the copy must not be used after the level that owns the goal is
// gone.
void GoalUiElement::CopyFrom(const GoalUiElement& source) {
  currentGoal = source.currentGoal;
  targetAmount = source.targetAmount;
  currentAmount = source.currentAmount;
  if (image && source.image) image->SetSprite(source.image->sprite());
  if (amountText && source.amountText) amountText->SetText(source.amountText->text());
}
