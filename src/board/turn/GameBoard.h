#pragma once
// The board of the in-level scene: the grid of pieces of the running level, the floor elements,
// the cell positions, the possible moves, the per-level counters and the fixed list of 43 level
// mechanics through which obstacles, collectables and generators plug into the turn.
//
// Cells are (x, y), x the column from the left, y the row from the top; the index of a cell in
// `tiles`, `tileElements`, `tilePositions` and the level's cell list is x + y * width. The cells
// change only through `cells` (BoardCells), which keeps every piece's own x and y on its cell.
//
// The board holds the rules. What a turn shows (tweens, sounds, effects, the heads-up display) is
// its presenter's, and the rules wait only through the presenter's pace; what the scene must hear
// (a move, a turn's end, the bonus's end) goes to the scene as the board's listener.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "board/api/BoardPresenter.h"
#include "board/api/GameMechanicList.h"
#include "board/model/Enums.h"
#include "board/model/GameConfiguration.h"
#include "board/model/GameState.h"
#include "board/model/Level.h"
#include "board/turn/BoardCells.h"
#include "board/turn/Match.h"
#include "board/turn/CascadePraise.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"

class BaseScene;
class GameUi;
class BoosterBar;
class TilePool;
class FxPool;
class Tile;
class ComboDetector;
class Combo;
class IBoardListener;

class GameBoard : public eng::Component {
 public:
  enum class SwapDirection { Horizontal = 0, Vertical = 1 };
  struct Swap {
    eng::GameObject* tileA = nullptr;
    eng::GameObject* tileB = nullptr;
  };
  using SwapLines = std::vector<std::vector<eng::GameObject*>>;

  // Which of the player's exchanges PlayerSwap records: a listed swap records the direction and
  // both colours, the switch booster the colours, a combo neither.
  enum class SwapKind { Listed, Combo, Switch };
  // What TrySwap made of a drag onto another piece.
  enum class SwapResult {
    Accepted,  // a listed swap: the pieces trade places and the match pass follows
    Combo,     // two pieces that combine: they trade places and the combo goes off
    Refused,   // the pieces bounce back (or, sharing no row or column, only the error sounds)
    Ignored,   // not a neighbour, a locked cell, a piece off the board: nothing happens
  };

  // The states of the turn that input and the settle loop consult.
  struct TurnFlags {
    bool inputLocked = false;             // a settle pass has the board (set at its start, cleared at the turn's end)
    bool currentlySwapping = false;       // a swap, combo swap or bounce is moving
    bool currentlyAwarding = false;       // the end-of-level bonus runs
    bool canSkipAwarding = false;         // a tap now skips the rest of the bonus
    bool isTransporterProcessed = false;  // the conveyor has moved in this turn
    bool boosterUsed = false;             // a booster was spent in this turn
    bool isGravityInProgress = false;     // a settle pass runs
  };

  GameBoard();
  ~GameBoard() override;

  // Set on the scene object. The scene is the board's listener.
  eng::Ref<BaseScene> gameScene;
  eng::Ref<GameUi> gameUi;
  eng::Ref<BoosterBar> boosterBar;
  eng::Ref<TilePool> tilePool;
  eng::Ref<FxPool> fxPool;
  eng::Ref<eng::Transform> boardCenter;
  std::vector<eng::AudioClipPtr> gameSounds;
  eng::Ref<eng::Camera> mainCamera;
  eng::Ref<eng::GameObject> tapToSkipText;

  std::shared_ptr<Level> level;
  int remainedMoves = 0;
  GameState gameState;
  int currentLimit = 0;
  eng::UiEvent<> OnTurn;
  BoardCells cells;
  // The cells as lists, for reading: change them through `cells`.
  const std::vector<eng::GameObject*>& tiles = cells.pieces();
  const std::vector<eng::GameObject*>& tileElements = cells.elements();
  const std::vector<eng::Vec3>& tilePositions = cells.positions();
  bool drag = false;
  eng::GameObject* selectedTile = nullptr;
  std::vector<Swap> possibleSwaps;
  float tileW = 1;
  float tileH = 1;
  eng::GameObject* lastSelectedTile = nullptr;
  int lastSelectedTileX = 0;
  int lastSelectedTileY = 0;
  CandyColor lastSelectedCandyColor = CandyColor::Blue;
  eng::GameObject* lastOtherSelectedTile = nullptr;
  int lastOtherSelectedTileX = 0;
  int lastOtherSelectedTileY = 0;
  CandyColor lastOtherSelectedCandyColor = CandyColor::Blue;
  std::shared_ptr<const GameConfiguration> gameConfig;
  std::unique_ptr<ComboDetector> comboDetector;
  TurnFlags flags;
  std::vector<CollectableType> eligibleCollectables;
  SwapDirection swapDirection = SwapDirection::Horizontal;
  std::unique_ptr<MatchDetector> horizontalMatchDetector;
  std::unique_ptr<MatchDetector> verticalMatchDetector;
  std::unique_ptr<MatchDetector> tShapedMatchDetector;
  std::unique_ptr<MatchDetector> lShapedMatchDetector;
  int consecutiveCascades = 0;
  std::unique_ptr<IConveyor> transporterController;
  std::vector<Match> matches;
  int autoCombinationStep = 0;
  eng::Subject<SwapLines> onSwapAvailablesChanged;
  GameMechanicList GameMechanics;
  std::map<BoosterType, int> boosterUsing;
  std::unique_ptr<eng::CancellationTokenSource> currentAwardingCancellationToken;
  int bonusRushCounter = 0;

