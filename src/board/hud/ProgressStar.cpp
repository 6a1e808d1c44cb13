/*
 * Swaps a star marker between its two sprites; the "Pop" trigger fires only on the way to on.
 */
#include "board/hud/ProgressStar.h"

void ProgressStar::Awake() {
  animator = GetComponent<eng::Animator>();
  if (!image) image = GetComponent<eng::Image>();
  if (image) image->SetSprite(offSprite);
}

void ProgressStar::Activate() {
  if (image) image->SetSprite(onSprite);
  if (animator) animator->SetTrigger("Pop");
}

void ProgressStar::Diactivate() {
  if (image) image->SetSprite(offSprite);
}
