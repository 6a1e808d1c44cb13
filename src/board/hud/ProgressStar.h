#pragma once
// One star marker of the score bar: its off look until the score reaches the star's threshold,
// then its on look with a "Pop".

#include "engine/core/Component.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class ProgressStar : public eng::Component {
 public:
  eng::Ref<eng::Image> image;
  eng::SpritePtr onSprite;
  eng::SpritePtr offSprite;
  eng::Ref<eng::Animator> animator;

  void Activate();
  void Diactivate();
  bool isOn() const { return image && onSprite && image->sprite() == onSprite; }

 protected:
  void Awake() override;
};
