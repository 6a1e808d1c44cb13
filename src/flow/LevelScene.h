#pragma once
// Registers the level scene ("LevelScene") with its two states, the "CoreGameplay" template of the
// board state and the popup templates, with the engine.

// How the board of the level scene shows its turns: as the player sees them, or at once for bots
// and tools (the fast presenter: the same game, no waits between a swap and the still board).
enum class BoardPresentation { Animated, Instant };

struct LevelSceneStartup {
  int levelCount = 1;     // the levels the game has; the map's Play never goes past the last
  bool openLevel = true;  // start on the selected level; false opens the level map
  BoardPresentation presentation = BoardPresentation::Animated;
};

void RegisterLevelScene(LevelSceneStartup startup = {});
// Ends the level being played, if any, as leaving it does: its run is cancelled and nothing more of
// it is recorded (the game quits this way).
void LeaveRunningLevel();