  bool IsTutorialMode() const { return tutorialMode_; }
  void SetTutorialMode(bool on) { tutorialMode_ = on; }
  bool CurrentlyAwarding() const { return flags.currentlyAwarding; }
  bool CanSkipAwarding() const { return flags.canSkipAwarding; }
  bool BoosterUsed() const { return flags.boosterUsed; }

  // ---- what the board is given
  // The mechanics, the conveyor and the filler the board plays its levels with (the scene builder's
  // list); a board given none plays plain levels.
  void SetMechanics(BoardMechanics mechanics);
  // Who shows the turn; without one the board shows nothing and waits for nothing.
  void SetPresenter(std::unique_ptr<IBoardPresenter> presenter);
  IBoardPresenter& presenter() const;
  IBoardPace& pace() const { return presenter().pace(); }
  // The scene that runs the board, when it listens.
  IBoardListener* listener() const;

  // ---- set-up
  // Initialize on every pool of the tile and effect pools.
  void InitializeObjectPools();
  // Reads the configuration record; the level is then set up by ResetLevelData.
  void LoadLevel();
  // Reads the selected level and lays it out. Throws (and leaves the previous grid) when the level
  // cannot be read.
  void ResetLevelData();
  // The same with a level already read (tests, tools).
  void ResetLevelData(std::shared_ptr<Level> newLevel);

  int width() const { return level ? level->width : 0; }
  int height() const { return level ? level->height : 0; }
  eng::GameObject* GetTile(int x, int y) const { return cells.At(x, y); }
  // Puts the piece in the cell (ignored outside the board); its x and y follow.
  void SetTile(eng::GameObject* tile, int x, int y) { cells.Put(tile, x, y); }
  eng::GameObject* GetTileElement(int x, int y) const;
  // The cell that holds this very piece, or -1.
  int IndexOf(const eng::GameObject* tile) const { return cells.IndexOf(tile); }
  LevelTile* LevelCell(int idx) const;
  bool IsMoreThanOneSizeTile(const eng::GameObject* tile) const;
  bool Is4x4LevelTile(const LevelTile* levelTile) const;
  void Continue(int extraCount);
  void UpdateLimitText();

  // ---- pieces
  eng::GameObject* CreateTileFromLevel(LevelTile* levelTile, int x, int y);
  eng::GameObject* CreateTile(int x, int y, bool runtime, bool cannotBeCollectable);
  // The colours the colour rule leaves for a new piece at (x, y); empty when it removes all (the
  // piece factory then draws from all of the level's colours).
  std::vector<CandyColor> CandidateColors(int x, int y) const;
  void FillEligibleCollectables();

  // ---- possible moves
  std::vector<Swap> DetectPossibleSwaps(SwapLines& tempMatches);
  bool HasMatch(int x, int y, std::vector<eng::GameObject*>& match);
  bool HasHorizontalMatch(int x, int y, std::vector<eng::GameObject*>& match);
  bool HasVerticalMatch(int x, int y, std::vector<eng::GameObject*>& match);
  bool isSwapBlocked(const Swap& swap) const;
  bool getHasPlayableColorBomb(std::vector<eng::GameObject*>& bonuses) const;
  bool getHasBonusMatch(std::vector<eng::GameObject*>& bonuses) const;
  void RegenerateLevel();
  bool IsNormalCandy(const eng::GameObject* tile) const;
  CandyColor GetRandomCandyColor();
  // possibleSwaps = DetectPossibleSwaps and the hint lines published.
  void RelistPossibleSwaps();
  // The player has something to do: a listed swap that is not blocked, a colour bomb beside a
  // candy, or two special pieces side by side.
  bool AMoveExists() const;
  // Re-rolls the plain candies until a move exists, at most kMaxRerolls times (the notice shows on
  // the first re-roll when asked); false when the last re-roll left none.
  bool RerollUntilAMoveExists(bool showNotice);
  static constexpr int kMaxRerolls = 1000;
  // The no-move check at the end of a turn: re-rolls (with a notice) until a move exists.
  void CheckExistenceOfPossibleSwaps();
  // True when the last no-move check (or the level set-up) gave up after its re-rolls: the level
  // cannot go on.
  bool noMovesLeft() const { return noMovesLeft_; }
  // Re-rolls of the running level: at its set-up (a start without a move) and during play. The
  // level tools read them: a shipped level should not need a re-roll to start.
  struct RerollCount {
    int atSetUp = 0;
    int inPlay = 0;
  };
  const RerollCount& rerolls() const { return rerolls_; }

