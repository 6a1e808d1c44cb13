#pragma once
// The first scene's long-lived object: the game manager with its coins service, the cloud
// services and sign-in, the advertising start-up and the notifications' schedule, built together
// so that each finds the others when it wakes, and the player's profile beside it. They survive
// scene loads.

#include "engine/core/GameObject.h"

eng::GameObject* BuildGameManagerObject();
