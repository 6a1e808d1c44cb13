#include "engine/tween/Tween.h"

namespace eng {

void KillTweens(const GameObject*) {}

}  // namespace eng
