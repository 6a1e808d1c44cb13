#pragma once
// A level tutorial: a scripted run of steps on top of the board at the start of the level it is
// set for. Its steps are read afresh for every run and taken from a stack in order; the tutorial
// manager runs at most one tutorial per level start.

#include <array>
#include <functional>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

class TutorialManager;

// One step of a tutorial: its body, bound to the tutorial, run with the manager.
struct TutorialStep {
  using RunTutorialStep = std::function<eng::Task<void>(TutorialManager&)>;
  RunTutorialStep Run;
};

// A text in the five languages, by the language index of GetLanguage.
using TutorialText = std::array<std::string, 5>;

class TutorialBase : public eng::Component {
 public:
  enum class TextPosition { Top = 0, MiddleBottom = 1, MiddleCenter = 2 };

  static constexpr const char* kKeyPrefix = "Tutorial_";

  std::string TutorialKey;
  int TutorialLevel = 0;
  std::stack<TutorialStep> StepsStack;

  // A new array of new steps at every read.
  virtual std::vector<TutorialStep> Steps() { return {}; }
  // Due now: no completion key stored (whatever its value) and its level is the selected one.
  bool IsActive() const;

  // Runs every step in order with the board in tutorial mode. A step that throws ends the run.
  eng::Task<void> Run(TutorialManager& manager);
  // Stores the completion key (saved with the store's next save).
  void SetCompleted();
  void SetText(TutorialManager& manager, TextPosition position, const std::string& text);
  void DisableText(TutorialManager& manager, TextPosition position);
  // Russian 1, Spanish 2, French 3, German 4, any other language 0.
  static int GetLanguage();

 private:
  eng::GameObject* TextLabel(TutorialManager& manager, TextPosition position) const;
  bool GetNextStep(TutorialStep& out);
  eng::Task<void> Process(TutorialManager& manager);
};
