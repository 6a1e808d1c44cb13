/*
 * Shows the warning text, waits, then hides it; the wait carries the component's destroy token.
 */
#include "board/hud/BombHelperText.h"

#include <cmath>

#include "engine/tasks/Waits.h"

eng::Task<void> BombHelperText::Show() {
  eng::Ref<eng::GameObject> text = bombHelperText;
  if (text) text->SetActive(true);
  // Fractions of a millisecond are dropped: 2.5 gives 2500.
  const int ms = static_cast<int>(std::trunc(ShowTime * 1000));
  try {
    co_await eng::WaitSeconds(ms / 1000.0, DestroyToken());
  } catch (const eng::OperationCanceledException&) {
    co_return;
  }
  if (text) text->SetActive(false);
}
