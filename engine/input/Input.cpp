/*
 * Collects window and injected events in queues, then turns them into per-frame state. Both
 * sources share the same queues, so scripted input follows the same path as real input from there
 * on. BeginFrame pumps the window first, swaps the queues into the frame lists and replays the
 * pointer events in order to update position and button flags. Text and editing keys are only
 * handed over as a list for their readers.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
// SDL numbers the middle button 2 and the right one 3, so the values cannot just be shifted down
// by one; -1 marks buttons that the caller drops.
int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
}  // namespace

void Input::InjectPointerDown(Vec2 screen, int button) {
  queue_.push_back({PointerEvent::Kind::Down, screen, button});
}
// The button value is a filler: BeginFrame changes button flags only for Down and Up.
void Input::InjectPointerMove(Vec2 screen) { queue_.push_back({PointerEvent::Kind::Move, screen, 0}); }
void Input::InjectPointerUp(Vec2 screen, int button) {
  queue_.push_back({PointerEvent::Kind::Up, screen, button});
}
void Input::InjectClick(Vec2 screen, int button) {
  InjectPointerDown(screen, button);
  InjectPointerUp(screen, button);
}

void Input::InjectText(std::string utf8) {
  // Empty text marks a key event, so queuing an empty string would read as a Backspace press. For
  // real text the key field is ignored.
  if (!utf8.empty()) textQueue_.push_back({std::move(utf8), EditKey::Backspace});
}
void Input::InjectKey(EditKey key) { textQueue_.push_back({std::string(), key}); }

void Input::SetTextInputActive(bool on) {
  if (textInput_ == on) return;
  textInput_ = on;
  auto* rs = Engine::Get().GetSystem<RenderSystem>();
  // The flag has already changed by now, so runs without a window still report it; only the SDL
  // calls are skipped.
  if (!rs || !rs->hasWindow()) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void Input::PumpWindowEvents() {
  auto* rs = Engine::Get().GetSystem<RenderSystem>();
  if (!rs || !rs->hasWindow()) return;
  const Screen& screen = Engine::Get().screen();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Engine::Get().RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        rs->HandleWindowEvent(e);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
        const int b = ButtonOf(e.button.button);
        if (b < 0) break;
        const Vec2 p = rs->WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        queue_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, p, b});
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        queue_.push_back({PointerEvent::Kind::Move,
                          rs->WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const long long id = static_cast<long long>(e.tfinger.fingerId);
        // The first finger down owns the pointer until it lifts. If finger 5 is down and finger 8
        // follows, 8 is ignored, even after 5 lifts, until it touches down again.
        if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = id;
        if (id != finger_) break;
        // SDL gives finger positions as fractions from the top left. On a screen 1000 high, y =
        // 0.25 becomes 750 from the bottom.
        const Vec2 p{e.tfinger.x * static_cast<float>(screen.width),
                     static_cast<float>(screen.height) * (1 - e.tfinger.y)};
        const auto kind = e.type == SDL_FINGERDOWN   ? PointerEvent::Kind::Down
                          : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                   : PointerEvent::Kind::Move;
        queue_.push_back({kind, p, 0});
        if (e.type == SDL_FINGERUP) finger_ = -1;
        break;
      }
      case SDL_TEXTINPUT:
        if (textInput_) InjectText(e.text.text);
        break;
      case SDL_KEYDOWN:
        if (!textInput_) break;
        // Key repeats are not filtered out, so holding Backspace queues further presses.
        if (e.key.keysym.sym == SDLK_BACKSPACE) InjectKey(EditKey::Backspace);
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) InjectKey(EditKey::Return);
        if (e.key.keysym.sym == SDLK_ESCAPE) InjectKey(EditKey::Escape);
        break;
      default:
        break;
    }
  }
}

void Input::BeginFrame() {
  PumpWindowEvents();
  // Press and release flags last one frame; held_ carries over until a release arrives.
  for (int b = 0; b < kButtons; ++b) down_[b] = up_[b] = false;
  frame_.clear();
  // The swap leaves queue_ empty, so events injected later in the frame wait for the next
  // BeginFrame.
  frame_.swap(queue_);
  textFrame_.clear();
  textFrame_.swap(textQueue_);
  for (const PointerEvent& e : frame_) {
    position_ = e.position;
    // An event with an unknown button still moves the pointer but sets no flag.
    if (!Valid(e.button)) continue;
    if (e.kind == PointerEvent::Kind::Down) {
      down_[e.button] = true;
      held_[e.button] = true;
    } else if (e.kind == PointerEvent::Kind::Up) {
      up_[e.button] = true;
      held_[e.button] = false;
    }
  }
}

}  // namespace eng
