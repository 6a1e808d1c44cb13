/*
 * Turns a sound name into a clip and plays it on a source borrowed from the pool; a one-shot
 * source gives itself back when it ends. Awake settles which manager survives and prepares the
 * pool, then Start registers the clips and looks for the music. The maps nameToSound and
 * registrations_ change together, so a clip shared by several lists stays until its last removal.
 * The sound switch is checked when a sound is about to start and does not stop those already
 * playing, while changing the music switch also mutes or unmutes the music source.
 */
#include "framework/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "framework/SoundFx.h"

using eng::GameObject;

eng::Ref<SoundManager> SoundManager::instance;

namespace {
constexpr const char* kSoundEnabled = SoundManager::kSoundEnabledKey;
constexpr const char* kMusicEnabled = SoundManager::kMusicEnabledKey;
}  // namespace

GameObject* SoundManager::MakeSoundFxObject(GameObject* parent) {
  GameObject* go = GameObject::Create("SoundFx", parent);
  go->AddComponent<eng::AudioSource>();
  go->AddComponent<SoundFx>();
  return go;
}

void SoundManager::Awake() {
  // A later manager destroys its whole object and returns before it replaces the shared instance
  // or sets up a pool.
  if (instance && !instance.Is(this)) {
    GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  GameObject::DontDestroyOnLoad(gameObject());
  // An assigned pool wins, then one already on this object, then a new one. A template that is
  // already set is kept.
  if (!soundPool) soundPool = GetComponent<ObjectPool>();
  if (!soundPool) soundPool = gameObject()->AddComponent<ObjectPool>();
  if (soundPool->objectTemplate.empty()) soundPool->objectTemplate = &SoundManager::MakeSoundFxObject;
}

void SoundManager::Start() {
  AddSounds(sounds);
  // The object is looked up by name first; the shared instance is the fallback when the object or
  // its component is missing.
  GameObject* music = GameObject::Find("BackgroundMusic");
  bgMusic = music ? music->GetComponent<BackgroundMusic>() : nullptr;
  if (!bgMusic) bgMusic = BackgroundMusic::instance;
}

void SoundManager::Play(std::string_view soundName) {
  if (SoundManager* sm = instance.get()) sm->PlaySound(soundName);
}

void SoundManager::PlaySound(std::string_view soundName, bool loop) {
  auto it = nameToSound.find(std::string(soundName));
  // An unknown name is ignored silently here, whereas StopSound logs a warning for it.
  if (it == nameToSound.end() || !it->second) return;
  PlaySound(it->second, loop);
}

void SoundManager::PlaySound(const eng::AudioClipPtr& clip, bool loop) {
  // The switch is tested before a copy is taken, so requests made while sound is off neither grow
  // the pool nor leave a copy in use.
  if (!clip || eng::Prefs().GetInt(kSoundEnabled) != 1) return;
  ObjectPool* pool = soundPool.get();
  if (!pool) return;
  GameObject* go = pool->GetObject();
  if (!go) return;
  if (auto* fx = go->GetComponent<SoundFx>()) {
    fx->Play(clip, loop);
  } else {
    eng::log::Error("SoundManager: the sound pool's copies have no SoundFx");
    // Given back at once, because without a SoundFx nothing would return this copy when the sound
    // ends.
    pool->ReturnObject(go);
  }
}

void SoundManager::StopSound(std::string_view soundName) {
  auto it = nameToSound.find(std::string(soundName));
  if (it == nameToSound.end()) {
    eng::log::Warn("SoundManager: StopSound of {}, which is not a registered sound", soundName);
    return;
  }
  const eng::AudioClipPtr clip = it->second;
  ObjectPool* pool = soundPool.get();
  if (!pool) return;
  // Refs are gathered before the first source is disabled, since returning one switches its object
  // off and can run component code. Each is then checked again for being alive and active.
  std::vector<eng::Ref<SoundFx>> playing;
  for (SoundFx* fx : pool->gameObject()->GetComponentsInChildren<SoundFx>()) playing.emplace_back(fx);
  for (auto& ref : playing) {
    SoundFx* fx = ref.get();
    if (!fx || !fx->gameObject()->activeInHierarchy()) continue;
    eng::AudioSource* source = fx->audioSource.get();
    // The match is on the clip rather than the name, so one-shots and loops of it stop alike.
    if (source && source->clip() == clip) fx->DisableSoundFx();
  }
}

void SoundManager::AddSounds(const std::vector<eng::AudioClipPtr>& clips) {
  for (const eng::AudioClipPtr& clip : clips) {
    if (!clip) continue;
    // On a taken name emplace changes nothing and `it` points at the clip that holds it. Adding
    // one clip twice gives a count of 2; a different clip with that name is neither stored nor
    // counted.
    auto [it, added] = nameToSound.emplace(clip->name(), clip);
    if (added || it->second == clip) {
      ++registrations_[clip->name()];
      continue;
    }
    eng::log::Error("SoundManager: a different sound named {} is already registered; this one is skipped",
                    clip->name());
  }
}

void SoundManager::RemoveSounds(const std::vector<eng::AudioClipPtr>& clips) {
  for (const eng::AudioClipPtr& clip : clips) {
    if (!clip) continue;
    auto it = nameToSound.find(clip->name());
    // Only the registered clip itself: a skipped duplicate removes nothing.
    if (it == nameToSound.end() || it->second != clip) continue;
    // With a count of 2 the first removal leaves 1 and the clip stays playable by name; the second
    // reaches 0 and both map entries go.
    if (--registrations_[clip->name()] > 0) continue;
    registrations_.erase(clip->name());
    nameToSound.erase(it);
  }
}

bool SoundManager::IsSoundEnabled() { return eng::Prefs().GetInt(kSoundEnabled) == 1; }

bool SoundManager::IsMusicEnabled() { return eng::Prefs().GetInt(kMusicEnabled) == 1; }

void SoundManager::StoreFirstRunSwitches() {
  eng::Settings& prefs = eng::Prefs();
  prefs.SetDefaultInt(kSoundEnabled, 1);
  prefs.SetDefaultInt(kMusicEnabled, 1);
}

void SoundManager::SetSoundEnabled(bool enabled) { eng::Prefs().SetInt(kSoundEnabled, enabled ? 1 : 0); }

void SoundManager::ToggleSound() {
  // Any stored value other than 1 counts as off.
  const bool wasOn = eng::Prefs().GetInt(kSoundEnabled) == 1;
  eng::Prefs().SetInt(kSoundEnabled, wasOn ? 0 : 1);
}

void SoundManager::SetMusicEnabled(bool enabled) {
  eng::Prefs().SetInt(kMusicEnabled, enabled ? 1 : 0);
  MuteMusic(!enabled);
}

void SoundManager::ToggleMusic() {
  const bool wasOn = eng::Prefs().GetInt(kMusicEnabled) == 1;
  eng::Prefs().SetInt(kMusicEnabled, wasOn ? 0 : 1);
  // The old state serves as the mute flag: music that was on has just been switched off, so it is
  // muted, and the reverse.
  MuteMusic(wasOn);
}

void SoundManager::MuteMusic(bool mute) {
  // Without a music object or source, only the stored switch has changed.
  if (BackgroundMusic* music = bgMusic.get())
    if (eng::AudioSource* source = music->audioSource.get()) source->SetMute(mute);
}
