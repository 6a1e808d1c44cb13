#pragma once
// Finding user-interface elements of a test's scene by name, reading their labels and pressing
// them where a player would: at the centre of the element on the screen.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace test {

// The first object named `name` in `root`'s tree (depth first), or null.
inline eng::GameObject* FindNamed(eng::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (const auto& child : root->children())
    if (eng::GameObject* found = FindNamed(child.get(), name)) return found;
  return nullptr;
}

// The label of the named object, or "<no name>".
inline std::string TextOf(eng::GameObject* root, const std::string& name) {
  eng::GameObject* go = FindNamed(root, name);
  eng::Text* t = go ? go->GetComponent<eng::Text>() : nullptr;
  return t ? t->text() : "<no " + name + ">";
}

// Queues a click at the centre of the element for the next frame.
inline void InjectClickOn(eng::Engine& engine, eng::GameObject* go) {
  eng::Canvas::ForceUpdateCanvases();
  eng::Vec2 c[4];
  eng::RectTransform::Of(go)->GetWorldCorners(c);
  engine.System<eng::Input>().InjectClick({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
}

}  // namespace test
