#pragma once
// The level scene's tutorial manager: owns the display the level tutorials share (the cover that
// dims the board, three text labels, the pointing hand), holds the tutorials in priority order and
// runs the first one due at a level start. A run ends with the level: leaving, restarting or
// finishing it cancels the run and the level start that awaits it; a run whose step fails (a cell
// without a piece, no booster button) is cleaned up, logged, and the level goes on.

#include <memory>
#include <string>
#include <vector>

#include "board/api/TutorialsApi.h"
#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"

class GameBoard;
class GameUi;
class TutorialBase;
class LevelTutorial;
class BuyBoosterButton;

class TutorialManager : public eng::Component, public ITutorials {
 public:
  // The template of the level scene's tutorial manager and its display.
  static constexpr const char* kTemplate = "TutorialManager";
  // The data of the level tutorials: key, level and texts by tutorial name.
  static constexpr const char* kDataResource = "tutorials";
  // The cover's sorting order: the base order of every spotlight.
  static constexpr int kCoverOrder = 10;

  std::vector<eng::Ref<TutorialBase>> Tutorials;
  eng::Ref<eng::GameObject> GameFieldCover;
  eng::Ref<GameBoard> Board;
  eng::Ref<::GameUi> GameUi;
  eng::Ref<eng::GameObject> TextTop;
  eng::Ref<eng::GameObject> MiddleBottom;
  eng::Ref<eng::GameObject> MiddleCenter;
  eng::Ref<eng::GameObject> Handle;

  eng::Task<void> StartTutorials() override;
  bool NextLevelHasTutorial() const override;
  bool ShouldShowRewardedAdTutorial() const override;

  // Cancelled when the running tutorial's level ends, is left or restarts.
  eng::CancellationToken RunToken() const { return run_ ? run_->Token() : eng::CancellationToken{}; }
  // The tutorial being run, or null.
  TutorialBase* running() const { return running_.get(); }
  // The level tutorial of that name, or null.
  LevelTutorial* Find(const std::string& name) const;

  // Reads the tutorials' data resource onto the tutorials of this manager; entries it lacks leave
  // a tutorial without a level (never due). Bad data is logged.
  void LoadData();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The ColorBomb booster's button, which the booster bar never shows: kept by the tutorial manager
  // beside the bar's buttons on the ColorBomb tutorial's level only.
  void KeepColorBombButton();
  // Everything a run may have left on screen, put back; the board's tutorial mode off.
  void EndRun(TutorialBase* tutorial);

  std::unique_ptr<eng::CancellationTokenSource> run_;
  eng::Ref<TutorialBase> running_;
  eng::Ref<BuyBoosterButton> colorBombButton_;
  int runNumber_ = 0;
};

// Registers kTemplate, which the level scene instantiates under its board state, and the art of
// the tutorials' display.
void RegisterTutorialTemplates();
