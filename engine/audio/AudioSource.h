#pragma once
// A component that plays one clip, once or looping. Its state follows game time whether or not a
// sound device is open: a one-shot source stops being isPlaying once its clip's length has passed,
// so game logic behaves the same with and without sound. Deactivating or destroying the object
// stops it.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
 public:
  const AudioClipPtr& clip() const { return clip_; }
  // A new clip stops what is playing.
  void SetClip(AudioClipPtr clip);
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }
  void SetMute(bool on);
  float volume() const { return volume_; }
  void SetVolume(float v);  // 0 .. 1

  // Starts the clip from its beginning (again, when it is already playing). Does nothing without a
  // clip or while the source is not active and enabled.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip (0 when stopped).
  float time() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  AudioClipPtr clip_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
  bool playing_ = false;
  bool playLoop_ = false;  // the loop flag as it was at Play
  double startedAt_ = 0;  // game time of Play
  int channel_ = -1;      // mixer channel while the device plays it
};

}  // namespace eng
