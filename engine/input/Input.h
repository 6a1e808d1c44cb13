#pragma once
// Pointer input: the mouse and the first finger on a touch screen act as one primary pointer,
// with buttons 0 (left, and touches), 1 (right) and 2 (middle). Positions are screen pixels with
// the origin at the bottom left. The state changes once per frame, at BeginFrame: events that
// arrived since the previous frame (from the window, or injected by tests and scripted runs) are
// applied in order, so a press and a release in the same frame both show.
// With a window it also pumps the SDL event queue: quitting asks the engine to stop, resizing
// goes to the render system, typed text and editing keys go to the text events.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace eng {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// Keyboard input that text fields read: typed text (UTF-8, as the system's text input composes it)
// and the editing keys, in the order they came.
enum class EditKey { Backspace, Return, Escape };
struct TextEvent {
  std::string text;  // empty for a key
  EditKey key = EditKey::Backspace;
  bool isKey() const { return text.empty(); }
};

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Move;
  Vec2 position;
  int button = 0;
};

class Input : public EngineSystem {
 public:
  static constexpr int kButtons = 3;

  void BeginFrame() override;

  // Pressed this frame / released this frame / held now.
  bool GetMouseButtonDown(int button) const { return Valid(button) && down_[button]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && up_[button]; }
  bool GetMouseButton(int button) const { return Valid(button) && held_[button]; }
  Vec2 mousePosition() const { return position_; }
  // What happened to the pointer this frame, in order.
  const std::vector<PointerEvent>& frameEvents() const { return frame_; }

  // Queued and applied at the next BeginFrame.
  void InjectPointerDown(Vec2 screen, int button = 0);
  void InjectPointerMove(Vec2 screen);
  void InjectPointerUp(Vec2 screen, int button = 0);
  // A press and a release at the same point, both in the next frame.
  void InjectClick(Vec2 screen, int button = 0);

  // Typed text and editing keys of this frame, in order.
  const std::vector<TextEvent>& textEvents() const { return textFrame_; }
  void InjectText(std::string utf8);
  void InjectKey(EditKey key);
  // While on, the window delivers typed text (and a phone shows its keyboard).
  void SetTextInputActive(bool on);
  bool textInputActive() const { return textInput_; }

 private:
  static bool Valid(int b) { return b >= 0 && b < kButtons; }
  void PumpWindowEvents();

  std::vector<PointerEvent> queue_, frame_;
  std::vector<TextEvent> textQueue_, textFrame_;
  bool textInput_ = false;
  bool down_[kButtons] = {}, up_[kButtons] = {}, held_[kButtons] = {};
  Vec2 position_;
  long long finger_ = -1;  // the touch that drives the pointer
};

}  // namespace eng
