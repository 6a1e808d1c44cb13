/*
 * Plays a clip on one reusable source and, for a one-shot, schedules its return through a wait
 * that a new Play, an early return or deactivation cancels.
 */
#include "framework/SoundFx.h"

#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "framework/PooledObject.h"

namespace {
eng::Task<void> ReturnAfter(eng::Ref<SoundFx> fx, double seconds, eng::CancellationToken token) {
  const bool waited = co_await eng::WaitSecondsQuiet(seconds, token);
  if (!waited) co_return;
  if (SoundFx* f = fx.get()) f->DisableSoundFx();
}
}  // namespace

void SoundFx::Awake() {
  audioSource = GetComponent<eng::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<eng::AudioSource>();
}

void SoundFx::Play(const eng::AudioClipPtr& clip, bool loop) {
  if (!clip) return;
  eng::AudioSource* source = audioSource.get();
  if (!source) return;
  pendingReturn_.Cancel();
  // Linked to the destroy token, so the wait also ends when the object is destroyed.
  pendingReturn_ = eng::CancellationTokenSource::CreateLinked(DestroyToken());
  source->SetClip(clip);
  source->SetLoop(loop);
  source->Play();
  // A 1.5 s clip goes back after 1.6 s; a looping one gets no timer and plays on until
  // DisableSoundFx.
  if (!loop) ReturnAfter(this, clip->length() + 0.1, pendingReturn_.Token()).Forget();
}

void SoundFx::DisableSoundFx() {
  pendingReturn_.Cancel();
  if (auto* pooled = GetComponent<PooledObject>())
    pooled->ReturnToPool();
  else
    gameObject()->SetActive(false);
}

// Covers deactivation that bypasses DisableSoundFx, such as a Reset of the pool.
void SoundFx::OnDisable() { pendingReturn_.Cancel(); }
