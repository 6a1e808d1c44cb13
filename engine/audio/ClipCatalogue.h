#pragma once
// The game's sounds, synthesised once on first use: a short distinct clip for every name the game
// plays, and the looping background music "BackgroundMusic".

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// The clip with that name, or null when the game has no such sound. The same name always gives
// the same clip object.
AudioClipPtr FindAudioClip(std::string_view name);
// Every name the catalogue knows, in a fixed order.
const std::vector<std::string>& AudioClipNames();

}  // namespace eng
