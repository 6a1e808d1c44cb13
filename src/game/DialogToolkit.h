#pragma once
// The one piece of the small dialog toolkit our screens use: a toggle that plays a click when it is
// switched on (the consent's agreement box).

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"

namespace Brimlace {

class ToggleUI : public eng::Component {
 public:
  std::string audioClip = "Button";  // a clip of the sound manager
  eng::Ref<eng::Toggle> toggle;
  int plays = 0;

  // Bound to the toggle's change: the clip plays once when the toggle is on, nothing when it is off.
  void ToggleisOnPlaySoundEffect();
};

}  // namespace Brimlace
