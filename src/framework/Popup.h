#pragma once
// Base of every dialog: a component on the root of a popup template, created when the popup opens
// and destroyed when it closes. Callers await its end with ExecuteDialog.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/tasks/Task.h"

class BaseScene;

class Popup : public eng::Component {
 public:
  eng::Ref<BaseScene> parentScene;
  eng::Ref<eng::Animator> animator;
  bool executing = false;

  // Starts closing this popup: its panel fades, the "Close" state plays (when it has an animator)
  // and the object goes 0.5 s later; without an animator it goes at once.
  virtual void Close();
  // Completes once the popup has closed, however it goes (also when it is destroyed with its
  // scene), and at once when it is already closed.
  eng::Task<void> ExecuteDialog();
  // The darkening panel behind the popup was clicked.
  virtual void OnBackgroundClick() {}
  // The delayed destruction after the closing animation.
  eng::Task<void> DestroyPopup();

  bool isClosing() const { return closing_; }

 protected:
  void Awake() override;

 private:
  bool closing_ = false;
};
