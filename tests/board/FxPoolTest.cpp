/*
 * Tests the pools of visual effects that BuildFxPool creates: which pool a getter picks for a
 * colour, block, element or collectable, how long an effect lives, and what it looks like when
 * drawn. The fixture owns the engine, and the tests let time pass by running it, which is what
 * makes particles appear and timed effects go back to their pool. The rendering test builds an
 * engine of its own instead, because it needs a known screen size and a camera before it can
 * measure pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/look/EffectTemplates.h"
#include "board/look/FxPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "framework/AutoKillPooled.h"
#include "framework/PooledObject.h"
#include "PoolCases.h"
#include "TestSupport.h"

using namespace eng;

namespace {

// Adds up the counts of all particle systems the query finds, so an effect made of several systems
// counts as playing while one of them still has particles.
int LivingParticles(GameObject* effect) {
  int n = 0;
  for (ParticleSystem* p : effect->GetComponentsInChildren<ParticleSystem>()) n += p->particleCount();
  return n;
}

// The pool's instances list holds the copies waiting to be taken, so a copy is missing from it
// while in use and is found again once returned. The comparison is by address, not by name.
bool Idle(ObjectPool* pool, GameObject* go) {
  return std::any_of(pool->instances.begin(), pool->instances.end(), [&](auto& r) { return r.get() == go; });
}

class FxPools : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the engine already exists when the pools are
  // built. The fixture holds a plain pointer and does not delete the pool itself.
  FxPools() { fx = BuildFxPool(); }

  Engine engine;
  FxPool* fx = nullptr;
};

TEST_F(FxPools, GettersFindTheEffectOfEachKind) {
  using T = SpecialBlockType;
  using C = CollectableType;
  using E = ElementType;
  FxPool& f = *fx;
  // Each row holds a label, the call and the name of the expected pool, with nullptr where the
  // getter must return no pool. The multilayer rows run backwards: block 2 uses particles 7 and
  // block 7 uses particles 2, while the plain block uses the last pool and block 8 the unnumbered
  // one. A stripe direction of 3 is no error and falls to the vertical effect, unlike the values
  // in the range test below.
  test::ExpectPools(f, {
      {"GetCandyExplosionPool(Orange)", [&] { return f.GetCandyExplosionPool(CandyColor::Orange); },
       "orangeCandyExplosion"},
      {"GetBombGemExplosionPool(Purple)", [&] { return f.GetBombGemExplosionPool(CandyColor::Purple); },
       "purpleBombGemExplosion"},
      {"GetScarabGemExplosionPool(Yellow)", [&] { return f.GetScarabGemExplosionPool(CandyColor::Yellow); },
       "yellowScarabGemExplosion"},
      {"GetStripedCandyExplosionPool(Horizontal)",
       [&] { return f.GetStripedCandyExplosionPool(StripeDirection::Horizontal); }, "horizontalStripedCandyExplosion"},
      {"GetStripedCandyExplosionPool(Vertical)",
       [&] { return f.GetStripedCandyExplosionPool(StripeDirection::Vertical); }, "verticalStripedCandyExplosion"},
      {"GetStripedCandyExplosionPool(3)",
       [&] { return f.GetStripedCandyExplosionPool(static_cast<StripeDirection>(3)); },
       "verticalStripedCandyExplosion"},
      // A second layer of any colour box breaks with the all-colours effect.
      {"GetSpecialBlockExplosion(ColorBoxRed2)", [&] { return f.GetSpecialBlockExplosion(T::ColorBoxRed2); },
       "colorBoxAllColors"},
      {"GetSpecialBlockExplosion(ColorBoxOrange2)", [&] { return f.GetSpecialBlockExplosion(T::ColorBoxOrange2); },
       "colorBoxAllColors"},
      {"GetSpecialBlockExplosion(ColorBoxYellow)", [&] { return f.GetSpecialBlockExplosion(T::ColorBoxYellow); },
       "colorBoxYellow"},
      // The three kinds of bonus generator share the plain one's effects.
      {"GetSpecialBlockExplosion(BonusDoubleGeneratorActivated)",
       [&] { return f.GetSpecialBlockExplosion(T::BonusDoubleGeneratorActivated); },
       "bonusGeneratorActivatedExplosion"},
      {"GetSpecialBlockExplosion(BonusBombGeneratorActivated2)",
       [&] { return f.GetSpecialBlockExplosion(T::BonusBombGeneratorActivated2); },
       "bonusGeneratorActivated2Explosion"},
      {"GetSpecialBlockExplosion(Honeycomb)", [&] { return f.GetSpecialBlockExplosion(T::Honeycomb); },
       "honeycomb1Explosion"},
      {"GetSpecialBlockExplosion(Honeycomb2Alt)", [&] { return f.GetSpecialBlockExplosion(T::Honeycomb2Alt); },
       "honeycombExplosion"},
      {"GetSpecialBlockExplosion(MultilayerBlock)", [&] { return f.GetSpecialBlockExplosion(T::MultilayerBlock); },
       "multilayerBlockLastParticlesPool"},
      {"GetSpecialBlockExplosion(MultilayerBlock2)", [&] { return f.GetSpecialBlockExplosion(T::MultilayerBlock2); },
       "multilayerBlockParticles7Pool"},
      {"GetSpecialBlockExplosion(MultilayerBlock7)", [&] { return f.GetSpecialBlockExplosion(T::MultilayerBlock7); },
       "multilayerBlockParticles2Pool"},
      {"GetSpecialBlockExplosion(MultilayerBlock8)", [&] { return f.GetSpecialBlockExplosion(T::MultilayerBlock8); },
       "multilayerBlockParticlesPool"},
      {"GetSpecialBlockExplosion(LayeredObstacle6)", [&] { return f.GetSpecialBlockExplosion(T::LayeredObstacle6); },
       "layeredObstacle6Exposion"},
      {"GetSpecialBlockExplosion(ChainGeneratorHorizontal)",
       [&] { return f.GetSpecialBlockExplosion(T::ChainGeneratorHorizontal); }, "chainGeneratorParticlesPool"},
      {"GetSpecialBlockExplosion(ChainGeneratorEndHorizontal)",
       [&] { return f.GetSpecialBlockExplosion(T::ChainGeneratorEndHorizontal); }, "chainGeneratorEndParticlesPool"},
      {"GetSpecialBlockExplosion(Unbreakable)", [&] { return f.GetSpecialBlockExplosion(T::Unbreakable); }, nullptr},
      {"GetSpecialBlockExplosion(GemGenerator)", [&] { return f.GetSpecialBlockExplosion(T::GemGenerator); }, nullptr},
      {"GetSpecialBlockExplosion(BigBombBox)", [&] { return f.GetSpecialBlockExplosion(T::BigBombBox); }, nullptr},
      {"GetSpecialBlockExplosion(ColorBoxAllColors)", [&] { return f.GetSpecialBlockExplosion(T::ColorBoxAllColors); },
       nullptr},
      {"GetSpecialBlockExplosion(ColorGeneratorDisable)",
       [&] { return f.GetSpecialBlockExplosion(T::ColorGeneratorDisable); }, nullptr},
      {"GetElementExplosion(Syrup1)", [&] { return f.GetElementExplosion(E::Syrup1); }, "syrupExplosion"},
      {"GetElementExplosion(Syrup2)", [&] { return f.GetElementExplosion(E::Syrup2); }, "syrupExplosion"},
      {"GetElementExplosion(Ice2)", [&] { return f.GetElementExplosion(E::Ice2); }, "iceExplosion"},
      {"GetElementExplosion(RainbowTile2)", [&] { return f.GetElementExplosion(E::RainbowTile2); },
       "rainbowTileExplosion"},
      {"GetElementExplosion(Overlayer2)", [&] { return f.GetElementExplosion(E::Overlayer2); }, "overlayer2Explosion"},
      {"GetElementExplosion(None)", [&] { return f.GetElementExplosion(E::None); }, nullptr},
      {"GetElementExplosion(TransporterClockwise)", [&] { return f.GetElementExplosion(E::TransporterClockwise); },
       nullptr},
      {"GetCollectableExplosionPool(Watermelon)", [&] { return f.GetCollectableExplosionPool(C::Watermelon); },
       "collectableExplosion"},
      {"GetCollectableExplosionPool(Ball)", [&] { return f.GetCollectableExplosionPool(C::Ball); }, "ballExplosion"},
      {"GetCollectableExplosionPool(ColorfulDropRed)",
       [&] { return f.GetCollectableExplosionPool(C::ColorfulDropRed); }, "redColorfulDropExplosion"},
      {"GetCollectableExplosionPool(ColorfulDropBlue)",
       [&] { return f.GetCollectableExplosionPool(C::ColorfulDropBlue); }, "blueColorfulDropExplosion"},
      {"GetCollectableExplosionPool(SwitchableDrop)", [&] { return f.GetCollectableExplosionPool(C::SwitchableDrop); },
       "switchableDropChangeStateParticles"},
      {"GetCollectableExplosionPool(MovableRainbowTileGeneratorLayer2)",
       [&] { return f.GetCollectableExplosionPool(C::MovableRainbowTileGeneratorLayer2); },
       "movableRainbowTileGeneratorExplosion2"},
  });
  // These sizes equal the member counts of the three enums, so values for which a getter returns
  // no pool are counted too.
  EXPECT_EQ(fx->elementExplosions.size(), 13u);
  EXPECT_EQ(fx->specialBlockExplosions.size(), 89u);
  EXPECT_EQ(fx->collectableExposions.size(), 26u);
}

TEST_F(FxPools, GettersRejectValuesOutsideTheirList) {
  FxPool& f = *fx;
  // The upper cases are the first number past the end: six colours are 0 to 5, so 6 must fail, and
  // likewise 13 for elements and 89 for blocks. The negative cases make sure that a value below
  // zero is rejected and not turned into an index. The text beside each call carries the getter
  // and the rejected number.
  test::ExpectRangeErrors({
      {[&] { f.GetCandyExplosionPool(static_cast<CandyColor>(6)); }, "GetCandyExplosionPool(6)"},
      {[&] { f.GetScarabGemExplosionPool(static_cast<CandyColor>(-3)); }, "GetScarabGemExplosionPool(-3)"},
      {[&] { f.GetElementExplosion(static_cast<ElementType>(13)); }, "GetElementExplosion(13)"},
      {[&] { f.GetSpecialBlockExplosion(static_cast<SpecialBlockType>(89)); }, "GetSpecialBlockExplosion(89)"},
      {[&] { f.GetCollectableExplosionPool(static_cast<CollectableType>(-1)); }, "GetCollectableExplosionPool(-1)"},
  });
}

// Every field has its pool (or its array of pools) under the effect pool, named after it; each
// effect plays when taken and returns to its pool after its time, except the glows of charged
// blocks, which their mechanic gives back.
TEST_F(FxPools, EveryEffectPlaysAndReturnsItself) {
  // The capture begins after the fixture has built the pools, so the count at the end covers
  // filling the pools and playing the effects, not the building.
  log::LogCapture logs;
  // Ties a taken copy to the pool it must return to, so that all effects can play at the same time
  // and be checked together after the loop.
  struct Use {
    std::string name;
    ObjectPool* pool;
    Ref<GameObject> copy;
  };
  std::vector<Use> uses;
  int arrays = 0;
  // A field entry holds a pointer to a member of FxPool, either a single pool or an array of
  // pools, and the one that is set decides the branch. Both branches fill the same list, so the
  // checks after them are shared.
  for (const FxPool::Field& f : FxPool::Fields()) {
    SCOPED_TRACE(std::string(f.name));
    std::vector<ObjectPool*> pools;
    GameObject* host = nullptr;
    if (f.pool) {
      ASSERT_TRUE(fx->*f.pool);
      pools.push_back((fx->*f.pool).get());
      host = pools.back()->gameObject();
    } else {
      ++arrays;
      ASSERT_FALSE((fx->*f.pools).empty());
      for (size_t i = 0; i < (fx->*f.pools).size(); ++i) {
        ObjectPool* p = (fx->*f.pools)[i].get();
        ASSERT_NE(p, nullptr);
        // Pools in an array carry their index behind the field name, as in
        // syrupGeneratorParticlesPool0 to syrupGeneratorParticlesPool3.
        EXPECT_EQ(p->gameObject()->name(), std::string(f.name) + std::to_string(i));
        pools.push_back(p);
      }
      // An array has one level more than a single pool: its pools sit under a common parent that
      // bears the field's name, while a single pool's own object bears it. In both shapes the host
      // must be a direct child of the effect pool.
      host = pools.front()->gameObject()->parent();
    }
    EXPECT_EQ(host->name(), f.name);
    EXPECT_EQ(host->parent(), fx->gameObject());
    for (ObjectPool* p : pools) {
      p->Initialize();
      // The count has to be read before GetObject, since taking a copy removes it from the waiting
      // list.
      EXPECT_EQ(static_cast<int>(p->instances.size()), p->initialSize);
      GameObject* copy = p->GetObject();
      copy->transform()->SetPosition({1, 2, 0});
      uses.push_back({std::string(f.name), p, copy});
    }
  }
  // Pins how many fields are arrays, so a field that changes from one shape to the other is
  // noticed.
  EXPECT_EQ(arrays, 4);
  EXPECT_EQ(fx->syrupGeneratorParticlesPool.size(), 4u);
  EXPECT_EQ(fx->multicolorBoxParticlesPool.size(), 6u);  // one per colour

  engine.RunSeconds(0.1);
  for (Use& u : uses) {
    SCOPED_TRACE(u.name);
    ASSERT_TRUE(u.copy);
    EXPECT_TRUE(u.copy->activeSelf());
    // The compliment is an image without particles, so being active is all that is asked of it
    // here.
    if (u.name != "complimentTextPool") {
      EXPECT_GT(LivingParticles(u.copy), 0);
    }
  }
  // Together with the first 0.1 s this makes 3.3 s, by which time every effect outside the glow
  // list must have switched itself off and be waiting in its pool.
  engine.RunSeconds(3.2);
  const std::vector<std::string> glows{"lampCharged", "bonusGeneratorCharged", "rainbowTileGeneratorCharged",
                                       "colorGeneratorCharged"};
  for (Use& u : uses) {
    SCOPED_TRACE(u.name);
    const bool glow = std::find(glows.begin(), glows.end(), u.name) != glows.end();
    EXPECT_EQ(u.copy->activeSelf(), glow);
    // Being inactive is not enough: a copy that was switched off without being handed back would
    // be lost to the pool, so the list is checked as well.
    EXPECT_EQ(Idle(u.pool, u.copy), !glow);
    if (glow) {
      EXPECT_GT(LivingParticles(u.copy), 0);  // still shimmering
      // Goes through the copy's own PooledObject, which has to know its pool without being told
      // which one it is.
      u.copy->GetComponent<PooledObject>()->ReturnToPool();
      EXPECT_TRUE(Idle(u.pool, u.copy));
    }
  }
  EXPECT_EQ(logs.Count("placeholder"), 0);
}

TEST_F(FxPools, ACandyExplosionLastsAboutASecond) {
  ObjectPool* pool = fx->GetCandyExplosionPool(CandyColor::Green);
  GameObject* boom = pool->GetObject();
  // The two steps enclose the lifetime: the effect is still active after 0.9 s and has ended by
  // 1.1 s.
  engine.RunSeconds(0.9);
  EXPECT_TRUE(boom->activeSelf());
  engine.RunSeconds(0.2);
  EXPECT_FALSE(boom->activeSelf());
  // Taken again it plays again from the start.
  ASSERT_EQ(pool->GetObject(), boom);
  // The timer must restart when a copy is reused. If it kept the time of the first run, the second
  // explosion would be cut short.
  EXPECT_FLOAT_EQ(boom->GetComponent<AutoKillPooled>()->accTime, 0);
  // One frame must be enough for the reused copy to have living particles again.
  engine.Frame();
  EXPECT_GT(LivingParticles(boom), 0);
}

TEST_F(FxPools, TheComplimentIsAPictureForTheCanvas) {
  GameObject* go = fx->complimentTextPool->GetObject();
  auto* image = go->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  // Both ASSERTs stop the test before a null pointer is used on the following line.
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), "Fx/ComplimentGood");
  // The pool's picture starts as the first of these, and the other two have to exist under their
  // names as well.
  for (const char* s : {"Fx/ComplimentGood", "Fx/ComplimentSuper", "Fx/ComplimentYummy"}) {
    EXPECT_NE(Sprites::Find(s), nullptr) << s;
  }
}

// Captures the effects a moment after they start: a striped line runs along its row or column,
// and a candy explosion shows the candy's colour. The picture is saved (to $FX_GALLERY_PNG or the
// test folder) for a look.
TEST(Effects, StreaksRunAlongTheirLineAndBurstsShowTheirColour) {
  // The small square screen gives rows and columns the same room, so the width and height measured
  // below can be compared directly.
  EngineOptions options;
  options.screen = {600, 600, 96};
  Engine engine(options);
  FxPool* fx = BuildFxPool();
  GameObject* camera = GameObject::Create("Camera");
  camera->transform()->SetPosition({0, 0, -10});
  auto* cam = camera->AddComponent<Camera>();
  cam->orthographicSize = 3;
  // The background must be black, because the measurement below takes dark pixels for empty ones.
  cam->backgroundColor = Color::Black();
  RenderSystem& render = engine.System<RenderSystem>();

  // The extent of what is drawn, in screen pixels.
  auto drawn = [&](int& w, int& h, Color& mean) {
    const Bitmap b = render.Capture();
    // The box starts inside out, with the minimum at the far edge and the maximum at -1, so the
    // first lit pixel sets all four sides.
    int x0 = b.width, x1 = -1, y0 = b.height, y1 = -1, n = 0;
    Color sum(0, 0, 0, 0);
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        const Color c = b.At(x, y);
        // Skips pixels whose three channels add up to less than 0.25, which keeps the background
        // and the faintest edges of a glow out of both the box and the mean colour. A pixel of
        // 0.1, 0.1 and 0.04 sums to 0.24 and is left out.
        if (c.r + c.g + c.b < 0.25f) continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
        ++n;
      }
    w = x1 - x0, h = y1 - y0;
    // With no lit pixel the mean is black, which avoids a division by zero.
    mean = n ? Color(sum.r / n, sum.g / n, sum.b / n) : Color::Black();
  };
  int w = 0, h = 0;
  Color mean;
  // Takes a copy, lets it play for the given time and measures the picture into w, h and mean,
  // which each call overwrites. The copy is returned so that the caller can put it back before the
  // next effect, as it would otherwise be part of the next measurement.
  auto show = [&](ObjectPool* pool, float seconds) {
    GameObject* go = pool->GetObject();
    engine.RunSeconds(seconds);
    drawn(w, h, mean);
    return go;
  };

  GameObject* line = show(fx->GetStripedCandyExplosionPool(StripeDirection::Horizontal), 0.15);
  // The line must be more than three times as long as it is thick: a streak 300 pixels wide has to
  // stay under 100 pixels high.
  EXPECT_GT(w, 3 * h);
  fx->horizontalStripedCandyExplosion->ReturnObject(line);
  line = show(fx->GetStripedCandyExplosionPool(StripeDirection::Vertical), 0.15);
  EXPECT_GT(h, 3 * w);
  fx->verticalStripedCandyExplosion->ReturnObject(line);
  GameObject* red = show(fx->GetCandyExplosionPool(CandyColor::Red), 0.2);
  // The margin of 0.2 over green and blue asks for a clearly red mean, not one that is merely a
  // little warmer than white.
  EXPECT_GT(mean.r, mean.g + 0.2f);
  EXPECT_GT(mean.r, mean.b + 0.2f);
  fx->redCandyExplosion->ReturnObject(red);

  // A row of effects for the eye.
  const char* row[] = {"blueCandyExplosion", "wrappedCandyExplosion", "colorBombExplosion", "iceExplosion",
                       "chocolateExplosion", "lampCharged",           "fromLampToCandy",    "spawnParticles"};
  // Lays the effects out in two rows of four. For i = 5 the column is 1, so x is -2.4 + 1.6 = -0.8
  // and y is -1.5.
  for (int i = 0; i < 8; ++i) {
    GameObject* go = fx->PoolByName(row[i])->GetObject();
    go->transform()->SetPosition({-2.4f + 1.6f * static_cast<float>(i % 4), i < 4 ? 1.5f : -1.5f, 0});
  }
  engine.RunSeconds(0.2);
  const char* env = std::getenv("FX_GALLERY_PNG");
  // A variable that is unset or empty falls back to the test folder.
  const std::string path = env && *env ? env : (test::OutputDir() / "fx_gallery.png").string();
  ASSERT_TRUE(render.SaveScreenshot(path));
  // Reading the picture back shows that the file was written and can be decoded, and 600 is the
  // screen width set at the top.
  EXPECT_EQ(LoadPng(path).width, 600);
}

}  // namespace
