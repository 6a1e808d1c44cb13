/*
 * Plays a tutorial as a stack of awaited steps. Run refills the stack from Steps(), and Process
 * pops and awaits one step at a time while the board is in tutorial mode. IsActive and
 * SetCompleted meet in one stored preference key, and the text methods reach the manager's labels
 * through TextLabel.
 */
#include "tutorials/TutorialBase.h"

#include "board/api/GameManagerApi.h"
#include "board/turn/GameBoard.h"
#include "engine/core/GameObject.h"
#include "engine/services/SystemLanguage.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "tutorials/TutorialManager.h"

bool TutorialBase::IsActive() const {
  const IGameManager* gm = IGameManager::Get();
  if (!gm || gm->lastSelectedLevel() != TutorialLevel) return false;
  return !eng::Prefs().HasKey(kKeyPrefix + TutorialKey);
}

eng::Task<void> TutorialBase::Run(TutorialManager& manager) {
  // Drops steps left over from a run that was cut short, so a new run starts at its first step.
  StepsStack = {};
  std::vector<TutorialStep> steps = Steps();
  // Pushed last to first, because the stack pops the latest entry: steps A, B, C go in as C, B, A
  // and come out as A, B, C.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) StepsStack.push(std::move(*it));
  co_await Process(manager);
}

bool TutorialBase::GetNextStep(TutorialStep& out) {
  if (StepsStack.empty()) return false;
  out = std::move(StepsStack.top());
  StepsStack.pop();
  return true;
}

eng::Task<void> TutorialBase::Process(TutorialManager& manager) {
  if (GameBoard* board = manager.Board.get()) board->SetTutorialMode(true);
  TutorialStep step;
  while (GetNextStep(step)) {
    if (step.Run) co_await step.Run(manager);
  }
  // Reached only when no step threw. After an exception TutorialManager::EndRun switches the mode
  // off instead.
  if (GameBoard* board = manager.Board.get()) board->SetTutorialMode(false);
}

void TutorialBase::SetCompleted() { eng::Prefs().SetString(kKeyPrefix + TutorialKey, "completed"); }

eng::GameObject* TutorialBase::TextLabel(TutorialManager& manager, TextPosition position) const {
  // The order must follow the values of TextPosition, which index this array.
  const std::array<eng::GameObject*, 3> labels{manager.TextTop.get(), manager.MiddleBottom.get(),
                                               manager.MiddleCenter.get()};
  return labels[static_cast<size_t>(position)];
}

void TutorialBase::SetText(TutorialManager& manager, TextPosition position, const std::string& text) {
  eng::GameObject* label = TextLabel(manager, position);
  if (!label) return;
  label->SetActive(true);
  const std::vector<eng::Text*> texts = label->GetComponentsInChildren<eng::Text>(true);
  if (!texts.empty()) texts.front()->SetText(text);
}

void TutorialBase::DisableText(TutorialManager& manager, TextPosition position) {
  if (eng::GameObject* label = TextLabel(manager, position)) label->SetActive(false);
}

int TutorialBase::GetLanguage() {
  switch (eng::SystemLanguage()) {
    case eng::Language::Russian: return 1;
    case eng::Language::Spanish: return 2;
    case eng::Language::French: return 3;
    case eng::Language::German: return 4;
    default: return 0;
  }
}
