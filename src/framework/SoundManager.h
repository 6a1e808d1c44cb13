#pragma once
// Plays the game's sounds by name. One for the whole game, kept across scene loads (the first one
// wins). Sounds play on pooled sources under the manager's object while the stored
// "sound_enabled" is 1; the music is muted and unmuted through "music_enabled".

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "framework/BackgroundMusic.h"
#include "framework/ObjectPool.h"

class SoundManager : public eng::Component {
 public:
  // The clips registered when the manager starts, each under its name.
  std::vector<eng::AudioClipPtr> sounds;
  static eng::Ref<SoundManager> instance;
  // The stored switches, owned here: every other layer asks the accessors below.
  static constexpr const char* kSoundEnabledKey = "sound_enabled";
  static constexpr const char* kMusicEnabledKey = "music_enabled";
  // The pool on the manager's own object; its copies carry a SoundFx.
  eng::Ref<ObjectPool> soundPool;
  std::unordered_map<std::string, eng::AudioClipPtr> nameToSound;
  eng::Ref<BackgroundMusic> bgMusic;

  // A pooled sound source: an object with an AudioSource and a SoundFx.
  static eng::GameObject* MakeSoundFxObject(eng::GameObject* parent);

  // Plays the named clip through the game's sound manager; nothing without one.
  static void Play(std::string_view soundName);
  // Plays the clip registered under the name; nothing when there is none.
  void PlaySound(std::string_view soundName, bool loop = false);
  void PlaySound(const eng::AudioClipPtr& clip, bool loop = false);
  // Stops every source playing the clip registered under the name.
  void StopSound(std::string_view soundName);
  // Registers each clip under its name. A name that already has another clip keeps it (logged).
  void AddSounds(const std::vector<eng::AudioClipPtr>& clips);
  // Undoes AddSounds: a name goes once every registration of its clip has been removed.
  void RemoveSounds(const std::vector<eng::AudioClipPtr>& clips);
  void SetSoundEnabled(bool enabled);
  void SetMusicEnabled(bool enabled);
  // The stored switches ("sound_enabled", "music_enabled"): on exactly while they are 1.
  static bool IsSoundEnabled();
  static bool IsMusicEnabled();
  // A first run starts with both switches on; stored switches stay as they are.
  static void StoreFirstRunSwitches();
  void ToggleSound();
  void ToggleMusic();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MuteMusic(bool mute);
  // How many registrations each name's clip has (the manager's own list and every AddSounds).
  std::unordered_map<std::string, int> registrations_;
};
