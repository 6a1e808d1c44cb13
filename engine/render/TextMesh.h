#pragma once
// Text in the world, sorted with the sprites: labels on board pieces (a bomb's countdown). Its
// rectangle is `size` world units around the object (the pivot in the middle); a line of text is
// `characterSize` world units high. Rich colour and bold tags work as in the interface's Text.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Registry.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Camera;
class Painter;

class TextMesh : public Component {
 public:
  TextMesh();
  ~TextMesh() override;

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  float characterSize = 0.4f;
  Vec2 size{1, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = true;
  bool richText = true;
  std::string sortingLayerName = "Pieces";
  int sortingOrder = 1;

  void Draw(Painter& painter, const Camera& camera) const;
  uint64_t serial() const { return serial_; }

 private:
  std::string text_;
  Color color_ = Color::White();
  uint64_t serial_;
  Registry<TextMesh>::Slot slot_;
  struct Cache {
    std::string text;
    int px = 0;
    bool rich = true, bold = true;
    TextBlockLayout layout;
  };
  mutable Cache cache_;
};

}  // namespace eng
