#pragma once
// Registers the level scene ("LevelScene") with its two states, the "CoreGameplay" template of the
// board state and the popup templates, with the engine.

// How the board of the level scene shows its turns: as the player sees them, or at once for bots
// and tools (the fast presenter: the same game, no waits between a swap and the still board).
enum class BoardPresentation { Animated, Instant };

void RegisterLevelScene(BoardPresentation presentation = BoardPresentation::Animated);
