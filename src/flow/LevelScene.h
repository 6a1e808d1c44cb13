#pragma once
// Registers the level scene ("LevelScene") with its two states, the "CoreGameplay" template of the
// board state and the popup templates, with the engine.

struct LevelSceneStartup {
  int levelCount = 1;     // the levels the game has; the map's Play never goes past the last
  bool openLevel = true;  // start on the selected level; false opens the level map
};

void RegisterLevelScene(LevelSceneStartup startup);
// Ends the level being played, if any, as leaving it does: its run is cancelled and nothing more of
// it is recorded (the game quits this way).
void LeaveRunningLevel();
