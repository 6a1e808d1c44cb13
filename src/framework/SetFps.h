#pragma once
// Sets the engine's target frame rate when it starts.

#include "engine/core/GameObject.h"

class SetFps : public eng::Component {
 public:
  int fps = 60;

 protected:
  void Start() override;
};
