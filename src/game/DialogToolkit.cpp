/*
 * Plays a toggle's click through the sound manager; plays counts each switch-on, even when sound
 * is disabled or absent.
 */
#include "game/DialogToolkit.h"

#include "framework/SoundManager.h"

namespace Brimlace {

void ToggleUI::ToggleisOnPlaySoundEffect() {
  if (!toggle || !toggle->isOn()) return;
  ++plays;
  if (SoundManager* sound = SoundManager::instance.get(); sound && SoundManager::IsSoundEnabled())
    sound->PlaySound(audioClip);
}

}  // namespace Brimlace
