#pragma once
// Small pieces used across the interface: the empty loading popup ("Popups/LoadingPopup"), a
// button that opens the link set on it, the screen's safe area, and the debug tools (moving the
// level progress, completing the current level's goals), which Debug builds alone carry.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/Popup.h"

class LoadingPopup : public Popup {};

class OpenLinkButton : public eng::Component {
 public:
  std::string androidUrl;
  std::string iosUrl;  // not used

  void OnButtonPressed();
};

struct CustomScreen {
  // The screen's safe area in pixels: a desktop window has no cut-outs, so it is the whole screen.
  static eng::Rect safeArea();
};

#ifndef NDEBUG
// Debug builds only.
class ProgressCheatHelper : public eng::Component {
 public:
  // Moves the stored next level by `step` (unbounded, not saved) and refreshes the level buttons.
  void ChangeCurrentLevel(int step);

 protected:
  void Start() override;
};

class WinCheatButton : public eng::Component {
 public:
  // Sets every goal of the level being played as met.
  void WinGame();
};

// On the game manager's object: puts the win button on the heads-up display of the level being
// played (in the bottom-right corner, beside the boosters) and the debug panel on the level map
// (beside its level list) whenever they show without them.
class DebugToolsPlacer : public eng::Component {
 protected:
  void Update() override;
};
#endif

namespace debug_tools {
// The level map's debug panel (Debug builds; null otherwise): a small toggle in the corner that
// opens buttons moving the level progress by -10, -1, +1 and +10.
eng::GameObject* BuildMapDebugPanel(eng::GameObject* canvas);
// The in-level win button (Debug builds; null otherwise).
eng::GameObject* BuildWinCheatButton(eng::GameObject* canvas);
}  // namespace debug_tools

// Registers "Popups/LoadingPopup".
void RegisterSmallPopups();
