/*
 * Swaps an image between three praise pictures and plays one sound. Ensure readies an object on
 * demand and loads the sprites SetComplimentType picks from.
 */
#include "board/hud/ComplimentText.h"

#include "board/look/BoardArt.h"
#include "engine/render/Art.h"
#include "framework/SoundManager.h"

void ComplimentText::Awake() {
  if (!complimentImage) complimentImage = GetComponent<eng::Image>();
}

void ComplimentText::SetComplimentType(ComplimentType type) {
  eng::Image* image = complimentImage.get();
  if (image) {
    switch (type) {
      case ComplimentType::Good: image->SetSprite(goodSprite); break;
      case ComplimentType::Super: image->SetSprite(superSprite); break;
      case ComplimentType::Yummy: image->SetSprite(yummySprite); break;
    }
    // Without this a picture would be stretched to the size of the one before it; with no sprite
    // there is no size to take.
    if (image->sprite()) image->SetNativeSize();
  }
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("ComplimentText");
}

ComplimentText* ComplimentText::Ensure(eng::GameObject* go) {
  if (!go) return nullptr;
  if (auto* c = go->GetComponent<ComplimentText>()) return c;
  RegisterBoardArt();
  auto* c = go->AddComponent<ComplimentText>();
  // Fills the image even if Awake has not run at this point.
  if (!c->complimentImage) c->complimentImage = go->GetComponent<eng::Image>();
  c->goodSprite = eng::Sprites::Get("Fx/ComplimentGood");
  c->superSprite = eng::Sprites::Get("Fx/ComplimentSuper");
  c->yummySprite = eng::Sprites::Get("Fx/ComplimentYummy");
  return c;
}