  // ---- what the mechanics answer (first claimant / any, in list order)
  bool isIce(const LevelTile* levelTile) const;
  bool isObstacle(const eng::GameObject* tile) const;
  bool isComplexObstacle(const eng::GameObject* tile) const;
  bool IsBlockingByOverlay(int idx) const;
  bool isDestroyableItem(const eng::GameObject* tile) const;
  bool IsSpecialCandy(const eng::GameObject* tile) const;
  // The first element mechanic claiming the level cell at idx, or null.
  IElementGameMechanic* FirstElementClaimant(int idx) const;
  ISpecialBlockGameMechanic* FirstSpecialBlockClaimant(const Tile* tile) const;
  ICollectableGameMechanic* FirstCollectableClaimant(const Tile* tile) const;
  // Puts another mechanic at a position of the list (tests and level tools); the look-ups follow.
  void ReplaceMechanic(int index, std::unique_ptr<IGameMechanic> mechanic);
  // Every mechanic implementing I, in list order (built once with the board).
  template <class I>
  const std::vector<I*>& MechanicsWith() const;

  // Ends everything the running level still has going (settle loop, bonus, level start, waits);
  // ResetLevelData does it before it builds the next level.
  void CancelLevel();
  // Cancelled when the level is left or rebuilt, and when the board goes.
  eng::CancellationToken RunToken() const;

  // ---- level start
  // The due tutorial, the chosen pre-level bonuses and the win-streak rewards, then the player's turn.
  eng::Task<void> StartGame();
  // Replaces a random plain candy by the bonus piece, flying in from the middle of the screen.
  eng::Task<void> PlaceBonus(DailyBonusType bonusType);
  // Cells whose piece a pre-level bonus may replace.
  std::vector<int> BonusCandidates() const;

  // ---- swaps and moves
  // Per frame while the player may swap: press, drag onto a neighbour, release.
  void HandleInput();
  // The player's selected piece dragged onto `picked`: a combo, an accepted (listed) swap or a
  // bounce, started as the input starts them. The caller has checked the selected piece.
  SwapResult TrySwap(eng::GameObject* selected, eng::GameObject* picked);
  // The player's exchange of two neighbouring pieces: they trade cells, and the board records which
  // piece went where (and, by kind, the direction and colours) for the match pass.
  void PlayerSwap(eng::GameObject* dragged, eng::GameObject* other, SwapKind kind);
  void PerformMove();
  // The piece under the pointer: the topmost collider hit, by sprite sorting order.
  eng::GameObject* PickTile() const;

  // ---- settling
  // Settles the board: passes of falls, refills, matches, the conveyor, the bottom collection and
  // the mechanics' hooks, until the turn ends with the end-of-level check.
  eng::Task<void> ApplyGravityAsync(float delay, eng::CancellationToken token = {});
  eng::Task<void> WaitForApplyingGravity();
  eng::Task<bool> FillEmptyTiles();
  bool CheckCollectables();
  bool ApplyGravityInternal();
  float getGravityFallSpeed();

  // ---- matches
  // The match pass, then the settle loop after it; false (and no settling) when nothing matched.
  eng::Task<bool> HandleMatches(bool isPlayerMatch, eng::CancellationToken token = {});
  eng::GameObject* CreateColorBomb(int x, int y);
  eng::GameObject* CreateHorizontalStripedTile(int x, int y, CandyColor color);
  eng::GameObject* CreateVerticalStripedTile(int x, int y, CandyColor color);
  eng::GameObject* CreateWrappedTile(int x, int y, CandyColor color);
  const std::vector<Match>& Matches() const { return matches; }

