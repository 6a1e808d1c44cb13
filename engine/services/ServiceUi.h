#pragma once
// Small builders for the screens the platform services draw themselves (the advertisement card,
// the test store's question), on the engine's canvas, image, text and button. Sizes are canvas
// units of the 1080 x 1920 reference.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace eng::service_ui {

// A root canvas over everything else, kept across scene loads.
GameObject* MakeOverlayCanvas(std::string name, int sortingOrder);
// An element of `size` at `position` from its anchor point in the parent.
GameObject* MakeElement(std::string name, GameObject* parent, Vec2 size, Vec2 position = {}, Vec2 anchor = {0.5f, 0.5f});
// An image filling its parent; it catches the pointer, so nothing behind it can be pressed.
Image* MakeCover(GameObject* parent, Color color);
// An image (sliced when its sprite has borders); an empty sprite draws a plain rectangle.
Image* MakeImage(std::string name, GameObject* parent, std::string_view sprite, Vec2 size, Vec2 position = {},
               Color color = Color::White());
Text* MakeLabel(std::string name, GameObject* parent, std::string text, int fontSize, Vec2 size, Vec2 position = {},
            Color color = Color::White(), bool bold = false);
// The game's green button; a secondary one (a way back) is a light panel with dark text.
Button* MakeButton(std::string name, GameObject* parent, std::string label, Vec2 size, Vec2 position, bool secondary,
                   std::function<void()> onClick);

}  // namespace eng::service_ui
