#pragma once
// One pooled sound source of the sound manager. A one-shot sound goes back to the pool 0.1 s after
// its clip ends; a looping one plays until it is stopped.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Cancellation.h"

class SoundFx : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> audioSource;

  void Play(const eng::AudioClipPtr& clip, bool loop);
  // Back to the pool that made this object (which stops the sound).
  void DisableSoundFx();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // The pending return of the current one-shot; cancelled when the object leaves use early, so a
  // stale return never cuts short the next sound played on it.
  eng::CancellationTokenSource pendingReturn_;
};
