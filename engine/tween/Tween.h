#pragma once
// Tweens: animated changes of transforms, colours and values over time, with easing, delays,
// loops, completion callbacks and co_await. (Being written; this declaration is fixed.)

namespace eng {

class GameObject;

// Ends every tween and delayed call whose target is `target`, one of its components or one of its
// descendants. Killed tweens do not run their completion callbacks.
void KillTweens(const GameObject* target);

}  // namespace eng
