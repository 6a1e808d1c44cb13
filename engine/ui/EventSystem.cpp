/*
 * Turns the frame's pointer events into calls on the handlers of interface objects. BeginFrame
 * passes each event to Press, Move or Release, which share one ButtonState per button: Press
 * records the objects found under the pointer, Move may turn the press into a drag, and Release
 * reads the state and clears it. Objects are kept as Refs and looked up again before use, because
 * handlers may destroy them. Move and Release skip a button that has no press on record.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRender.h"

namespace eng {

namespace {

// The nearest object, from `go` up, with an active and enabled component implementing H.
template <class H>
GameObject* HandlerOf(GameObject* go, H** out = nullptr) {
  // A destroyed object ends the search with null instead of handing it on to the parent. Among
  // several handlers on one object the first component wins.
  for (GameObject* g = go; g; g = g->parent()) {
    if (g->IsDestroyed()) return nullptr;
    for (const auto& c : g->components())
      if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) {
        if (out) *out = h;
        return g;
      }
  }
  return nullptr;
}

template <class H, class F>
void Send(GameObject* target, F&& call) {
  if (!target || target->IsDestroyed()) return;
  H* h = nullptr;
  // The handler must sit on the target itself. If it was disabled since the press, the search may
  // end at a parent, and nothing is sent.
  if (HandlerOf<H>(target, &h) == target && h) call(*h);
}

template <class H, class F>
GameObject* SendUp(GameObject* hit, F&& call) {
  H* h = nullptr;
  GameObject* g = HandlerOf<H>(hit, &h);
  if (g && h) call(*h);
  return g;
}

}  // namespace

EventSystem::EventSystem() { Engine::Get().System<Input>(); }

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const {
  std::vector<GameObject*> hits;
  detail::RaycastUi(screen, &hits);
  return hits;
}

GameObject* EventSystem::RaycastTop(Vec2 screen) const { return detail::RaycastUi(screen); }

bool EventSystem::IsPointerOverUi() const {
  return enabled && RaycastTop(Engine::Get().System<Input>().mousePosition()) != nullptr;
}

bool IsPointerOverUi() {
  Engine* e = Engine::TryGet();
  if (!e) return false;
  auto* es = e->GetSystem<EventSystem>();
  return es && es->IsPointerOverUi();
}

void EventSystem::BeginFrame() {
  Input& input = Engine::Get().System<Input>();
  if (!enabled) return;
  // The handlers may add pointer events of their own; take this frame's list as it is now.
  const std::vector<PointerEvent> events = input.frameEvents();
  for (const PointerEvent& e : events) {
    // Press and Release index buttons_ with this number, so it has to lie within the array.
    if (e.button < 0 || e.button >= Input::kButtons) continue;
    switch (e.kind) {
      case PointerEvent::Kind::Down: Press(e); break;
      case PointerEvent::Kind::Move: Move(e); break;
      case PointerEvent::Kind::Up: Release(e); break;
    }
  }
}

void EventSystem::Press(const PointerEvent& e) {
  ButtonState& s = buttons_[e.button];
  GameObject* hit = RaycastTop(e.position);
  PointerEventData d;
  d.button = static_cast<PointerButton>(e.button);
  d.position = d.pressPosition = e.position;
  d.pointerCurrentRaycast = d.pointerPressRaycast = hit;
  // Cleared as a whole, so an earlier press that saw no release leaves nothing behind.
  s = {};
  s.held = true;
  s.eligibleForClick = true;
  s.pressPosition = s.lastPosition = e.position;
  s.pressRaycast = hit;
  // Both are looked up before OnPointerDown runs, since that handler may change the tree.
  s.click = HandlerOf<IPointerClickHandler>(hit);
  s.drag = HandlerOf<IDragHandler>(hit);
  GameObject* pressed = SendUp<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // With no press handler the click's object stands in. Move needs it to cancel the click when
  // another object takes the drag, as when a list is dragged by a button inside it.
  s.press = pressed ? pressed : s.click.get();
}

void EventSystem::Move(const PointerEvent& e) {
  // A move carries no button: it drags every button held.
  for (int b = 0; b < Input::kButtons; ++b) {
    ButtonState& s = buttons_[b];
    if (!s.held) continue;
    PointerEventData d;
    d.button = static_cast<PointerButton>(b);
    d.position = e.position;
    d.delta = e.position - s.lastPosition;
    d.pressPosition = s.pressPosition;
    d.pointerPressRaycast = s.pressRaycast.get();
    // Updated even when nothing takes the drag, because Release compares against it.
    s.lastPosition = e.position;
    GameObject* drag = s.drag.get();
    if (!drag) continue;
    // Measured from the press and not from the last move, so small steps add up: with a threshold
    // of 10, three moves of 4 pixels in one direction start the drag at 12.
    if (!s.dragging && (e.position - s.pressPosition).Length() >= dragThreshold) {
      s.dragging = true;
      if (GameObject* p = s.press.get(); p && p != drag) {
        d.pointerCurrentRaycast = RaycastTop(e.position);
        Send<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        s.press.reset();
        s.eligibleForClick = false;
      }
      d.dragging = true;
      SendUp<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    if (s.dragging) {
      d.dragging = true;
      // Read again because OnBeginDrag may have destroyed the object. The move that starts a drag
      // also delivers its first OnDrag.
      if (GameObject* g = s.drag.get()) Send<IDragHandler>(g, [&](IDragHandler& h) { h.OnDrag(d); });
    }
  }
}

void EventSystem::Release(const PointerEvent& e) {
  ButtonState& s = buttons_[e.button];
  if (!s.held) return;
  // The last stretch is delivered as a move first, so the drag reaches the release point before it
  // ends, and crossing the threshold only now can still cancel the click.
  if (s.lastPosition != e.position) Move({PointerEvent::Kind::Move, e.position, e.button});
  GameObject* hit = RaycastTop(e.position);
  PointerEventData d;
  d.button = static_cast<PointerButton>(e.button);
  d.position = e.position;
  d.pressPosition = s.pressPosition;
  d.pointerCurrentRaycast = hit;
  d.pointerPressRaycast = s.pressRaycast.get();
  d.dragging = s.dragging;
  // Copies: a handler may press again or destroy what it touches.
  const ButtonState was = s;
  s = {};
  if (GameObject* p = was.press.get()) Send<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // Press and release may hit different graphics, such as a button's label and its icon, as long
  // as both lead up to the same click handler.
  if (GameObject* c = was.click.get(); c && was.eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == c)
    Send<IPointerClickHandler>(c, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (was.dragging)
    if (GameObject* g = was.drag.get()) SendUp<IEndDragHandler>(g, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

}  // namespace eng
