/*
 * Edits one line of text with the system's text input. A click gives the field focus, and from
 * then on Update applies the typed events of each frame to the stored text, while Refresh shows it
 * through the label. Leaving the edit through DeactivateInputField raises the end event; being
 * disabled ends it silently.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx, so skipping them finds where a character
// starts.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t InputField::Length(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += !Continuation(c);
  return n;
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  Refresh();
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->SetText(focused_ ? text_ + "|" : text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !interactable) return;
  focused_ = true;
  Engine::Get().System<Input>().SetTextInputActive(true);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls this method again returns at once.
  focused_ = false;
  Engine::Get().System<Input>().SetTextInputActive(false);
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) {
  // Update compares this frame number, so a press and click within one frame do not end the edit
  // they began.
  clickFrame_ = Engine::Get().time().frameCount();
  ActivateInputField();
}

void InputField::OnDisable() {
  if (!focused_) return;
  focused_ = false;
  // The engine may already be gone when the component is disabled, hence TryGet.
  if (Engine* e = Engine::TryGet()) e->System<Input>().SetTextInputActive(false);
  Refresh();
}

void InputField::Update() {
  if (!focused_) return;
  const Input& input = Engine::Get().System<Input>();
  bool changed = false;
  for (const TextEvent& e : input.textEvents()) {
    if (!e.isKey()) {
      // Control characters (newlines, tabs, escapes) are never part of the text.
      std::string typed;
      for (unsigned char c : e.text)
        if (c >= 0x20 && c != 0x7F) typed += static_cast<char>(c);
      for (size_t i = 0; i < typed.size();) {
        size_t end = i + 1;
        while (end < typed.size() && Continuation(static_cast<unsigned char>(typed[end]))) ++end;
        // Checked per code point: with limit 4 and 3 characters present, a pasted "ab" adds only
        // "a".
        if (characterLimit > 0 && Length(text_) >= static_cast<size_t>(characterLimit)) break;
        text_.append(typed, i, end - i);
        changed = true;
        i = end;
      }
      continue;
    }
    if (e.key == EditKey::Backspace) {
      if (text_.empty()) continue;
      // Steps back to the lead byte: for "é" (C3 A9) cut goes from 1 to 0 and both bytes go.
      size_t cut = text_.size() - 1;
      while (cut > 0 && Continuation(static_cast<unsigned char>(text_[cut]))) --cut;
      text_.erase(cut);
      changed = true;
      continue;
    }
    // Any other key ends the edit. The pending change is reported first, and later events of this
    // frame are dropped.
    if (changed) onValueChanged.Invoke(text_);
    DeactivateInputField();
    return;
  }
  if (changed) {
    Refresh();
    onValueChanged.Invoke(text_);
  }
  // A press elsewhere ends the edit.
  if (input.GetMouseButtonDown(0) && clickFrame_ != Engine::Get().time().frameCount()) {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect->ContainsScreenPoint(input.mousePosition())) DeactivateInputField();
  }
}

}  // namespace eng
