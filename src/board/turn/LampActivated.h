#pragma once
// The two looks of a charging block's full stage (a lamp, a rainbow tile generator, a bonus
// generator): its default picture, and the filled one it shows while armed. A piece taken from its
// pool starts with the default picture, whatever it showed when it went back.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

class LampActivated : public eng::Component {
 public:
  std::string DefaultState;
  std::string FilledState;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;

  void SetFilledState() { Show(FilledState, true); }
  void SetDefaultState() { Show(DefaultState, false); }
  bool filled() const { return filled_; }

 protected:
  void OnEnable() override { SetDefaultState(); }

 private:
  void Show(const std::string& sprite, bool filled) {
    filled_ = filled;
    if (spriteRenderer && !sprite.empty()) spriteRenderer->SetSprite(sprite);
  }
  bool filled_ = false;
};
