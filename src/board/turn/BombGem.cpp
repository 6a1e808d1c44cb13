/*
 * Counts a bomb piece down on its label and plays its warnings as coroutines that start tweens.
 * ActivateHelpersAnimations picks a sequence from the current value and starts it detached. A new
 * start, a timer reset, a reuse and a destroy all cancel the one source that the running sequence
 * listens to.
 */
#include "board/turn/BombGem.h"

#include <cmath>

#include "board/look/FxPool.h"
#include "engine/core/Engine.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"

void BombGem::ShowExplosionFx(FxPool* pool) {
  if (pool) PlaceEffect(pool->GetBombGemExplosionPool(color));
}

void BombGem::OnDestroy() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

void BombGem::ResetBombTimer(bool random) {
  // Cancelling keeps the sequence from going on, but a tween already started is not killed here;
  // ResetForReuse does that.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _timerValue = random ? eng::Engine::Get().random().Range(7, 8) : 7;
  UpdateTimerLabel();
}

void BombGem::UpdateTimerLabel() {
  eng::TextMesh* label = _bombTimerText.get();
  if (!label) return;
  label->SetText(std::to_string(_timerValue));
  // The alpha is carried over, since a blink may be running on this label when the number changes.
  const float a = label->color().a;
  label->SetColor(_timerValue <= 2 ? eng::Color(1, 0, 0, a) : eng::Color(0, 0, 0, a));
}

void BombGem::UpdateBombTimer() {
  --_timerValue;
  UpdateTimerLabel();
}

void BombGem::ResetForReuse() {
  Candy::ResetForReuse();
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  // The tweens carry this piece as their target, so they can be killed together. The alpha is set
  // back afterwards, because a blink cut halfway leaves the label partly transparent.
  eng::KillTweens(static_cast<const eng::Object*>(this));
  if (eng::TextMesh* label = _bombTimerText.get()) label->SetColor(label->color().WithAlpha(1));
  UpdateTimerLabel();
}

void BombGem::ActivateHelpersAnimations() {
  // The old sequence is cancelled before its source is replaced, or two would run on one piece.
  // For values other than 3, 2 and 1 this call only stops the old one.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource = std::make_unique<eng::CancellationTokenSource>();
  // Tied to the piece too, so a destroyed piece never runs its animation on.
  auto linked = eng::CancellationTokenSource::CreateLinked(_cancellationTokenSource->Token(), DestroyToken());
  const eng::CancellationToken token = linked.Token();
  switch (_timerValue) {
    case 3: HelpersAnimation1(token).Forget(); break;
    case 2: HelpersAnimation2(token).Forget(); break;
    case 1: HelpersAnimation3(token).Forget(); break;
    default: break;
  }
}

eng::Task<void> BombGem::Jump(eng::CancellationToken token) {
  if (token.IsCancellationRequested()) co_return;
  // The jump is a height over wherever the piece is meant to stand: a fall (or the conveyor)
  // that moves it meanwhile moves the ground under the jump, and the piece lands on its cell.
  struct Lift {
    float offset = 0;   // the height added at the last step
    float written = 0;  // the y written then; anything else means the piece was moved since
  };
  auto lift = std::make_shared<Lift>();
  eng::Transform* t = transform();
  lift->written = t->localPosition().y;
  eng::TweenValue(0.f, jumpHeight, jumpTime, [t, lift](float offset) {
    eng::Vec3 p = t->localPosition();
    // An untouched y still contains the last offset, so it is taken off: y 1.1 with offset 0.1
    // means ground 1.0. If a fall has set y to 0.5 meanwhile, 0.5 is the new ground.
    const float ground = p.y == lift->written ? p.y - lift->offset : p.y;
    p.y = ground + offset;
    t->SetLocalPosition(p);
    lift->offset = offset;
    lift->written = p.y;
  })
      .SetLoops(2, eng::LoopType::Yoyo)
      .SetTarget(this);
  // Up and down take twice jumpTime, and 50 ms more let the tween finish before the next step: 0.2
  // s gives 450 ms.
  const int ms = static_cast<int>(std::floor(jumpTime * 1000 * 2)) + 50;
  co_await eng::WaitSeconds(ms / 1000.0, token);
}

eng::Task<void> BombGem::TextBlink(eng::CancellationToken token) {
  if (token.IsCancellationRequested()) co_return;
  eng::Ref<eng::TextMesh> label = _bombTimerText;
  auto setAlpha = [label](float a) {
    if (label) label->SetColor(label->color().WithAlpha(a));
  };
  eng::TweenValue(1.f, 0.f, textBlinkingTime, setAlpha).SetLoops(2, eng::LoopType::Yoyo).SetTarget(this);
  const int ms = static_cast<int>(std::floor(textBlinkingTime * 1000 * 2)) + 50;
  co_await eng::WaitSeconds(ms / 1000.0, token);
}

eng::Task<void> BombGem::Blinking(eng::CancellationToken token) {
  while (!token.IsCancellationRequested()) co_await TextBlink(token);
}

eng::Task<void> BombGem::HelpersAnimation1(eng::CancellationToken token) {
  co_await Jump(token);
  co_await TextBlink(token);
}

eng::Task<void> BombGem::HelpersAnimation2(eng::CancellationToken token) {
  co_await Jump(token);
  co_await Jump(token);
  for (int i = 0; i < 3; ++i) co_await TextBlink(token);
}

eng::Task<void> BombGem::HelpersAnimation3(eng::CancellationToken token) {
  // Blinking runs beside the jumps: it changes only the label's alpha, they only the height, and
  // the same token ends both loops.
  Blinking(token).Forget();
  while (!token.IsCancellationRequested()) {
    co_await Jump(token);
    co_await Jump(token);
    co_await eng::WaitSeconds(2.5, token);
  }
}
