/*
 * Plays small animation controllers on an Animator and checks which state it is in, which triggers
 * stay set, which events fire and what the clips do to the object. A controller describes states,
 * events and transitions; the Animator holds the current state and the set triggers, and reports
 * events to receiver components on its own GameObject. A set trigger is taken by a transition
 * during a frame, so the tests step the engine between setting one and looking at the state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/Animator.h"

using namespace eng;

namespace {

struct Listener : Component, IAnimationEventReceiver {
  std::vector<std::string> events;
  // Copies the name into a string, because a string_view does not own its text and may not be kept
  // after the call.
  void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
};

// The curtain's shape: idle until "loading" closes it, "complete-loading" opens it again, and an
// event marks the end of each animation. Frames are 1/60 s.
std::shared_ptr<AnimatorController> Curtain() {
  // Event times are fractions of the state's length, so 1 is the end: OnLoadingStart comes 0.5 s
  // after Closing begins. Idle and Closed have no exit transition, so the curtain rests in them
  // until a trigger moves it.
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", 1)
      .AddState("Closing", 0.5f, clips::Fade(0, 1))
      .AddState("Closed", 1)
      .AddState("Opening", 0.5f, clips::Fade(1, 0))
      .AddEvent("Closing", 1, "OnLoadingStart")
      .AddEvent("Opening", 1, "OnLoadingEnd")
      .AddAnyStateTransition("loading", "Closing")
      .AddExitTransition("Closing", "Closed")
      .AddTransition("Closed", "complete-loading", "Opening")
      .AddExitTransition("Opening", "Idle");
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // The order of these members matters. They are initialised from top to bottom: the engine exists
  // before the object is created, and both components are added through go.
  Engine engine;
  GameObject* go = GameObject::Create("Curtain");
  Animator* animator = go->AddComponent<Animator>();
  Listener* listener = go->AddComponent<Listener>();

  void SetUp() override { animator->SetController(Curtain()); }
};

TEST_F(AnimatorTest, TriggersMoveThroughStatesAndEventsMarkTheEnds) {
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetTrigger("loading");
  engine.Frame();
  EXPECT_EQ(animator->currentStateName(), "Closing");
  EXPECT_FALSE(animator->IsTriggerSet("loading"));  // taken by the transition
  // 0.45 s is short of the 0.5 s that Closing lasts, so no event may have fired. The next 0.1 s
  // passes the end, which fires the event and takes the exit to Closed.
  engine.RunSeconds(0.45);
  EXPECT_TRUE(listener->events.empty());
  engine.RunSeconds(0.1);
  EXPECT_EQ(listener->events, std::vector<std::string>{"OnLoadingStart"});
  EXPECT_EQ(animator->currentStateName(), "Closed");

  animator->SetTrigger("complete-loading");
  // Long enough for the frame that takes the trigger, the 0.5 s of Opening and the exit back to
  // Idle.
  engine.RunSeconds(0.6);
  EXPECT_EQ(listener->events, (std::vector<std::string>{"OnLoadingStart", "OnLoadingEnd"}));
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesIt) {
  animator->SetTrigger("complete-loading");  // Idle has no transition on it
  engine.RunFrames(10);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_TRUE(animator->IsTriggerSet("complete-loading"));
  animator->SetTrigger("loading");
  // Only Closed has a transition on the waiting trigger, so it stays set through Idle and Closing.
  // The assertion stops the test if Closed is not reached, as the single frame below means nothing
  // from another state.
  ASSERT_TRUE(engine.RunUntil([&] { return animator->currentStateName() == "Closed"; }, 100));
  engine.Frame();  // the stale trigger opens the curtain at once
  EXPECT_EQ(animator->currentStateName(), "Opening");
  // The transition into Closing already took this trigger; resetting one that is not set must
  // simply leave it unset.
  animator->ResetTrigger("loading");
  EXPECT_FALSE(animator->IsTriggerSet("loading"));
}

TEST_F(AnimatorTest, UnknownTriggersAndStatesAreIgnored) {
  animator->SetTrigger("Kill");
  EXPECT_FALSE(animator->IsTriggerSet("Kill"));
  animator->Play("NoSuchState");
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // The second argument is the starting point as a fraction of the state. Play takes effect at
  // once, so no frame is needed before the checks.
  animator->Play("Opening", 0.5f);
  EXPECT_EQ(animator->currentStateName(), "Opening");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, ClipsApplyWhileEnabledAndASwitchedOffAnimatorLeavesTheObject) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", 1).AddState("Pop", 0.5f, clips::ScalePunch(0.5f)).AddAnyStateTransition("Pop", "Pop");
  c->AddExitTransition("Pop", "Idle");
  animator->SetController(c);
  animator->SetTrigger("Pop");
  engine.Frame();            // enters Pop at its start
  engine.RunSeconds(0.25);   // half way: the peak of the punch
  // The punch peaks at 1 + 0.5 = 1.5, half way through its 0.5 s. The tolerance allows for a frame
  // that does not land exactly on the peak.
  EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 0.02f);
  animator->SetEnabled(false);
  go->transform()->SetLocalScale({2, 2, 1});
  // Twice the length of Pop: an animator that still ran would overwrite the scale of 2 set by
  // hand.
  engine.RunSeconds(1);
  EXPECT_EQ(go->transform()->localScale().x, 2);
  animator->SetEnabled(true);  // back to the default state, no trigger pending
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, LoopedStatesRepeatTheirEvents) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Beat", 0.25f, clips::Pulse(0.1f), true).AddEvent("Beat", 0.5f, "Half");
  animator->SetController(c);
  // Four passes of 0.25 s, each crossing its half mark once, at about 0.125, 0.375, 0.625 and
  // 0.875 s, hence four events.
  engine.RunSeconds(1.0);
  EXPECT_EQ(listener->events.size(), 4u);
  // The normalised time counts whole passes and does not wrap at 1, so it stands near 4 here.
  EXPECT_GT(animator->normalizedTime(), 3.9f);
}

TEST_F(AnimatorTest, AnEventMayDestroyTheObject) {
  struct Destroyer : Component, IAnimationEventReceiver {
    // Destroys the animator's own object from inside the event it is sending, so the animator must
    // cope with its owner going away during the call.
    void OnAnimationEvent(std::string_view) override { GameObject::Destroy(gameObject()); }
  };
  go->AddComponent<Destroyer>();
  // The weak handle is the only thing to look at after the run; go, animator and listener point to
  // destroyed objects by then.
  Ref<GameObject> ref(go);
  animator->SetTrigger("loading");
  engine.RunSeconds(1);
  EXPECT_FALSE(ref);
}

// Which transition a frame takes. Any-state transitions go before those of the current state, and
// among those, the first added; a trigger that no transition of the state can take stays set.
TEST(AnimatorTransitions, TheFrameTakesTheTransitionThatIsDue) {
  // All cases share this one controller. Current state and set triggers belong to each case's own
  // Animator, so nothing carries over from one case to the next.
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", 1, {}, true)
      .AddState("Press", 0.1f, clips::ScaleTo(1, 0.9f))
      .AddState("Glow", 0.5f, {}, true)
      .AddState("Gone", 0.2f)
      .AddTransition("Idle", "press", "Press")
      .AddTransition("Idle", "press", "Glow")  // the first one added wins
      .AddTransition("Idle", "jump", "Press")
      .AddAnyStateTransition("jump", "Glow")  // added later, looked at first
      .AddAnyStateTransition("kill", "Gone")
      .AddTransition("Press", "release", "Idle")
      .AddTransition("Idle", "lost", "Nowhere")  // no such state: never taken
      .AddExitTransition("Press", "Idle");
  // Each case starts in `from`, sets its triggers in order, runs one frame and then `seconds`
  // more. stillSet must name every trigger left set at the end, because the unlisted ones are
  // checked to be off.
  struct Case {
    const char* name;
    const char* from;
    std::vector<const char*> triggers;
    double seconds;
    const char* state;
    std::vector<const char*> stillSet;
  };
  // With "exit time", the first frame enters Press and 0.15 s outlasts its 0.1 s, so the exit
  // leads back to Idle. The "two set" case runs 0 further seconds because release is still
  // waiting, and Press has a transition on it that a later frame could take.
  const Case cases[] = {
      {"none due", "Idle", {}, 0.5, "Idle", {}},
      {"trigger set", "Idle", {"press"}, 0, "Press", {}},
      {"exit time", "Idle", {"press"}, 0.15, "Idle", {}},
      {"no exit from a state that loops", "Glow", {}, 2, "Glow", {}},
      {"no exit from a state that has none", "Gone", {}, 1, "Gone", {}},
      {"any state before the state's own", "Idle", {"jump"}, 0, "Glow", {}},
      {"any state from any state", "Press", {"kill"}, 0, "Gone", {}},
      {"two set, one taken a frame", "Idle", {"release", "press"}, 0, "Press", {"release"}},
      {"a trigger the state cannot take waits", "Glow", {"release"}, 0.5, "Glow", {"release"}},
      {"a missing target is never taken", "Idle", {"lost"}, 0.5, "Idle", {"lost"}},
      {"an unknown trigger is not set", "Idle", {"nope"}, 0, "Idle", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Engine engine;
    GameObject* go = GameObject::Create("piece");
    auto* a = go->AddComponent<Animator>();
    a->SetController(c);
    a->Play(k.from);
    for (const char* t : k.triggers) a->SetTrigger(t);
    engine.Frame();
    engine.RunSeconds(k.seconds);
    EXPECT_EQ(a->currentStateName(), k.state);
    for (const char* t : {"press", "jump", "kill", "release", "lost", "nope"}) {
      // The comparison goes through string_view, since == on two char pointers would compare
      // addresses and not text.
      const bool wanted = std::find_if(k.stillSet.begin(), k.stillSet.end(),
                                       [t](const char* s) { return std::string_view(s) == t; }) != k.stillSet.end();
      EXPECT_EQ(a->IsTriggerSet(t), wanted) << t;
    }
  }
}

}  // namespace
