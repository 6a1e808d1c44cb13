/*
 * Builds canvases, images, labels and buttons out of engine objects and components. MakeElement
 * does the placing for the image and label builders, and MakeButton combines those two, with the
 * label as a child of the image. MakeCover stretches over its parent instead of taking a size.
 * Nothing is remembered here: callers get plain pointers to objects that live in the scene.
 */
#include "engine/services/ServiceUi.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::service_ui {

GameObject* MakeOverlayCanvas(std::string name, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name));
  go->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  GameObject::DontDestroyOnLoad(go);
  return go;
}

GameObject* MakeElement(std::string name, GameObject* parent, Vec2 size, Vec2 position, Vec2 anchor) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* rt = RectTransform::Of(go);
  // Both anchors are the same point, so the size delta is the element's full size and does not
  // vary with the parent's.
  rt->SetAnchors(anchor, anchor);
  // With a centred pivot, the position names the element's middle, not a corner.
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return go;
}

Image* MakeCover(GameObject* parent, Color color) {
  GameObject* go = GameObject::Create("Cover", parent);
  RectTransform::Of(go)->Stretch();
  auto* image = go->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Image* MakeImage(std::string name, GameObject* parent, std::string_view sprite, Vec2 size, Vec2 position, Color color) {
  auto* image = MakeElement(std::move(name), parent, size, position)->AddComponent<Image>();
  if (!sprite.empty()) {
    image->SetSprite(sprite);
    // The border can be read only once the sprite is set, and the sprite may be null, hence the
    // test first. Without a border the image keeps its default type.
    if (image->sprite() && !image->sprite()->border().empty()) image->type = Image::Type::Sliced;
  }
  image->SetColor(color);
  return image;
}

Text* MakeLabel(std::string name, GameObject* parent, std::string text, int fontSize, Vec2 size, Vec2 position,
            Color color, bool bold) {
  auto* t = MakeElement(std::move(name), parent, size, position)->AddComponent<Text>();
  t->SetText(std::move(text));
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->bold = bold;
  t->richText = false;  // product names and prices are shown as they are
  // The label lies over its button's image; as a pointer target it could take the press meant for
  // the button.
  t->raycastTarget = false;
  return t;
}

Button* MakeButton(std::string name, GameObject* parent, std::string label, Vec2 size, Vec2 position, bool secondary,
                   std::function<void()> onClick) {
  Image* image = MakeImage(std::move(name), parent, secondary ? "UI/Panel" : "UI/Button", size, position);
  const Color ink = secondary ? Color{0.3f, 0.2f, 0.45f, 1} : Color::White();
  // The font size follows the button's height, truncated to a whole number: a height of 120 gives
  // 45.6, so 45. The primary label sits 4 units off centre to balance its shadow, which is offset
  // by -4; the secondary one has neither.
  Text* text = MakeLabel("Label", image->gameObject(), std::move(label), static_cast<int>(size.y * 0.38f), size,
                         {0, secondary ? 0.0f : 4.0f}, ink, true);
  if (!secondary) text->shadowOffset = {0, -4};
  auto* button = image->gameObject()->AddComponent<Button>();
  button->onClick.AddListener(std::move(onClick));
  return button;
}

}  // namespace eng::service_ui
