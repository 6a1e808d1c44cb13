#pragma once
// Registers the level scene ("LevelScene") with its two states, the "CoreGameplay" template of the
// board state and the popup templates, with the engine.

void RegisterLevelScene();
