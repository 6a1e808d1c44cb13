#pragma once
// Small helpers that build the user-interface objects the game's scenes and popup templates are
// made of: canvases, images, texts and animated buttons. Sizes and positions are in canvas units
// of the 1080 x 1920 reference.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class AnimatedButton;

namespace ui {

// A root canvas scaled to the reference resolution, matching width and height by `match`.
eng::GameObject* Canvas(std::string name, eng::GameObject* parent = nullptr, int sortingOrder = 0,
                        float match = 0.5f);
// An element of `size` at `position` from its anchor (default: the parent's centre).
eng::GameObject* Element(std::string name, eng::GameObject* parent, eng::Vec2 size, eng::Vec2 position = {},
                         eng::Vec2 anchor = {0.5f, 0.5f});
// An image element; `sprite` empty draws a plain rectangle of `color`. Nine-slice sprites are
// drawn sliced.
eng::Image* Image(std::string name, eng::GameObject* parent, std::string_view sprite, eng::Vec2 size,
                  eng::Vec2 position = {}, eng::Color color = eng::Color::White());
eng::Text* Text(std::string name, eng::GameObject* parent, std::string text, int fontSize, eng::Vec2 size,
                eng::Vec2 position = {}, eng::Color color = eng::Color::White(), bool bold = false,
                eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
// A button with the game's press animation; `label` empty for an icon button (sprite only).
AnimatedButton* Button(std::string name, eng::GameObject* parent, std::string label, eng::Vec2 size,
                       eng::Vec2 position, std::function<void()> onClick, std::string_view sprite = "UI/Button",
                       eng::Color color = eng::Color::White());

}  // namespace ui
