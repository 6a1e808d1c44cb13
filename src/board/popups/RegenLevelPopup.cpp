/*
 * Starts two independent tasks, one cycling the dots after the text and one closing the popup.
 * Each holds a checked reference and the object's destroy token, so neither goes on once the popup
 * is gone.
 */
#include "board/popups/RegenLevelPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "framework/TranslatedText.h"

void RegenLevelPopup::Start() {
  AnimateText(eng::Ref<RegenLevelPopup>(this)).Forget();
  CloseLater(eng::Ref<RegenLevelPopup>(this)).Forget();
}

eng::Task<void> RegenLevelPopup::AnimateText(eng::Ref<RegenLevelPopup> self) {
  if (!self) co_return;
  const eng::CancellationToken gone = self->gameObject()->DestroyToken();
  const std::string base = TranslatedText::GetRegeneratingLevelText();
  // 100 cycles of three 0.1 s steps would last 30 s, so the closing at 0.75 s ends the animation,
  // not this count.
  for (int cycle = 0; cycle < kCycles; ++cycle)
    for (int dots = 1; dots <= 3; ++dots) {
      if (!self) co_return;
      if (eng::Text* t = self->text.get()) t->SetText(base + std::string(static_cast<size_t>(dots), '.'));
      const bool waited = co_await eng::WaitSecondsQuiet(kDotTime, gone);
      if (!waited) co_return;
    }
}

eng::Task<void> RegenLevelPopup::CloseLater(eng::Ref<RegenLevelPopup> self) {
  if (!self) co_return;
  const bool waited = co_await eng::WaitSecondsQuiet(kShowTime, self->gameObject()->DestroyToken());
  if (waited && self) self->Close();
}