  // ---- explosions
  void ExplodeTile(eng::GameObject* tile, bool didAnySpecialCandyExplode);
  void ExplodeTileViaBooster(eng::GameObject* tile);
  void ExplodeTileNonRecursive(eng::GameObject* tile, const std::vector<eng::GameObject*>* explodeByTiles = nullptr);
  eng::Task<void> ExplodeGeneratedTilesAsync(std::vector<eng::GameObject*> genTiles);
  void ExplodeTileRecursive(eng::GameObject* tile, std::vector<eng::GameObject*>& explodedTiles);
  void DestroyElements(int idx, bool didAnySpecialCandyExplode);
  void DestroyOverlayElements(int idx, bool didAnySpecialCandyExplode);
  void DestroySpecialBlocks(eng::GameObject* tile, bool didAnySpecialCandyExplode);
  void DestroySpecialBlocksInternal(eng::GameObject* tile, bool didAnySpecialCandyExplode, eng::GameObject* explodedTile);
  void DestroyCollectables(eng::GameObject* tile, bool didAnySpecialCandyExplode);
  void DestroyCollectablesInternal(eng::GameObject* tile, bool didAnySpecialCandyExplode, eng::GameObject* explodedTile);
  bool isBombGemExploded() const;
  // The "destroy all" goal flags after a destruction (each kept by its mechanic).
  void UpdateGoalsAfterDestroy();
  void UpdateBonusRushCount(eng::GameObject* tile);
  // Returns a piece to its pool (destroys one that has no pool) and empties no cell.
  static void ReturnToPool(eng::GameObject* tile);
  // Points for destroying the piece, by its kind.
  int TileScore(const eng::GameObject* tile) const;

  // ---- boosters
  // Booster mode was entered; the turn is marked only once a booster is spent in it.
  void OnBoosterModeEnabled();
  // Per frame in booster mode: a tap applies the tap booster of that type to the piece under it.
  void HandleBoosterInput(BoosterType type);
  // Per frame in booster mode for the switch booster: a drag exchanges two neighbouring pieces.
  void HandleSwitchBoosterInput();
  // Spends one booster of the type: the held count (never below 0), the level's use count,
  // analytics and the buttons' badges.
  void ConsumeBooster(BoosterType type);
  // A settle pass, a swap or the bonus has the board: booster taps wait.
  bool IsBusyForBoosters() const;

  // ---- end-of-level bonus
  // The remaining moves become special candies that are fired one by one, then the win popup
  // opens. Ends with a cancellation when the player skips.
  eng::Task<void> AwardSpecialCandies();
  eng::Task<void> AwardSpecialCandiesAsync();
  // The tap that skips the rest of the bonus: pays it out as points and opens the win popup.
  void EndAwardingSpecialCandies();
  int GetBonusRushCounter() const { return bonusRushCounter; }

  // ---- score
  void UpdateScore(int points);

 protected:
  void Start() override;
  // Fits the camera again when the screen changed size (a resized window).
  void Update() override;
  void OnDestroy() override;

 private:
  void PlacePiece(eng::GameObject* piece, int x, int y);
  void ClearBoosterUses();
  void FitCamera();
  void LayOutFloor();
  // The level ends as out of moves, as a turn end that finds no move ends it.
  eng::Task<void> EndWithoutMoves();
  // Pieces above a column's first cell (refills waiting for their fall) stay hidden until they
  // enter it.
  void ClipPiecesAtTopEdge();
  void ResetPools();

  // Detects and selects the matches, explodes them and leaves their special pieces; false when
  // nothing matched. `delay` gets the wait before the next pass.
  bool MatchPass(bool isPlayerMatch, float& delay);
  bool HasLineMatch(int x, int y, int dx, int dy, std::vector<eng::GameObject*>& match);
  // The second pass of the explosion procedures: the complex obstacles of the list.
  void ExplodeComplexObstacles(const std::vector<eng::GameObject*>& list, bool did, eng::GameObject* cause);
  float LargestDelayAfterDestroy();
  // What a swap does once its pieces have moved: the combo, the match pass, the bounce back.
  static eng::Task<void> FinishComboSwap(eng::Ref<GameBoard> self, eng::Task<bool> arrived,
                                         eng::Ref<eng::GameObject> selected, std::shared_ptr<Combo> combo);
  static eng::Task<void> FinishListedSwap(eng::Ref<GameBoard> self, eng::Task<bool> arrived,
                                          eng::Ref<eng::GameObject> selected);
  static eng::Task<void> BounceBack(eng::Ref<GameBoard> self, eng::Task<bool> arrived, eng::Ref<eng::GameObject> selected,
                                    eng::Ref<eng::GameObject> picked, eng::Vec3 selectedCell, eng::Vec3 pickedCell);
  static eng::Task<void> FinishSwitch(eng::Ref<GameBoard> self, eng::Task<bool> arrived, eng::Ref<eng::GameObject> moved);
  static eng::Task<void> RunPlayerMatch(eng::Ref<GameBoard> self);

