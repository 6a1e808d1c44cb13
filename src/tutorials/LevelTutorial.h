#pragma once
// The level tutorials: one component class that runs a table of step descriptions (cells, renderer
// sets, labels, waits, completion points) with the shared step operations of the framework. Each
// tutorial of the game is an instance named after its kind, built from its table and its data
// (key, level and texts).

#include <optional>
#include <string>
#include <vector>

#include "board/model/Enums.h"
#include "engine/core/Object.h"
#include "tutorials/TutorialBase.h"

class BuyBoosterButton;
namespace eng {
class Canvas;
class GraphicRaycaster;
class SpriteRenderer;
}  // namespace eng

struct TutorialCell {
  int x = 0, y = 0;
  bool operator==(const TutorialCell&) const = default;
};

// Which sprite renderers of an object a spotlight or a restore changes.
enum class RendererSet {
  All,    // the object's and its active descendants'
  Own,    // the object's own
  First,  // the first one on the object
};

struct TutorialStepSpec {
  enum class Kind {
    Info,           // spotlight, text, fixed wait, restore
    MoveDemo,       // spotlight and mark, text, hand swipes until a swap (or a time limit)
    GoalPanel,      // the goal panel over the cover, text, fixed wait
    Pause,          // the board dimmed for 0.2 s
    BoosterButton,  // the booster's button lifted, the hand at it until booster mode starts
    BoosterTarget,  // the hand at the target cell until booster mode ends
    InfoThenSetUp,  // an info wait, then a demonstration's spotlight and text, kept for the next step
    SwipeOnly,      // swipes over what the previous step set up until a swap, then restores it
  };
  // How a cell is spotlighted.
  enum class Spot {
    Piece,        // the piece, its orders set to a + pieceOrder
    LinkedBlock,  // the 2x2 block's parent object linked from the piece at the cell
    Relative,     // the linked block, each order raised by a + 1 and lowered again
    WithElement,  // the piece at a + pieceOrder and its floor element at a + elementOrder
  };

  Kind kind = Kind::Info;
  std::vector<TutorialCell> cells;     // spotlighted, in order
  std::vector<TutorialCell> marked;    // those that get "SuggestedMatch"
  std::vector<TutorialCell> setUp;     // InfoThenSetUp: the demonstration's cells, in order
  RendererSet raise = RendererSet::All;
  RendererSet restore = RendererSet::All;
  Spot spot = Spot::Piece;
  int pieceOrder = 1, elementOrder = 2;      // above the cover's order a
  int pieceRestore = 0, elementRestore = 1;  // absolute orders after the step
  TutorialCell from, to;                     // the swipe, from A to B
  bool offsetPoints = false;                 // swipe with the fingertip on the pieces: unturned, between
                                             // (x + 1, y, 0) of their positions
  std::optional<float> handRotation;         // a fixed hand rotation in the swipes
  TutorialBase::TextPosition label = TutorialBase::TextPosition::Top;
  int text = 0;                              // index of the tutorial's text (Step1Text = 0)
  int secondText = 1;                        // InfoThenSetUp: the text of the set-up
  double seconds = 0;                        // fixed wait
  double timeLimit = -1;                     // a move demonstration's limit; < 0 none
  bool reset = false;                        // the restore sends "Reset"
  bool removeSubscription = false;           // the swap handler is unsubscribed at the end
  bool subscribe = true;                     // a move demonstration subscribes its handler
  bool goalCleanup = true;
  bool hideHand = true;
  bool stores = false;                       // SetCompleted at the end
  bool keepCover = false;                    // info step whose end only restores orders
  int flag = 0;                              // the swap flag: 0 OnTurn, 1 OnSecondTurn
  BoosterType booster = BoosterType::Lollipop;
  TutorialCell target;                       // booster-target step
  bool topUpOnce = false;                    // booster-button step: the top-up is given once
};

class LevelTutorial : public TutorialBase {
 public:
  std::string Name;  // the tutorial's kind, e.g. "StartTutorial"
  std::vector<TutorialStepSpec> Table;
  std::vector<TutorialText> Texts;  // Step1Text, Step2Text, Step3Text

  // State the steps keep between steps and runs (as long as the level scene lives).
  std::vector<eng::Ref<eng::GameObject>> gems;
  std::vector<eng::Ref<eng::GameObject>> elements;
  bool swapFlags[2] = {false, false};
  float stepStartTime = 0;
  eng::Ref<BuyBoosterButton> button;
  eng::Ref<eng::Canvas> buttonCanvas;
  eng::Ref<eng::GraphicRaycaster> graphicRaycaster;
  float originalRotation = 0;

  std::vector<TutorialStep> Steps() override;

  // The swap handlers of the board's turn event.
  void OnTurn() { swapFlags[0] = true; }
  void OnSecondTurn() { swapFlags[1] = true; }
  // Subscribed handlers (flag, listener id).
  const std::vector<std::pair<int, int>>& subscriptions() const { return subscriptions_; }

  // A run that ended early: every raised order back as it was before the run, lists emptied,
  // added canvases removed, handlers unsubscribed.
  void CleanUpAfterFailure(TutorialManager& manager);

  // The text at `index` in the device language ("" when the data has none).
  std::string TextFor(int index) const;

 private:
  eng::Task<void> RunStep(TutorialManager& manager, TutorialStepSpec spec);
  eng::Task<void> InfoStep(TutorialManager& m, const TutorialStepSpec& s);
  eng::Task<void> MoveDemoStep(TutorialManager& m, const TutorialStepSpec& s);
  eng::Task<void> GoalPanelStep(TutorialManager& m, const TutorialStepSpec& s);
  eng::Task<void> PauseStep(TutorialManager& m);
  eng::Task<void> BoosterButtonStep(TutorialManager& m, const TutorialStepSpec& s);
  eng::Task<void> BoosterTargetStep(TutorialManager& m, const TutorialStepSpec& s);
  eng::Task<void> InfoThenSetUpStep(TutorialManager& m, const TutorialStepSpec& s);
  eng::Task<void> SwipeOnlyStep(TutorialManager& m, const TutorialStepSpec& s);

  // Shared operations.
  eng::GameObject* PieceAt(TutorialManager& m, TutorialCell c) const;  // throws when the cell is empty
  void SpotlightCells(TutorialManager& m, const TutorialStepSpec& s, const std::vector<TutorialCell>& cells,
                      const std::vector<TutorialCell>& marked, int a);
  void Raise(eng::GameObject* go, RendererSet set, int order, bool relative, bool toCoverLayer);
  void Restore(const TutorialStepSpec& s, bool reset);
  eng::Task<void> SwipeCycle(TutorialManager& m, const TutorialStepSpec& s);
  void Subscribe(TutorialManager& m, int flag);
  void Unsubscribe(TutorialManager& m, int flag);
  void RemoveButtonLift();
  // A step that turned the hand to a fixed rotation gives it back the one it had, so the later
  // lessons' hands, which keep theirs, point as their tables say.
  void GiveTheHandItsRotationBack(TutorialManager& m);

  // Every renderer raised in this run with the order and layer it had, for a failed run's clean-up.
  struct Raised {
    eng::Ref<eng::SpriteRenderer> renderer;
    int order = 0;
    std::string layer;
  };
  std::vector<Raised> raised_;
  std::vector<std::pair<int, int>> subscriptions_;
  std::optional<float> rotationBefore_;
};

// The game's level tutorials in priority order, as tables without data (key, level, texts).
std::vector<std::pair<std::string, std::vector<TutorialStepSpec>>> LevelTutorialTables();
