/*
 * Awake settles which object is the single music source, and Start then plays it, so a duplicate
 * leaves before it takes a source.
 */
#include "framework/BackgroundMusic.h"

#include "engine/audio/ClipCatalogue.h"
#include "engine/storage/Settings.h"
#include "framework/SoundManager.h"

eng::Ref<BackgroundMusic> BackgroundMusic::instance;

void BackgroundMusic::Awake() {
  if (instance && !instance.Is(this)) {
    eng::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  eng::GameObject::DontDestroyOnLoad(gameObject());
  audioSource = GetComponent<eng::AudioSource>();
  if (!audioSource) {
    // A bare music object plays the game's own loop.
    audioSource = gameObject()->AddComponent<eng::AudioSource>();
    // Only a source added here gets this clip and loop; an existing one keeps its own settings.
    audioSource->SetClip(eng::FindAudioClip("BackgroundMusic"));
    audioSource->SetLoop(true);
  }
}

void BackgroundMusic::Start() {
  eng::AudioSource* source = audioSource.get();
  if (!source) return;
  // Muting does not stop playback, so unmuting is enough to hear the music.
  if (eng::Prefs().GetInt(SoundManager::kMusicEnabledKey) == 0) source->SetMute(true);
  source->Play();
}
