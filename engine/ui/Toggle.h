#pragma once
// An on/off switch: a click flips `isOn`; `graphic` (a check mark) shows while it is on and
// `onValueChanged` tells the new state.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void RefreshGraphic();
  bool isOn_ = true;
};

}  // namespace eng
