#pragma once
// On the start-up scene: holds a reference to the game manager's object; no behaviour.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Loader : public eng::Component {
 public:
  eng::Ref<eng::GameObject> gameManager;
};
