/*
 * Shows a message popup and lets the caller wait until it is closed. RegisterAlertPopup supplies
 * the template that Show opens by name; Show fills in the title and text and then awaits the
 * dialog. The OK button, the close button and the background all lead to OnOkPressed, which ends
 * that wait.
 */
#include "game/AlertPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"

void AlertPopup::SetTitle(const std::string& value) {
  if (!title) return;
  title->SetText(value);
  // Back to full size first, since fitting an earlier, longer title may have shrunk the font.
  title->SetFontSize(72);
  economy_ui::FitOnOneLine(title.get(), 680);
}

void AlertPopup::SetText(const std::string& value) {
  if (text) text->SetText(value);
}

void AlertPopup::OnOkPressed() {
  // Further presses while the popup is closing are ignored.
  if (!isClosing()) Close();
}

eng::Task<void> AlertPopup::Show(BaseScene* scene, std::string titleText, std::string bodyText) {
  if (!scene) {
    eng::log::Warn("alert \"{}\" not shown: no scene is on screen", titleText);
    co_return;
  }
  AlertPopup* popup = nullptr;
  try {
    popup = co_await scene->OpenPopupAsync<AlertPopup>("Popups/AlertPopup", false);
  } catch (const std::exception& e) {
    eng::log::Error("alert \"{}\" not shown: {}", titleText, e.what());
  }
  // Null means the opening failed and was logged, or gave no popup; the caller's wait just ends.
  if (!popup) co_return;
  eng::Ref<AlertPopup> ref(popup);
  popup->SetTitle(titleText);
  popup->SetText(bodyText);
  co_await popup->ExecuteDialog();
}

void RegisterAlertPopup() {
  using namespace economy_ui;
  eng::Engine::Get().templates().Register("Popups/AlertPopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{880, 700};
    auto* p = PopupFrame<AlertPopup>(parent, "AlertPopup", size, "");
    eng::GameObject* root = p->gameObject();
    p->title = root->transform()->Find("Title")->gameObject()->GetComponent<eng::Text>();
    CloseButton(root, size, Call<AlertPopup>(p, &AlertPopup::OnCloseButtonPressed));
    p->text = ui::Text("Text", root, "", 52, {760, 300}, {0, 20}, kBody);
    ui::Button("OkButton", root, TranslatedText::GetOkText(), {420, 150}, {0, -230}, Call<AlertPopup>(p, &AlertPopup::OnOkPressed),
               "UI/Button", kGreen);
    return root;
  });
}
