/*
 * Opens and closes popups over a scene's canvas, each with a dark panel beneath it that takes
 * background clicks. Opening lists the panel, fades it in, then makes the popup and links the two
 * through PopupPanel; closing follows that link to find the right panel. The steps run as
 * coroutines, so objects can vanish during a wait and are held through references that are tested
 * afterwards.
 */
#include "framework/BaseScene.h"

#include <algorithm>

#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
template <class T>
void Erase(std::vector<eng::Ref<T>>& v, const T* item) {
  v.erase(std::remove_if(v.begin(), v.end(), [item](const eng::Ref<T>& r) { return r.Is(item); }), v.end());
}

// Which panel belongs to which popup: kept on the popup object, so that closing any popup finds
// its own panel whatever opened after it.
struct PopupPanel : eng::Component {
  eng::Ref<eng::GameObject> panel;
};
}  // namespace

bool BaseScene::IsCanvasActive() const {
  eng::GameObject* c = canvas.get();
  if (!c || !c->activeInHierarchy()) return false;
  auto* cv = c->GetComponent<eng::Canvas>();
  // A canvas object without a Canvas component counts as active.
  return !cv || cv->enabled();
}

// Drops popups that were destroyed without going through ClosePopup, which would otherwise still
// count as open.
void BaseScene::PrunePopups() {
  currentPopups.erase(std::remove_if(currentPopups.begin(), currentPopups.end(),
                                     [](const eng::Ref<eng::GameObject>& r) { return !r; }),
                      currentPopups.end());
}

bool BaseScene::HasOpenPopup() {
  PrunePopups();
  return !currentPopups.empty();
}

eng::Task<BaseScene::Opening> BaseScene::OpenPopupInternal(std::string popupName,
                                                          eng::Component* (*find)(eng::GameObject*)) {
  eng::Engine& engine = eng::Engine::Get();
  eng::Ref<BaseScene> self(this);
  eng::GameObject* parent = canvas.get();
  if (!parent) throw std::runtime_error("cannot open " + popupName + ": the scene has no canvas");
  const bool exists = engine.templates().Has(popupName);

  // The panel: black, transparent at first, stretched over the whole canvas.
  eng::GameObject* panel = eng::GameObject::Create("Panel", parent);
  eng::RectTransform::Of(panel)->Stretch();
  auto* image = panel->AddComponent<eng::Image>();
  image->SetColor(eng::Color(0, 0, 0, 0));
  eng::Ref<eng::GameObject> panelRef(panel);
  currentPanels.push_back(panelRef);

  // Takes back the panel, then logs and throws, so nothing after a call to it runs. The scene is
  // tested first because the fade may have outlived it.
  auto fail = [&](const std::string& why) {
    if (self) Erase(self->currentPanels, panelRef.raw());
    eng::GameObject::Destroy(panelRef.get());
    eng::log::Error("{}", why);
    throw std::runtime_error(why);
  };

  co_await FadeIn(eng::Ref<eng::Image>(image), 0.1f, DestroyToken());
  // If the scene went away during the fade, the caller gets an Opening with two null pointers
  // instead of an exception. There is no further wait below, so using this stays valid to the end.
  if (!self) co_return Opening{nullptr, nullptr};
  if (!exists) fail("popup template '" + popupName + "' does not exist");
  if (!panelRef) fail("the panel of " + popupName + " went away while it opened");

  eng::GameObject* root = engine.templates().Instantiate(popupName, parent);
  if (!root) fail("popup template '" + popupName + "' could not be made");
  eng::Component* found = find(root);
  Popup* popup = found ? dynamic_cast<Popup*>(found) : nullptr;
  if (!popup) {
    eng::GameObject::Destroy(root);
    fail("popup template '" + popupName + "' holds no popup of the requested kind");
  }
  eng::GameObject* popupObject = popup->gameObject();
  // The popup component may sit on a child of the template. It must move to the canvas before the
  // template's root is destroyed, or it would go with it.
  popupObject->transform()->SetParent(parent->transform(), false);
  if (popupObject != root) eng::GameObject::Destroy(root);
  popup->parentScene = this;
  popupObject->AddComponent<PopupPanel>()->panel = panelRef;

  // Added only after the fade, so a click on the panel while it darkens does nothing.
  auto* button = panel->AddComponent<eng::Button>();
  eng::Ref<Popup> popupRef(popup);
  button->onClick.AddListener([popupRef] {
    if (popupRef) popupRef->OnBackgroundClick();
  });
  currentPopups.emplace_back(popupObject);
  co_return Opening{panel, popup};
}

eng::Task<void> BaseScene::ClosePopup(Popup* popup) {
  if (!popup) co_return;
  eng::GameObject* go = popup->gameObject();
  auto* link = go->GetComponent<PopupPanel>();
  eng::Ref<eng::GameObject> panel = link ? link->panel : eng::Ref<eng::GameObject>();
  // Both list entries go before the wait, so HasOpenPopup no longer counts this popup while its
  // panel is still there. Only the panel is destroyed here, not the popup's object.
  Erase(currentPopups, go);
  if (panel) Erase(currentPanels, panel.get());
  if (!panel) co_return;
  auto* image = panel->GetComponent<eng::Image>();
  co_await FadeOut(eng::Ref<eng::Image>(image), 0.2f);
  eng::GameObject::Destroy(panel.get());
}

eng::Task<void> BaseScene::ClosePopup() {
  PrunePopups();
  if (currentPopups.empty() || currentPanels.empty()) co_return;
  eng::GameObject* top = currentPopups.back().get();
  if (auto* p = top ? top->GetComponent<Popup>() : nullptr) {
    co_await ClosePopup(p);
    co_return;
  }
  // An entry without a Popup component is just dropped from the list; its object is left alone.
  currentPopups.pop_back();
}

eng::Task<void> BaseScene::FadeIn(eng::Ref<eng::Image> image, float time, eng::CancellationToken token) {
  if (!image) co_return;
  const float a0 = image->color().a;
  float t = 0;
  while (t < 1) {
    if (!image) co_return;
    image->SetColor(image->color().WithAlpha(a0 + (kPanelAlpha - a0) * eng::Clamp01(t)));
    co_await eng::EndOfFrame(token);
    // Progress is the share of the duration that has passed. With a time of 0.1 and frames of 0.04
    // seconds, t runs 0, 0.4, 0.8 and the loop ends at 1.2.
    t += eng::Engine::Get().time().deltaTime() / time;
  }
}

eng::Task<void> BaseScene::FadeOut(eng::Ref<eng::Image> image, float time, eng::CancellationToken token) {
  const float a0 = 0;
  float t = 0;
  while (t < 1) {
    // A missing image does not end the loop, so the caller waits just as long.
    if (image) image->SetColor(image->color().WithAlpha(a0 * (1 - eng::Clamp01(t))));
    co_await eng::EndOfFrame(token);
    t += eng::Engine::Get().time().deltaTime() / time;
  }
}
