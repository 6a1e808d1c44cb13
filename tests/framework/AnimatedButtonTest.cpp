/*
 * Injects clicks on one button and counts its onClick calls, to pin down which clicks are accepted
 * and which leave the button free for the next one. Time advances only through engine frames, so
 * the gaps between clicks are simulated seconds.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/ui/Image.h"
#include "framework/AnimatedButton.h"

namespace {

class AnimatedButtons : public test::FrameworkFixture {
 protected:
  AnimatedButtons() {
    eng::BuildScope scope;
    eng::GameObject* go = eng::GameObject::Create("Button", canvasObject);
    eng::RectTransform::Of(go)->SetSizeDelta({300, 120});
    go->AddComponent<eng::Image>();
    go->AddComponent<eng::Animator>()->SetController("Button");
    button = go->AddComponent<AnimatedButton>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  AnimatedButton* button = nullptr;
  int clicks = 0;
};

TEST_F(AnimatedButtons, ASecondClickWithinHalfASecondIsIgnored) {
  engine.Frame();
  Click(button->gameObject());
  engine.RunSeconds(0.05);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->animator->IsInState("Pressed"));
  Click(button->gameObject());
  engine.RunSeconds(0.1);
  EXPECT_EQ(clicks, 1);
  // This brings the gap since the accepted click to at least 0.05 + 0.1 + 0.4 = 0.55 s, just past
  // the half second, so the next click counts.
  engine.RunSeconds(0.4);
  Click(button->gameObject());
  engine.RunSeconds(0.05);
  EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButtons, RightClicksAndDisabledButtonsDoNothingAndDoNotBlock) {
  engine.Frame();
  Click(button->gameObject(), 1);
  engine.RunSeconds(0.05);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->blockInput);
  button->interactable = false;
  Click(button->gameObject());
  engine.RunSeconds(0.05);
  EXPECT_EQ(clicks, 0);
  // A refused click must not start the block, or the valid click that follows at once would be
  // lost.
  EXPECT_FALSE(button->blockInput);
  button->interactable = true;
  Click(button->gameObject());
  engine.RunSeconds(0.05);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
