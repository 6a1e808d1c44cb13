#pragma once
// Base of the scene controllers. Opens popups from their templates ("Popups/<name>") on the scene's
// canvas behind a darkening panel that catches clicks outside the popup, and keeps the open popups
// and their panels on two stacks, one panel per popup.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "framework/Popup.h"

class BaseScene : public eng::Component {
 public:
  // Alpha of a darkening panel once faded in.
  static constexpr float kPanelAlpha = 0.859375f;

  eng::Ref<eng::GameObject> canvas;
  std::vector<eng::Ref<eng::GameObject>> currentPopups;  // newest last
  std::vector<eng::Ref<eng::GameObject>> currentPanels;  // one per opened popup, newest last

  // Opens the template at `popupName` and returns its `T` component once it is on screen. Fails
  // (after removing its panel) when the template does not exist or holds no `T`. Every popup gets
  // its panel; `darkenBackground` is kept for the callers' sake.
  template <class T>
  eng::Task<T*> OpenPopupAsync(std::string popupName, bool darkenBackground = true);

  // Removes `popup`'s entry and fades out and destroys its own panel, wherever it sits in the stacks.
  eng::Task<void> ClosePopup(Popup* popup);
  // Removes the topmost popup entry and its panel.
  eng::Task<void> ClosePopup();

  bool IsCanvasActive() const;
  // Whether any popup is open (on screen, not yet closed).
  bool HasOpenPopup();

  static eng::Task<void> FadeIn(eng::Ref<eng::Image> image, float time, eng::CancellationToken token = {});
  static eng::Task<void> FadeOut(eng::Ref<eng::Image> image, float time, eng::CancellationToken token = {});

 private:
  struct Opening {
    eng::GameObject* panel;
    eng::Component* popup;
  };
  // The steps of an opening that do not depend on T; the popup component is found by `find`.
  eng::Task<Opening> OpenPopupInternal(std::string popupName,
                                       eng::Component* (*find)(eng::GameObject* root));
  void PrunePopups();
};

template <class T>
eng::Task<T*> BaseScene::OpenPopupAsync(std::string popupName, bool darkenBackground) {
  (void)darkenBackground;
  // T may be a popup class or an interface that popups implement.
  auto find = [](eng::GameObject* root) -> eng::Component* {
    return dynamic_cast<eng::Component*>(root->GetComponentInChildren<T>(true));
  };
  Opening o = co_await OpenPopupInternal(std::move(popupName), +find);
  co_return dynamic_cast<T*>(o.popup);
}
