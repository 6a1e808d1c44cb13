#pragma once
// Runs the level tutorials at the levels set for them. No tutorial is built yet, so none is ever
// due and a level starts at once.

#include "board/api/TutorialsApi.h"
#include "engine/core/Component.h"

class TutorialManager : public eng::Component, public ITutorials {
 public:
  // The template of the level scene's tutorial manager: an object carrying the component.
  static constexpr const char* kTemplate = "TutorialManager";

  eng::Task<void> StartTutorials() override { co_return; }

 protected:
  void Awake() override { ITutorials::Register(this); }
  void OnDestroy() override { ITutorials::Unregister(this); }
};

// Registers kTemplate, which the level scene instantiates under its board state.
void RegisterTutorialTemplates();
