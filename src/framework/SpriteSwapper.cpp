/*
 * Works out the next look from the sprite now shown, so no on/off flag is stored.
 */
#include "framework/SpriteSwapper.h"

void SpriteSwapper::SwapSprite() {
  if (!image) return;
  image->SetSprite(image->sprite() == enabledSprite ? disabledSprite : enabledSprite);
}

void SpriteSwapper::SetEnabled(bool spriteEnabled) {
  if (image) image->SetSprite(spriteEnabled ? enabledSprite : disabledSprite);
}
