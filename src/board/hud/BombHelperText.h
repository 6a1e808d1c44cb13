#pragma once
// The warning over the board that a bomb gem is about to go off: shown for ShowTime seconds, then
// hidden. Nothing waits for it, and its wait ends with its object (a level left meanwhile).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

class BombHelperText : public eng::Component {
 public:
  float ShowTime = 2.5f;
  eng::Ref<eng::GameObject> bombHelperText;  // the text's object; inactive while not shown

  eng::Task<void> Show();
};
