#pragma once
// The announcement of the end-of-level bonus; it closes itself 1.5 s after it starts.

#include "engine/tasks/Task.h"
#include "framework/Popup.h"

class SpecialCandiesAwardPopup : public Popup {
 public:
  static constexpr const char* kTemplate = "Popups/SpecialCandiesAwardPopup";
  static constexpr float kShowTime = 1.5f;

 protected:
  void Start() override;

 private:
  static eng::Task<void> AutoClose(eng::Ref<SpecialCandiesAwardPopup> self);
};
