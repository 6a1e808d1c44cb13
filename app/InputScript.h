#pragma once
// Pointer input read from a script and injected at given frames, for tests and demos. One event
// per line, `#` starts a comment:
//   <frame> down|move|up|click <x> <y>
// x and y are screen pixels from the top-left corner of the 540 x 960 window (a click is a down
// and an up in the same frame).

#include <string>
#include <vector>

#include "engine/core/Engine.h"

class InputScript : public eng::EngineSystem {
 public:
  struct Event {
    long frame;
    std::string kind;
    float x, y;
  };

  // Reads the script; false (with `error` set) when the file cannot be read or a line is bad.
  bool Load(const std::string& path, std::string& error);
  void BeginFrame() override;

 private:
  std::vector<Event> events_;
  size_t next_ = 0;
};
