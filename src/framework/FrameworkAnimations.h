#pragma once
// The animator controllers of the framework's own objects, registered by name:
//   "Popup"    Open (pop-in) -> Idle; Close (shrink and fade out), played by Popup::Close
//   "Button"   Idle; trigger "Pressed" -> Pressed (a short squash) -> Idle
//   "Curtain"  Open; trigger "loading" -> Closing -> Closed, event "OnLoadingStart" when closed;
//              trigger "complete-loading" -> Opening -> Open, event "OnLoadingEnd" when open
// Registering twice is harmless.

#include "engine/core/GameObject.h"

void RegisterFrameworkAnimations();

// The loading curtain: a top-most canvas with the curtain picture, its animator and a
// StateLoader. Returns the canvas object (the curtain's parent, which survives scene loads).
eng::GameObject* BuildLoadingCurtain(eng::GameObject* parent = nullptr);
