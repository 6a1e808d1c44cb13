/*
 * Switches a StateManager between a "levels" state, whose root exists from the start, and a
 * "gameplay" state, whose root is built from a template on the first switch. Each switch runs
 * behind the loading curtain: it closes, the roots change over, the target's onEnable fires and
 * the curtain opens. Listeners on both states append to events, so the tests compare hook order as
 * a list of strings. Switch runs frames until the returned task ends, while tests about timing or
 * overlap hold the task themselves.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/StateLoader.h"
#include "framework/StateManager.h"

namespace {

class States : public test::FrameworkFixture {
 protected:
  States() {
    curtain = BuildLoadingCurtain();
    engine.templates().Register("CoreGameplay", [this](eng::GameObject* parent) {
      ++coreBuilt;
      eng::GameObject* root = eng::GameObject::Create("CoreGameplay", parent);
      eng::GameObject::Create("BoardCamera", root)->AddComponent<eng::Camera>();
      return root;
    });
    // The scope stays open to the end of the constructor, so the manager's camera, states and
    // listeners are all set while it lasts.
    eng::BuildScope scope;
    eng::GameObject* levelsRoot = eng::GameObject::Create("Levels");
    auto* levelsCamera = eng::GameObject::Create("MapCamera", levelsRoot)->AddComponent<eng::Camera>();
    manager = eng::GameObject::Create("StateManager")->AddComponent<StateManager>();
    eng::GameObject* temp = eng::GameObject::Create("TempCamera");
    temp->AddComponent<eng::Camera>();
    temp->SetActive(false);
    manager->tempCamera = temp;
    manager->States.resize(2);
    manager->States[0].name = "levels";
    manager->States[0].root = levelsRoot;
    manager->States[0].camera = levelsCamera;
    // This state gets a name only. Its root and camera stay unset, and the first switch fills them
    // from the "CoreGameplay" template.
    manager->States[1].name = "gameplay";
    for (int i = 0; i < 2; ++i) {
      // The index is captured by value because the listeners run long after the loop variable is
      // gone.
      manager->States[i].onEnable.AddListener([this, i] {
        events.push_back(std::string(i ? "gameplay" : "levels") + ".onEnable");
        // Overwritten at each onEnable, so it describes the latest one: true means the curtain was
        // fully closed when the hook ran.
        curtainClosedAtEnable = StateLoader::Instance->animator->IsInState("Closed");
      });
      manager->States[i].onDisable.AddListener(
          [this, i] { events.push_back(std::string(i ? "gameplay" : "levels") + ".onDisable"); });
    }
  }

  bool Switch(const std::string& to) {
    eng::Task<void> t = manager->ChangeState(to);
    // Gives a switch at most 600 frames. The result is false both when it never finishes and when
    // its task faults.
    engine.RunUntil([&] { return t.IsCompleted(); }, 600);
    return t.IsCompleted() && !t.IsFaulted();
  }

  eng::GameObject* curtain = nullptr;
  StateManager* manager = nullptr;
  int coreBuilt = 0;
  std::vector<std::string> events;
  bool curtainClosedAtEnable = false;
};

TEST_F(States, TheFirstSwitchToGameplayBuildsItsRootOnceBehindTheCurtain) {
  ASSERT_TRUE(Switch("gameplay"));
  EXPECT_EQ(coreBuilt, 1);
  StateManager::StateConfig* gameplay = manager->GetByName("gameplay");
  ASSERT_TRUE(gameplay->root);
  EXPECT_EQ(gameplay->camera.get(), gameplay->root->GetComponentInChildren<eng::Camera>());
  EXPECT_EQ(manager->ActiveState(), gameplay);
  EXPECT_FALSE(manager->GetByName("levels")->root->activeSelf());
  EXPECT_FALSE(manager->tempCamera->activeSelf());
  EXPECT_TRUE(curtainClosedAtEnable);
  EXPECT_TRUE(StateLoader::Instance->animator->IsInState("Open"));
  // The old state's onDisable comes first, and each hook fires once per switch.
  EXPECT_EQ(events, (std::vector<std::string>{"levels.onDisable", "gameplay.onEnable"}));

  ASSERT_TRUE(Switch("levels"));
  ASSERT_TRUE(Switch("gameplay"));
  EXPECT_EQ(coreBuilt, 1);  // the root is reused
}

TEST_F(States, OnEnableRunsAfterTheRootWasActiveForTwoTenths) {
  eng::Task<void> t = manager->ChangeState("gameplay");
  engine.RunUntil([&] { return manager->GetByName("gameplay")->root && manager->GetByName("gameplay")->root->activeSelf(); }, 600);
  // The clock is read as soon as the root is seen active, so the difference below is the root's
  // active time before the hook, 0.2 s give or take 0.05.
  const double activeAt = engine.time().time();
  engine.RunUntil([&] { return !events.empty() && events.back() == "gameplay.onEnable"; }, 600);
  EXPECT_NEAR(engine.time().time() - activeAt, 0.2, 0.05);
  engine.RunUntil([&] { return t.IsCompleted(); }, 600);
}

TEST_F(States, SwitchingToTheActiveStateRunsItsHooksAgain) {
  ASSERT_TRUE(Switch("levels"));
  EXPECT_EQ(events, (std::vector<std::string>{"levels.onDisable", "levels.onEnable"}));
  EXPECT_TRUE(manager->GetByName("levels")->root->activeSelf());
}

TEST_F(States, ASwitchWhileOneRunsIsIgnored) {
  eng::Task<void> first = manager->ChangeState("gameplay");
  // A few frames put the first switch under way without letting it finish.
  engine.RunFrames(3);
  eng::Task<void> second = manager->ChangeState("levels");
  // The second request completes at once and is not queued: after the first ends, the active state
  // is still "gameplay".
  EXPECT_TRUE(second.IsCompleted());
  engine.RunUntil([&] { return first.IsCompleted(); }, 600);
  EXPECT_EQ(manager->ActiveState()->name, "gameplay");
  EXPECT_EQ(coreBuilt, 1);
  ASSERT_TRUE(Switch("levels"));  // and a later switch runs
}

TEST_F(States, WithNoActiveStateTheCurtainStillOpensOntoTheTarget) {
  // Disabling the camera is enough to leave the manager with no active state, although the levels
  // root is still active.
  manager->GetByName("levels")->camera->SetEnabled(false);
  ASSERT_TRUE(Switch("gameplay"));
  EXPECT_EQ(manager->ActiveState()->name, "gameplay");
  EXPECT_TRUE(StateLoader::Instance->animator->IsInState("Open"));
}

TEST_F(States, UnknownNamesFailBeforeTheCurtainMoves) {
  EXPECT_EQ(manager->GetByName("shop"), nullptr);
  eng::Task<void> t = manager->ChangeState("shop");
  // The task has faulted before any frame runs, and the curtain has not started to load. The
  // switch that follows shows that the failure does not leave the manager busy.
  ASSERT_TRUE(t.IsFaulted());
  EXPECT_FALSE(StateLoader::Instance->loadingStarting);
  EXPECT_TRUE(Switch("gameplay"));
}

TEST_F(States, ANewerManagerAndCurtainReplaceTheOlderOnes) {
  StateManager* newer = eng::GameObject::Create("Newer")->AddComponent<StateManager>();
  EXPECT_EQ(StateManager::Instance.get(), newer);
  // The older component is removed from its object within the same call, while the object itself
  // stays.
  EXPECT_EQ(manager->gameObject()->GetComponent<StateManager>(), nullptr);
  eng::GameObject* second = BuildLoadingCurtain();
  EXPECT_EQ(StateLoader::Instance.get(), second->GetComponentInChildren<StateLoader>());
  EXPECT_EQ(curtain->GetComponentInChildren<StateLoader>(), nullptr);
}

}  // namespace
