#pragma once
// The mixer: opens the sound device on first use (through SDL_mixer), keeps one mixer chunk per
// clip played, gives each playing source a channel and ends one-shot sources when their clip has
// run out by game time. Without a device (no sound card, no audio driver) it stays closed and the
// game plays muted; nothing blocks or fails.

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
  // Never opens the device (a headless run): the game plays muted, as without a sound card.
  void KeepClosed(std::string reason);
  bool deviceOpen() const { return state_ == State::Open; }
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
  std::string reason_;
  std::vector<Ref<AudioSource>> playing_;
  std::vector<Ref<AudioSource>> channelOwners_;
  std::unordered_map<const AudioClip*, std::pair<AudioClipPtr, Mix_Chunk*>> chunks_;
};

}  // namespace eng