  bool tutorialMode_ = false;
  bool noMovesLeft_ = false;
  RerollCount rerolls_;
  eng::Vec2 fittedScreen_{};  // the screen size the camera was fitted to
  CascadePraise praise_;
  // Shows the praise over the board, when there is one.
  void Praise(std::optional<ComplimentType> type);
  std::unique_ptr<eng::CancellationTokenSource> levelRun_;
  int runId_ = 0;  // which level build a running pass belongs to
  std::unique_ptr<IBoardPresenter> presenter_;

  // The mechanics of each interface, in list order, and the ice mechanics.
  struct MechanicIndex {
    std::vector<IGameMechanic*> ice;
    std::vector<std::pair<IGameMechanic*, IElementGameMechanic*>> element;
    std::vector<std::pair<IGameMechanic*, ISpecialBlockGameMechanic*>> specialBlock;
    std::vector<std::pair<IGameMechanic*, ICollectableGameMechanic*>> collectable;
    std::vector<ITurnEndUpdate*> turnEnd;
    std::vector<ICheckBeforeTurnEnd*> checkBeforeTurnEnd;
    std::vector<IBeforeHandleMatch*> beforeHandleMatch;
    std::vector<IAfterLevelReset*> afterLevelReset;
    std::vector<IGameMechanicDelayAfterDestroy*> delayAfterDestroy;
    std::vector<std::pair<IGameMechanic*, IBoosterAlteredGameMechanic*>> boosterAltered;
    std::vector<IMoreThanOneTileSizeGameMechanic*> moreThanOneTileSize;
    std::vector<IDestroyAllGoalMechanic*> destroyAllGoals;
  };
  MechanicIndex index_;
  std::unique_ptr<ICellFiller> filler_;
  // The possible-move listing's grid, one entry a cell with a margin of two cells that hold
  // nothing (a line test looks two cells each way): the piece, whether it is a candy and its
  // colour, and the mechanics' answers the listing asked for (unknown for the others).
  struct MoveGrid {
    int width = 0, height = 0;
    std::vector<eng::GameObject*> piece;
    std::vector<uint8_t> colour, candy, open, blocked;
    bool SameCells(const MoveGrid& o) const;
    int CellOf(size_t k) const;
  };
  // The last listing with the grid it was made from: its lines one after another.
  struct MoveListing {
    MoveGrid grid;
    std::vector<Swap> swaps;
    std::vector<eng::GameObject*> linePieces;
    std::vector<size_t> lineEnds;
    bool valid = false;
  };
  MoveGrid moveGrid_;
  MoveListing listed_;
  // A swap of the piece standing in the cell is refused (isSwapBlocked and the listing's lines);
  // `candy` when the piece is known to be a candy, `covered` the cell's overlay answer.
  bool BlocksSwap(const eng::GameObject* own, bool candy, int cell, bool covered) const;
  // Every answer recorded in the grid is still what the mechanics and pieces give.
  bool AnswersStand(const MoveGrid& g) const;
  void BuildMechanicIndex();
  template <class I>
  friend struct MechanicListOf;
};

template <class I>
struct MechanicListOf;
#define MATCH3_MECHANIC_LIST(I, member) \
  template <>                           \
  struct MechanicListOf<I> {            \
    static const std::vector<I*>& Get(const GameBoard& b) { return b.index_.member; } \
  };
MATCH3_MECHANIC_LIST(ITurnEndUpdate, turnEnd)
MATCH3_MECHANIC_LIST(ICheckBeforeTurnEnd, checkBeforeTurnEnd)
MATCH3_MECHANIC_LIST(IBeforeHandleMatch, beforeHandleMatch)
MATCH3_MECHANIC_LIST(IAfterLevelReset, afterLevelReset)
MATCH3_MECHANIC_LIST(IGameMechanicDelayAfterDestroy, delayAfterDestroy)
MATCH3_MECHANIC_LIST(IMoreThanOneTileSizeGameMechanic, moreThanOneTileSize)
#undef MATCH3_MECHANIC_LIST

template <class I>
const std::vector<I*>& GameBoard::MechanicsWith() const {
  return MechanicListOf<I>::Get(*this);
}
