/*
 * Hands fps to the engine once, at start; changing the field later has no effect by itself.
 */
#include "framework/SetFps.h"

#include "engine/core/Engine.h"

void SetFps::Start() { eng::Engine::Get().time().SetTargetFrameRate(fps); }
