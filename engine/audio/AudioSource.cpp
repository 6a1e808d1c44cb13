/*
 * Keeps each source's play state in game time and reports changes to the AudioSystem, which
 * handles the device. Play, Stop and the setters update the fields first, then notify the system.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetMute(bool on) {
  if (mute_ == on) return;
  mute_ = on;
  if (playing_)
    if (auto* audio = Engine::Get().GetSystem<AudioSystem>()) audio->VolumeChanged(this);
}

void AudioSource::SetVolume(float v) {
  // clamp would let NaN through, and NaN never equals itself, so the early return below would stop
  // working.
  v = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
  if (volume_ == v) return;
  volume_ = v;
  if (playing_)
    if (auto* audio = Engine::Get().GetSystem<AudioSystem>()) audio->VolumeChanged(this);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  Engine& e = Engine::Get();
  if (playing_) Stop();
  playing_ = true;
  playLoop_ = loop_;
  startedAt_ = e.time().time();
  e.System<AudioSystem>().Started(this);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  // Stop also runs from OnDestroy, so it copes with an engine that is no longer there.
  if (Engine* e = Engine::TryGet())
    if (auto* audio = e->GetSystem<AudioSystem>()) audio->Stopped(this);
}

float AudioSource::time() const {
  if (!playing_ || !clip_) return 0;
  Engine* e = Engine::TryGet();
  const double elapsed = e ? e->time().time() - startedAt_ : 0;
  const double length = clip_->length();
  if (length <= 0) return 0;
  // Five seconds into a 2 s clip gives 1 when looping and 2 when not.
  return static_cast<float>(playLoop_ ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
