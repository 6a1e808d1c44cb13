#pragma once
// The mixer: opens the sound device on first use (through SDL_mixer), keeps one mixer chunk per
// clip played, gives each playing source a channel and ends one-shot sources when their clip has
// run out by game time. Without a device (no sound card, no audio driver) it stays closed and the
// game plays muted; nothing blocks or fails. A clip's samples are made the first time it plays
// on an open device, at the device's rate and channel count, so a muted run makes no sound.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

struct Mix_Chunk;

namespace eng {

class AudioSource;

class AudioSystem final : public EngineSystem {
 public:
  static constexpr int kChannels = 32;

  AudioSystem() = default;
  ~AudioSystem() override;

  // Opens the device unless that was tried already. True when sound is audible.
  bool Open();
  // Plays muted from now on without opening the device (a run that wants no sound at all).
  void StayMuted(std::string reason);
  bool deviceOpen() const { return state_ == State::Open; }
  // Samples per second the open device plays (0 while it is not open).
  int deviceRate() const { return state_ == State::Open ? deviceRate_ : 0; }
  // Why there is no sound (empty while the device is open or not tried yet).
  const std::string& unavailableReason() const { return reason_; }
  // Sources that are playing now.
  int playingCount() const;
  // The mixer volume (0 .. 128) of the channel that plays `source`; -1 when no channel plays it.
  int DeviceVolume(const AudioSource& source) const;

  void BeginFrame() override;
  void Shutdown() override;

 private:
  friend class AudioSource;
  enum class State { Closed, Open, Unavailable, ShutDown };

  void Started(AudioSource* source);
  void Stopped(AudioSource* source);
  void VolumeChanged(AudioSource* source);
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  void ReleaseChannel(AudioSource* source, bool halt);

  State state_ = State::Closed;
  int deviceRate_ = 0, deviceChannels_ = 0;
  bool deviceS16_ = false;  // the device takes 16-bit samples in the machine's byte order
  std::string reason_;
  std::vector<Ref<AudioSource>> playing_;
  std::vector<Ref<AudioSource>> channelOwners_;
  struct Chunk {
    AudioClipPtr clip;
    Mix_Chunk* chunk = nullptr;
    std::vector<int16_t> pcm;  // what the chunk plays, when made here at the device's format
  };
  std::unordered_map<const AudioClip*, Chunk> chunks_;
};

}  // namespace eng
