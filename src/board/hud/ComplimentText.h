#pragma once
// The praise picture the in-level scene shows over the board ("Good", "Super", "Yummy").

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class ComplimentText : public eng::Component {
 public:
  eng::Ref<eng::Image> complimentImage;
  eng::SpritePtr goodSprite;
  eng::SpritePtr superSprite;
  eng::SpritePtr yummySprite;

  // Shows the type's picture at its own size and plays "ComplimentText"; a value that is no type
  // keeps the current picture.
  void SetComplimentType(ComplimentType type);

  // The object's compliment, made with the board's compliment pictures when it has none (the
  // effect pool's copies carry only their image).
  static ComplimentText* Ensure(eng::GameObject* go);

 protected:
  void Awake() override;
};
