/*
 * Builds interface objects from the bottom up: Element creates the game object and places its
 * rectangle, Image and Text add one component to such an element, and Button layers a label, an
 * animator and a press handler over an Image. Canvas stands apart, since a root gets its scaling
 * from a scaler component instead of an Element rectangle. The helpers return the new object or
 * component, so callers can go on adjusting it.
 */
#include "framework/UiBuilder.h"

#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AnimatedButton.h"
#include "framework/FrameworkAnimations.h"

namespace ui {

eng::GameObject* Canvas(std::string name, eng::GameObject* parent, int sortingOrder, float match) {
  eng::GameObject* go = eng::GameObject::Create(std::move(name), parent);
  auto* scaler = go->AddComponent<eng::CanvasScaler>();
  scaler->matchWidthOrHeight = match;
  go->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
  return go;
}

eng::GameObject* Element(std::string name, eng::GameObject* parent, eng::Vec2 size, eng::Vec2 position,
                         eng::Vec2 anchor) {
  eng::GameObject* go = eng::GameObject::Create(std::move(name), parent);
  auto* rt = eng::RectTransform::Of(go);
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return go;
}

eng::Image* Image(std::string name, eng::GameObject* parent, std::string_view sprite, eng::Vec2 size,
                  eng::Vec2 position, eng::Color color) {
  eng::GameObject* go = Element(std::move(name), parent, size, position);
  auto* image = go->AddComponent<eng::Image>();
  if (!sprite.empty()) {
    image->SetSprite(sprite);
    // The border can be read only once the sprite is set; a sprite without one keeps the image's
    // default type.
    if (image->sprite() && !image->sprite()->border().empty()) image->type = eng::Image::Type::Sliced;
  }
  image->SetColor(color);
  return image;
}

eng::Text* Text(std::string name, eng::GameObject* parent, std::string text, int fontSize, eng::Vec2 size,
                eng::Vec2 position, eng::Color color, bool bold, eng::TextAnchor alignment) {
  eng::GameObject* go = Element(std::move(name), parent, size, position);
  auto* t = go->AddComponent<eng::Text>();
  t->SetText(std::move(text));
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->bold = bold;
  t->alignment = alignment;
  // Text takes no pointer hits, so a label lying over a button doesn't swallow the press meant for
  // it.
  t->raycastTarget = false;
  return t;
}

AnimatedButton* Button(std::string name, eng::GameObject* parent, std::string label, eng::Vec2 size,
                       eng::Vec2 position, std::function<void()> onClick, std::string_view sprite, eng::Color color) {
  RegisterFrameworkAnimations();
  eng::Image* image = Image(std::move(name), parent, sprite, size, position, color);
  eng::GameObject* go = image->gameObject();
  // The font size is 42% of the button's height, cut to a whole number: a height of 110 gives 46.
  if (!label.empty())
    Text("Label", go, std::move(label), static_cast<int>(size.y * 0.42f), size, {0, 4}, eng::Color::White(), true)
        ->shadowOffset = {0, -4};
  go->AddComponent<eng::Animator>()->SetController("Button");
  auto* button = go->AddComponent<AnimatedButton>();
  // With a null handler nothing is added here, and the caller can attach a listener later.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return button;
}

}  // namespace ui
