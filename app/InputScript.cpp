/*
 * Load reads the whole script into events_, and BeginFrame then injects, in file order, the events
 * whose frame has come, with next_ marking the first one still to send.
 */
#include "InputScript.h"

#include <fstream>
#include <sstream>

#include "engine/input/Input.h"

bool InputScript::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the input script " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ss(line);
    Event e{};
    if (!(ss >> e.frame)) continue;  // blank line
    if (!(ss >> e.kind >> e.x >> e.y) ||
        (e.kind != "down" && e.kind != "move" && e.kind != "up" && e.kind != "click")) {
      error = path + ":" + std::to_string(number) + ": expected '<frame> down|move|up|click <x> <y>'";
      return false;
    }
    events_.push_back(e);
  }
  return true;
}

// An event with an earlier frame than the one before it waits for that one, since next_ only moves
// forward.
void InputScript::BeginFrame() {
  eng::Engine& engine = eng::Engine::Get();
  auto& input = engine.System<eng::Input>();
  const long frame = engine.time().frameCount();
  const float h = static_cast<float>(engine.screen().height);
  // Scripts use window-style coordinates; the input wants its origin at the bottom left.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const Event& e = events_[next_];
    // Flips y: on a screen 960 high, a script's y of 100 becomes 860.
    const eng::Vec2 p{e.x, h - e.y};
    if (e.kind == "down") input.InjectPointerDown(p);
    if (e.kind == "move") input.InjectPointerMove(p);
    if (e.kind == "up") input.InjectPointerUp(p);
    if (e.kind == "click") input.InjectClick(p);
  }
}
