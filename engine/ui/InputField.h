#pragma once
// A one-line text field: a tap focuses it and turns the system's text input on; typed text is
// appended (up to `characterLimit` characters when it is above 0), Backspace removes the last
// character, and Return, Escape, or a press anywhere outside the field ends the edit, which
// raises `onEndEdit` with the text. While focused the label shows a caret after the text.
// Characters are counted as UTF-8 code points; control characters are never taken.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class InputField : public Component, public IPointerClickHandler {
 public:
  Ref<Text> textComponent;
  int characterLimit = 0;
  bool interactable = true;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text without raising an event.
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(const PointerEventData& e) override;

  // Counts UTF-8 code points.
  static size_t Length(const std::string& utf8);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
  long clickFrame_ = -1;
};

}  // namespace eng
