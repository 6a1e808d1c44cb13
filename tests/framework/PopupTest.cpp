/*
 * Opens popups over a BaseScene and checks what stays behind as they close. The fixture registers
 * two popup templates; Open asks the scene for one by name and runs frames until the task
 * completes, and the tests then read the scene's currentPopups and currentPanels, where equal
 * indexes belong to one popup and its dark panel. Closing is followed through eng::Ref handles,
 * which turn false once their object is gone, and through the task from ExecuteDialog. The order
 * of Close, Frame and RunSeconds is therefore part of what is checked.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "framework/BaseScene.h"
#include "framework/Popup.h"

namespace {

struct CountingPopup : Popup {
  int backgroundClicks = 0;
  void OnBackgroundClick() override { ++backgroundClicks; }
};

class Popups : public test::FrameworkFixture {
 protected:
  Popups() {
    scene = eng::GameObject::Create("Scene")->AddComponent<BaseScene>();
    scene->canvas = canvasObject;
    Register("Popups/Plain", false);
    Register("Popups/Animated", true);
  }

  // The animated flag is captured by value because the factory runs later, when a popup is opened.
  // It decides whether the root carries an Animator, the one difference between the template that
  // vanishes on Close and the one that plays a closing state first.
  static void Register(const std::string& name, bool animated) {
    eng::Engine::Get().templates().Register(name, [animated](eng::GameObject* parent) {
      eng::GameObject* root = eng::GameObject::Create("Popup", parent);
      eng::RectTransform::Of(root)->SetSizeDelta({600, 400});
      root->AddComponent<eng::Image>();
      if (animated) root->AddComponent<eng::Animator>()->SetController("Popup");
      root->AddComponent<CountingPopup>();
      return root;
    });
  }

  // Opens a popup and runs frames until it is on screen.
  CountingPopup* Open(const std::string& name) {
    // The task is polled for at most 120 frames, so an opening that hangs fails the expectation
    // below instead of blocking the run.
    eng::Task<CountingPopup*> t = scene->OpenPopupAsync<CountingPopup>(name, true);
    engine.RunUntil([&] { return t.IsCompleted(); }, 120);
    EXPECT_TRUE(t.IsCompleted());
    return t.GetResult();
  }

  float PanelAlpha(size_t i) { return scene->currentPanels.at(i)->GetComponent<eng::Image>()->color().a; }

  BaseScene* scene = nullptr;
};

TEST_F(Popups, OpeningStacksOnePanelPerPopupFadedInBehindIt) {
  CountingPopup* a = Open("Popups/Plain");
  CountingPopup* b = Open("Popups/Plain");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->parentScene.get(), scene);
  ASSERT_EQ(scene->currentPopups.size(), 2u);
  ASSERT_EQ(scene->currentPanels.size(), 2u);
  EXPECT_GT(PanelAlpha(0), 0.7f);  // the last fraction below 1 of the fade
  // Each popup draws above its own panel: later siblings under the canvas.
  EXPECT_GT(a->transform()->GetSiblingIndex(), scene->currentPanels[0]->transform()->GetSiblingIndex());
  // Together with the check above this gives the draw order panel 0, popup a, panel 1: the second
  // panel also darkens the first popup.
  EXPECT_GT(scene->currentPanels[1]->transform()->GetSiblingIndex(), a->transform()->GetSiblingIndex());
}

TEST_F(Popups, ClosingRemovesExactlyThatPopupsEntryAndPanel) {
  CountingPopup* lower = Open("Popups/Plain");
  CountingPopup* upper = Open("Popups/Plain");
  eng::Ref<eng::GameObject> lowerPanel = scene->currentPanels[0];
  eng::Ref<eng::GameObject> upperPanel = scene->currentPanels[1];
  // Closing the lower popup first shows that the entry is found by identity. Popping the last
  // entry would leave the wrong popup and the wrong panel in the lists.
  lower->Close();  // not the top one
  engine.RunSeconds(0.3);
  ASSERT_EQ(scene->currentPopups.size(), 1u);
  EXPECT_TRUE(scene->currentPopups[0].Is(upper->gameObject()));
  EXPECT_FALSE(lowerPanel);
  ASSERT_TRUE(upperPanel);
  EXPECT_GT(upperPanel->GetComponent<eng::Image>()->color().a, 0.7f);  // the upper one stays dark-backed
  upper->Close();
  engine.RunSeconds(0.3);
  EXPECT_TRUE(scene->currentPopups.empty());
  EXPECT_TRUE(scene->currentPanels.empty());
  EXPECT_FALSE(upperPanel);
}

TEST_F(Popups, AFailedOpeningRemovesItsPanelAndReportsTheError) {
  eng::log::LogCapture capture;
  eng::Task<CountingPopup*> t = scene->OpenPopupAsync<CountingPopup>("Popups/Missing", true);
  engine.RunUntil([&] { return t.IsCompleted(); }, 120);
  ASSERT_TRUE(t.IsFaulted());
  EXPECT_THROW(t.GetResult(), std::runtime_error);
  EXPECT_TRUE(scene->currentPanels.empty());
  EXPECT_TRUE(capture.Contains("Popups/Missing"));
  // The list is checked at once, the canvas only after a frame, by which time the panel object
  // must have left the hierarchy.
  engine.Frame();
  EXPECT_EQ(canvasObject->transform()->Find("Panel"), nullptr);
}

TEST_F(Popups, APopupWithoutAnimatorGoesAtOnceAndReleasesItsCallerNextFrame) {
  CountingPopup* p = Open("Popups/Plain");
  eng::Task<void> dialog = p->ExecuteDialog();
  // A frame with the popup still open shows that the dialog task waits for the closing and does
  // not simply finish on the next frame.
  engine.Frame();
  EXPECT_FALSE(dialog.IsCompleted());
  eng::Ref<CountingPopup> ref(p);
  p->Close();
  EXPECT_FALSE(ref);
  engine.Frame();
  EXPECT_TRUE(dialog.IsCompleted());
}

TEST_F(Popups, AnAnimatedPopupPlaysCloseAndGoesHalfASecondLater) {
  CountingPopup* p = Open("Popups/Animated");
  eng::Ref<CountingPopup> ref(p);
  eng::Task<void> dialog = p->ExecuteDialog();
  p->Close();
  EXPECT_TRUE(p->animator->IsInState("Close"));
  // The two waits straddle the half second: at 0.45 s the popup must still exist, at 0.55 s it
  // must be gone.
  engine.RunSeconds(0.45);
  EXPECT_TRUE(ref);
  EXPECT_FALSE(dialog.IsCompleted());
  engine.RunSeconds(0.1);
  EXPECT_FALSE(ref);
  engine.Frame();
  EXPECT_TRUE(dialog.IsCompleted());
}

TEST_F(Popups, ExecuteDialogEndsWhenThePopupIsDestroyedAnyWayOrIsAlreadyClosed) {
  CountingPopup* p = Open("Popups/Animated");
  eng::Task<void> dialog = p->ExecuteDialog();
  eng::GameObject::Destroy(p->gameObject());  // e.g. with its scene
  engine.Frame();
  EXPECT_TRUE(dialog.IsCompleted());

  CountingPopup* q = Open("Popups/Animated");
  q->Close();
  // No frame has run since Close, so this popup is still playing its closing state. The task is
  // complete all the same: it follows the closing, not the object's life.
  eng::Task<void> late = q->ExecuteDialog();
  EXPECT_TRUE(late.IsCompleted());
}

TEST_F(Popups, AClickOnTheDarkPanelReachesThePopup) {
  CountingPopup* p = Open("Popups/Plain");
  eng::GameObject* panel = scene->currentPanels[0].get();
  // A corner of the screen: on the panel, outside the popup.
  Click(eng::Vec2{5, 5});
  EXPECT_EQ(p->backgroundClicks, 1);
  Click(p->gameObject());  // on the popup itself: not a background click
  EXPECT_EQ(p->backgroundClicks, 1);
  (void)panel;
}

TEST_F(Popups, ClosePopupWithEmptyStacksDoesNothing) {
  eng::Task<void> t = scene->ClosePopup();
  EXPECT_TRUE(t.IsCompleted());
  EXPECT_FALSE(t.IsFaulted());
}

}  // namespace
