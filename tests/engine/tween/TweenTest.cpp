/*
 * Checks what tweens write and in which frame. The fixture holds an engine and one object; tests
 * start a tween, step the engine and compare the object's values, with FramesUntil giving the
 * frames a tween took. The frame numbers rest on 60 frames a second and on a tween counting from
 * the start of the frame it was made in: after n frames, a tween started between frames has played
 * (n + 1) / 60 seconds. End values are mostly compared exactly, values on the way with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace eng;

namespace {

// Anything with a colour and a fill amount, as sprite renderers and images have them.
class FakeImage : public Component {
 public:
  // FadeTo, ColorTo and FillTo work on this class through these accessors, so their names and
  // signatures must stay as they are.
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float fillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = f; }

 private:
  // Starts opaque and full, so fades and fills to lower values have a way to go.
  Color color_ = Color::White();
  float fill_ = 1;
};

class Tweens : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* go = GameObject::Create("piece");
  Transform* t = go->transform();

  // Returns how many frames passed until `done` held. The test fails if RunUntil gives up first,
  // so a tween that never ends shows as an error.
  int FramesUntil(const std::function<bool()>& done) {
    const long start = engine.time().frameCount();
    EXPECT_TRUE(engine.RunUntil(done, 10000));
    return static_cast<int>(engine.time().frameCount() - start);
  }
};

TEST_F(Tweens, EveryKindEndsExactlyOnItsEndValue) {
  FakeImage* img = go->AddComponent<FakeImage>();
  // `start` is a function, not a tween, so each ease gets a new tween that begins from the reset
  // state.
  struct Case {
    std::string name;
    std::function<Tween()> start;
    std::function<void()> check;
  };
  // Fractions that floats cannot hold exactly: the exact comparisons pass only if the last step
  // lands on the given end value without rounding error.
  const Vec3 p{1.1f, -2.3f, 0.7f};
  const std::vector<Case> cases = {
      {"move", [&] { return MoveTo(t, p, 0.37f); }, [&] { EXPECT_EQ(t->position(), p); }},
      {"local move", [&] { return LocalMoveTo(t, p, 0.37f); }, [&] { EXPECT_EQ(t->localPosition(), p); }},
      {"local x", [&] { return LocalMoveXTo(t, 4.3f, 0.37f); }, [&] { EXPECT_EQ(t->localPosition().x, 4.3f); }},
      {"local y", [&] { return LocalMoveYTo(t, -0.9f, 0.37f); }, [&] { EXPECT_EQ(t->localPosition().y, -0.9f); }},
      {"scale", [&] { return ScaleTo(t, Vec3(1, 1, 0), 0.37f); },
       [&] { EXPECT_EQ(t->localScale(), Vec3(1, 1, 0)); }},
      {"uniform scale", [&] { return ScaleTo(t, 0.f, 0.37f); }, [&] { EXPECT_EQ(t->localScale(), Vec3::Zero()); }},
      {"rotate 720", [&] { return RotateTo(t, 720.f, 0.4f); }, [&] { EXPECT_EQ(t->rotation(), 720.f); }},
      {"local rotate", [&] { return LocalRotateTo(t, -33.3f, 0.4f); },
       [&] { EXPECT_EQ(t->localRotation(), -33.3f); }},
      {"path", [&] { return MoveAlongPath(t, {Vec3(1, 0, 0), Vec3(1, 1, 0), p}, 0.5f, PathType::CatmullRom); },
       [&] { EXPECT_EQ(t->position(), p); }},
      {"fade", [&] { return FadeTo(img, 0.3f, 0.2f); }, [&] { EXPECT_EQ(img->color().a, 0.3f); }},
      {"colour", [&] { return ColorTo(img, Color(0.1f, 0.2f, 0.3f, 0.4f), 0.2f); },
       [&] { EXPECT_EQ(img->color(), Color(0.1f, 0.2f, 0.3f, 0.4f)); }},
      {"fill", [&] { return FillTo(img, 0.35f, 0.8f); }, [&] { EXPECT_EQ(img->fillAmount(), 0.35f); }},
  };
  // Besides the plain curve, these overshoot, pull back or bounce, so an error near the end would
  // show.
  for (const Ease ease : {Ease::Linear, Ease::OutElastic, Ease::InBack, Ease::OutBounce}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " ease " + std::to_string(static_cast<int>(ease)));
      // Without this reset every ease after the first would start at the end value and prove
      // nothing.
      t->SetPosition({0.2f, 0.1f, 0});
      t->SetLocalScale(Vec3::One());
      t->SetLocalRotation(10);
      img->SetColor(Color::White());
      img->SetFillAmount(1);
      Tween tw = c.start().SetEase(ease);
      FramesUntil([&] { return !tw.IsActive(); });
      // The loop above also stops for a killed tween, so completion is checked separately.
      EXPECT_TRUE(tw.IsCompleted());
      c.check();
    }
  }
}

TEST_F(Tweens, ValueTweenGivesEveryStepAndEndsExactly) {
  std::vector<float> seen;
  Tween tw = TweenValue(2, 5, 0.1f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  FramesUntil([&] { return !tw.IsActive(); });
  // 0.1 s at 60 frames a second, counted from the start of the frame it was made in.
  ASSERT_EQ(seen.size(), 5u);
  // 0.1 s is six frames and the first one counts as gone, so the first value is at 2/6 of the way:
  // 2 + 3 * 2/6 = 3.
  EXPECT_NEAR(seen[0], 3.f, 1e-4f);
  EXPECT_EQ(seen.back(), 5.f);
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
  float v = 0;
  TweenValue(0, 1, 1.f, [&](float x) { v = x; });
  // 29 frames count as 30/60 = 0.5 s, and OutQuad at one half is 0.75.
  engine.RunFrames(29);
  EXPECT_NEAR(v, 0.75f, 1e-3f);
}

TEST_F(Tweens, ATweenCountsFromTheStartOfTheFrameItWasMadeIn) {
  // Between frames the frame just run counts, so of sixty frames to a second 59 are left; before
  // the first frame likewise.
  Tween a = TweenValue(0, 1, 1.f, {});
  EXPECT_EQ(FramesUntil([&] { return !a.IsActive(); }), 59);
  Tween b = TweenValue(0, 1, 1.f, {});
  EXPECT_EQ(FramesUntil([&] { return !b.IsActive(); }), 59);
  // Made at the update step of a frame, it moves in that frame's tween step.
  Tween c;
  auto make = [](Tween* out) -> Task<void> {
    // Resumes the coroutine during the frame's update step, before the tweens move.
    co_await NextFrame();
    *out = TweenValue(0, 1, 1.f, {});
  };
  Task<void> task = make(&c);
  engine.Frame();
  ASSERT_TRUE(c.IsValid());
  EXPECT_NEAR(c.elapsed(), 1 / 60.0, 1e-6);
}

TEST_F(Tweens, ATweenHasEndedWhenAWaitOfTheSameLengthResumes) {
  // Tween the scale to zero, wait as long, then set it back to one: the one must stay.
  // Started between frames, at the update step, and after the tween step.
  auto sequence = [](Transform* tr, int where) -> Task<void> {
    if (where == 1) co_await NextFrame();
    // An empty callback makes the delayed call a pure wait. It is a named local because
    // CoroutineLint reports braces inside an awaited expression.
    std::function<void()> nothing;
    if (where == 2) co_await DelayedCall(0.1f, nothing);
    ScaleTo(tr, 0.f, 0.3f);
    co_await WaitSeconds(0.3);
    tr->SetLocalScale(Vec3::One());
  };
  for (const int where : {0, 1, 2}) {
    // Shifts the frame in which the sequence starts, so the result does not hang on one particular
    // sum of frame times.
    for (int lead = 0; lead < 3; ++lead) {
      SCOPED_TRACE(testing::Message() << "started at " << where << ", lead " << lead);
      engine.RunFrames(lead);
      Task<void> task = sequence(t, where);
      engine.RunUntil([&] { return task.IsCompleted(); });
      // Gives a tween that outlived the wait the chance to write its zero over the restored scale.
      engine.RunFrames(3);
      EXPECT_EQ(t->localScale(), Vec3::One());
    }
  }
}

TEST_F(Tweens, DelayHoldsTheStartThenPlays) {
  t->SetLocalPosition({0, 0, 0});
  Tween tw = LocalMoveXTo(t, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  t->SetLocalPosition({0.25f, 0, 0});  // the start is read when the delay ends
  // 28/60 s is still inside the half-second delay, so x stays where it was last set.
  engine.RunFrames(27);
  EXPECT_EQ(t->localPosition().x, 0.25f);
  // Now 46/60 s, about 0.27 s into the move: x is near 0.25 + 0.75 * 0.53 = 0.65. Had the start
  // been read at creation it would be 0, not 0.25.
  engine.RunFrames(18);
  EXPECT_GT(t->localPosition().x, 0.4f);
  EXPECT_LT(t->localPosition().x, 0.8f);
  EXPECT_EQ(FramesUntil([&] { return !tw.IsActive(); }), 14);  // 60 frames in all, counted from frame 0
  EXPECT_EQ(t->localPosition().x, 1.f);
}

TEST_F(Tweens, RestartLoopsPlayFromTheStartEachTime) {
  float v = -1;
  int completions = 0;
  Tween tw = TweenValue(0, 1, 0.5f, [&](float x) { v = x; })
                 .SetEase(Ease::Linear)
                 .SetLoops(3)
                 .OnComplete([&] { ++completions; });
  // 45/60 = 0.75 s: one play of 0.5 s and half of the next.
  engine.RunFrames(44);
  EXPECT_NEAR(v, 0.5f, 0.01f);  // halfway through the second play
  // 75/60 = 1.25 s, which is two plays and a half.
  engine.RunFrames(30);
  EXPECT_NEAR(v, 0.5f, 0.01f);  // halfway through the third
  FramesUntil([&] { return !tw.IsActive(); });
  EXPECT_EQ(v, 1.f);
  // OnComplete belongs to the whole tween, not to each play.
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(engine.time().time(), 1.5, 0.02);  // three plays of half a second
}

TEST_F(Tweens, YoyoGoesThereAndBackAndEndsAtTheStart) {
  // The bomb's jump: local y up by the height and back, one ping-pong.
  t->SetLocalPosition({0, 2, 0});
  std::vector<float> ys;
  // SetRelative makes 0.5 an offset, so the jump goes from 2 to 2.5. Each play lasts 0.2 s, so
  // both take 24 frames.
  Tween jump = LocalMoveYTo(t, 0.5f, 0.2f)
                   .SetRelative()
                   .SetLoops(2, LoopType::Yoyo)
                   .SetEase(Ease::Linear)
                   .OnUpdate([&] { ys.push_back(t->localPosition().y); });
  FramesUntil([&] { return !jump.IsActive(); });
  ASSERT_GE(ys.size(), 20u);
  const float top = *std::max_element(ys.begin(), ys.end());
  EXPECT_NEAR(top, 2.5f, 0.03f);
  EXPECT_EQ(t->localPosition().y, 2.f);  // exactly back at the start
  EXPECT_EQ(ys.back(), 2.f);
  // Rising first, falling after the turn.
  EXPECT_LT(ys[2], ys[5]);
  // Counted from the end, as the last steps all belong to the way down.
  EXPECT_GT(ys[ys.size() - 6], ys[ys.size() - 3]);
}

TEST_F(Tweens, EndlessYoyoRunsUntilKilled) {
  float v = 0;
  Tween tw = TweenValue(0, 1, 0.25f, [&](float x) { v = x; }).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
  // 607/60 is about 10.117 s. Forty plays take 10 s, and as 40 is even the next one runs forwards:
  // 0.117 / 0.25 = 0.467.
  engine.RunFrames(606);  // 40 plays and 0.47 of the next, forwards
  EXPECT_TRUE(tw.IsActive());
  EXPECT_NEAR(v, 0.467f, 0.01f);
  tw.Kill();
  engine.Frame();
  EXPECT_FALSE(tw.IsActive());
  EXPECT_TRUE(tw.IsKilled());
  EXPECT_EQ(engine.System<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(Tweens, RelativeAndFrom) {
  t->SetLocalPosition({1, 1, 0});
  Tween up = LocalMoveTo(t, Vec3(2, -1, 0), 0.2f).SetRelative();
  FramesUntil([&] { return !up.IsActive(); });
  // Relative to (1, 1): 1 + 2 = 3 and 1 - 1 = 0.
  EXPECT_EQ(t->localPosition(), Vec3(3, 0, 0));

  // A panel that appears: it jumps to the given scale at once and grows back to its own.
  t->SetLocalScale(Vec3(1, 1, 1));
  Tween grow = ScaleTo(t, 0.f, 0.2f).From();
  // No frame has run: From() itself writes the given value, so the panel is not seen at full size
  // first.
  EXPECT_EQ(t->localScale(), Vec3::Zero());
  FramesUntil([&] { return !grow.IsActive(); });
  EXPECT_EQ(t->localScale(), Vec3::One());
}

TEST_F(Tweens, FadeKeepsTheColourAndColourTweensAllChannels) {
  FakeImage* img = go->AddComponent<FakeImage>();
  img->SetColor(Color(1, 0, 0, 1));
  Tween fade = FadeTo(img, 0, 0.5f).SetEase(Ease::Linear);
  engine.RunSeconds(0.25);
  img->SetColor(Color(0, 1, 0, img->color().a));  // another writer changes the colour meanwhile
  FramesUntil([&] { return !fade.IsActive(); });
  // The green survives only if each step changes the alpha of the current colour. A colour
  // remembered from the start would bring the red back.
  EXPECT_EQ(img->color(), Color(0, 1, 0, 0));
}

TEST_F(Tweens, UnscaledTweensIgnoreTheTimeScale) {
  engine.time().SetTimeScale(0);
  float scaled = 0, unscaled = 0;
  TweenValue(0, 1, 0.5f, [&](float v) { scaled = v; });
  Tween u = TweenValue(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUnscaledTime();
  // 40 frames are more than the 30 the unscaled tween needs, while the scaled one stands still.
  engine.RunFrames(40);
  EXPECT_EQ(scaled, 0.f);
  EXPECT_EQ(unscaled, 1.f);
  EXPECT_TRUE(u.IsCompleted());
}

TEST_F(Tweens, PathMovesAtAnEvenSpeedThroughItsPoints) {
  t->SetPosition({0, 0, 0});
  // The path begins at the current position, so its pieces are 1, 1 and 2 units long. At an even
  // speed, a quarter of the second covers one unit, whatever the number of points.
  Tween path = MoveAlongPath(t, {Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(3, 1, 0)}, 1.f).SetEase(Ease::Linear);
  engine.RunFrames(14);  // a quarter of the four units: the first corner
  // 15/60 s is a quarter of the way, one unit along.
  EXPECT_NEAR(t->position().x, 1.f, 0.03f);
  EXPECT_NEAR(t->position().y, 0.f, 1e-5f);
  engine.RunFrames(15);  // half: the second corner
  EXPECT_NEAR(t->position().x, 1.f, 1e-5f);
  EXPECT_NEAR(t->position().y, 1.f, 0.03f);
  FramesUntil([&] { return !path.IsActive(); });
  EXPECT_EQ(t->position(), Vec3(3, 1, 0));
}

TEST_F(Tweens, WorldMoveUnderAMovedParentReachesTheWorldPosition) {
  GameObject* parent = GameObject::Create("board");
  parent->transform()->SetPosition({5, 5, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("piece", parent);
  // Under a parent at (5, 5) with scale 2, the local goal is ((1 - 5) / 2, (2 - 5) / 2) = (-2,
  // -1.5). Converting there and back may round, hence the tolerance.
  Tween tw = MoveTo(child->transform(), Vec3(1, 2, 0), 0.3f);
  FramesUntil([&] { return !tw.IsActive(); });
  EXPECT_NEAR(child->transform()->position().x, 1.f, 1e-5f);
  EXPECT_NEAR(child->transform()->position().y, 2.f, 1e-5f);
}

TEST_F(Tweens, ZeroDurationSetsTheEndAtTheNextStep) {
  Tween tw = MoveTo(t, Vec3(4, 4, 0), 0);
  engine.Frame();
  // A tween without length still ends as completed, so its awaiters and callbacks see a normal
  // end.
  EXPECT_TRUE(tw.IsCompleted());
  EXPECT_EQ(t->position(), Vec3(4, 4, 0));
}

TEST_F(Tweens, ADurationThatIsNoTimeEndsAtTheNextStepWithAWarning) {
  log::LogCapture capture;
  Tween nan = TweenValue(0, 1, std::nanf(""), {});
  Tween negative = LocalMoveXTo(t, 2, -1);
  engine.Frame();
  EXPECT_TRUE(nan.IsCompleted());
  EXPECT_TRUE(negative.IsCompleted());
  EXPECT_EQ(t->localPosition().x, 2.f);
  // One warning for the NaN and one for the negative length; both tweens still reach their end
  // values.
  EXPECT_EQ(capture.Count("is not a length of time"), 2);
}

TEST_F(Tweens, ANullObjectGivesAnEmptyHandleAndAnError) {
  log::LogCapture capture;
  // The setters are chained onto an empty handle here, so they must accept one and pass it on.
  Tween tw = MoveTo(nullptr, Vec3(1, 1, 0), 0.2f).SetEase(Ease::InQuad).OnComplete([] {});
  EXPECT_FALSE(tw.IsValid());
  EXPECT_FALSE(tw.IsActive());
  tw.Kill(true);
  EXPECT_TRUE(capture.Contains("MoveTo: no object to tween"));
  // A typed pointer, because FadeTo takes the kind of object from its argument and a bare nullptr
  // carries none.
  FakeImage* none = nullptr;
  EXPECT_FALSE(FadeTo(none, 0, 1).IsValid());
}

}  // namespace
