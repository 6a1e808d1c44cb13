#pragma once
// The notice shown when the board is re-rolled for want of a move: "Regenerating level" with dots
// that grow every 0.1 s; it closes itself after 0.75 s.

#include "engine/tasks/Task.h"
#include "framework/Popup.h"

namespace eng {
class Text;
}

class RegenLevelPopup : public Popup {
 public:
  static constexpr const char* kTemplate = "Popups/RegenLevelPopup";
  static constexpr float kShowTime = 0.75f;
  static constexpr float kDotTime = 0.1f;
  static constexpr int kCycles = 100;

  eng::Ref<eng::Text> text;

 protected:
  void Start() override;

 private:
  static eng::Task<void> AnimateText(eng::Ref<RegenLevelPopup> self);
  static eng::Task<void> CloseLater(eng::Ref<RegenLevelPopup> self);
};
