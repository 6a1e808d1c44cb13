/*
 * Forwards to the sound manager that exists at the moment of the call, and does nothing without
 * one, so buttons need no reference to it.
 */
#include "framework/PlaySound.h"

#include "framework/SoundManager.h"

void PlaySound::Play(std::string_view soundName) {
  if (SoundManager* m = SoundManager::instance.get()) m->PlaySound(soundName, false);
}

void PlaySound::PlayLooped(std::string_view soundName) {
  if (SoundManager* m = SoundManager::instance.get()) m->PlaySound(soundName, true);
}

void PlaySound::Stop(std::string_view soundName) {
  if (SoundManager* m = SoundManager::instance.get()) m->StopSound(soundName);
}
