/*
 * Waits out the show time and then closes the popup, unless its object is destroyed first, which
 * ends the wait without a Close.
 */
#include "board/popups/SpecialCandiesAwardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"

void SpecialCandiesAwardPopup::Start() { AutoClose(eng::Ref<SpecialCandiesAwardPopup>(this)).Forget(); }

eng::Task<void> SpecialCandiesAwardPopup::AutoClose(eng::Ref<SpecialCandiesAwardPopup> self) {
  if (!self) co_return;
  const bool waited = co_await eng::WaitSecondsQuiet(kShowTime, self->gameObject()->DestroyToken());
  if (waited && self) self->Close();
}
