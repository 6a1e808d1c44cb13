#pragma once
// The first scene's long-lived object: the game manager with its coins service, the cloud
// services and sign-in, and the advertising start-up, built together so that each finds the
// others when it wakes. It survives scene loads.

#include "engine/core/GameObject.h"

eng::GameObject* BuildGameManagerObject();
