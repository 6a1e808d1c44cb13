#pragma once
// The popups of the meta game that the level map opens: the sales chain, the spin wheel and the
// new-game gift, the player's profile and its sign-in screens.

void RegisterMetaPopups();
