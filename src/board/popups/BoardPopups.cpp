/*
 * Builds the board's two popups in code and registers their builders as templates. Both builders
 * follow one pattern: a root element of the panel's size, the background, the contents, then an
 * Animator on the root with the "Popup" controller and the component that runs the popup.
 */
#include "board/popups/BoardPopups.h"

#include "board/popups/RegenLevelPopup.h"
#include "board/popups/SpecialCandiesAwardPopup.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkAnimations.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"

namespace {
const eng::Color kInk = eng::Color::Rgb(90, 60, 140);
}

eng::GameObject* BuildRegenLevelPopup(eng::GameObject* parent) {
  eng::GameObject* root = ui::Element("RegenLevelPopup", parent, {980, 320});
  ui::Image("Background", root, "UI/Panel", {980, 320});
  root->AddComponent<eng::Animator>()->SetController("Popup");
  // The text below starts empty; the component gets a pointer to it, so it needs no search by
  // object name.
  auto* popup = root->AddComponent<RegenLevelPopup>();
  // Left-aligned, wide enough for the longest language with its three dots: the dots grow
  // without moving the words.
  eng::Text* text = ui::Text("Text", root, "", 58, {880, 200}, {10, 0}, kInk, true, eng::TextAnchor::MiddleLeft);
  text->wrap = false;
  popup->text = text;
  return root;
}

eng::GameObject* BuildSpecialCandiesAwardPopup(eng::GameObject* parent) {
  eng::GameObject* root = ui::Element("SpecialCandiesAwardPopup", parent, {900, 420});
  ui::Image("Background", root, "UI/Panel", {900, 420});
  // The candies flank the title symmetrically: 150 wide and centred 330 from the middle, they
  // reach out to 405, inside the panel's half width of 450.
  ui::Image("LeftCandy", root, "Gem/RedCandyWrapped", {150, 150}, {-330, 0});
  ui::Image("RightCandy", root, "Gem/BlueCandyVerticalStriped", {150, 150}, {330, 0});
  eng::Text* title = ui::Text("Title", root, "Bonus!", 110, {520, 200}, {0, 20}, kInk, true);
  title->shadowOffset = {0, -5};
  auto* translated = title->gameObject()->AddComponent<TranslatedText>();
  translated->French = "Bonus !";
  translated->German = "Bonus!";
  translated->RussianText = "Бонус!";
  translated->Spanish = "¡Bonus!";
  root->AddComponent<eng::Animator>()->SetController("Popup");
  root->AddComponent<SpecialCandiesAwardPopup>();
  return root;
}

void RegisterBoardPopups() {
  RegisterFrameworkAnimations();
  eng::Templates& t = eng::Engine::Get().templates();
  // The builders are passed as functions, not called: registering creates no popup objects.
  t.Register(RegenLevelPopup::kTemplate, BuildRegenLevelPopup);
  t.Register(SpecialCandiesAwardPopup::kTemplate, BuildSpecialCandiesAwardPopup);
}
