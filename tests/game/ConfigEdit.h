#pragma once
// The shipped configuration with a test's changes, put in the game manager's place (the record is
// immutable once shared, so a changed copy replaces it).

#include <functional>
#include <memory>

#include "board/model/GameConfiguration.h"
#include "game/ZiraziRoravManager.h"

namespace test {

inline void EditConfig(ZiraziRoravManager& manager, const std::function<void(GameConfiguration&)>& edit) {
  auto c = std::make_shared<GameConfiguration>(GameConfiguration::Load());
  edit(*c);
  manager.config = c;
}

}  // namespace test
