#pragma once
// Plays sounds by name through the sound manager; bound to buttons and animations.

#include <string_view>

#include "engine/core/GameObject.h"

class PlaySound : public eng::Component {
 public:
  void Play(std::string_view soundName);
  void PlayLooped(std::string_view soundName);
  void Stop(std::string_view soundName);
};
