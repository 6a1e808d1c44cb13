#pragma once
// Shows one of two sprites on its image: the on and off looks of a switch button.

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class SpriteSwapper : public eng::Component {
 public:
  eng::SpritePtr enabledSprite;
  eng::SpritePtr disabledSprite;
  eng::Ref<eng::Image> image;

  void SwapSprite();
  void SetEnabled(bool spriteEnabled);

 protected:
  void Awake() override { image = GetComponent<eng::Image>(); }
};
