/*
 * Checks the catalogue of sound clips and how sources play them, once with SDL's dummy audio
 * driver and once with a driver name that cannot open. The catalogue tests read clip data directly
 * and need no engine. The playback tests run for both drivers, move engine time forward with
 * RunSeconds or RunFrames, then compare the source's state with the system's playing count. The
 * device tests choose a driver before building their own engine, because the choice travels
 * through the process environment.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Picks the SDL audio driver for one test and puts the old choice back.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    // The old value is copied into a string at once, because the pointer from getenv may stop
    // being valid when the variable is overwritten below.
    if (const char* old = getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (old_)
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  // Stays empty when the variable was not set at all, which the destructor must tell apart from a
  // variable set to an empty string.
  std::optional<std::string> old_;
};

TEST(ClipCatalogue, EveryGameSoundIsShortAudibleAndDistinct) {
  const char* played[] = {"Ball",      "BombBooster", "BoosterAward", "BoosterCreated", "Button", "CandyFalling",
                          "Tessaryn",  "Chocolate",   "ChocolateExpand", "coin_drop",    "Collectable", "ColorBomb",
                          "Error",     "GetCoins",    "Honey",        "Honeycomb",      "Ice",    "Marshmallow",
                          "Syrup",     "woosh",       "LineVerticalHorizontal", "CandyWrap", "StarProgressBar",
                          "ReachedGoal", "ComplimentText", "CoinsPopButton", "WindowPop", "WindowClose"};
  // Holds the clips checked so far; comparing each new clip with these covers every pair once.
  std::vector<AudioClipPtr> clips;
  for (const char* name : played) {
    SCOPED_TRACE(name);
    AudioClipPtr c = FindAudioClip(name);
    // Stops the test on a missing name, because the checks below dereference the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), name);
    EXPECT_EQ(FindAudioClip(name), c);  // one object per name
    EXPECT_GT(c->length(), 0.05f);
    EXPECT_LT(c->length(), 1.0f);
    int peak = 0;
    // Widened to int, where the magnitude of -32768 fits; int16_t ends at 32767.
    for (int16_t s : c->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000);   // audible
    EXPECT_LT(peak, 30000);  // headroom, no clipping
    for (const AudioClipPtr& other : clips) EXPECT_NE(c->samples(), other->samples()) << other->name();
    clips.push_back(c);
  }
  EXPECT_EQ(FindAudioClip("NoSuchSound"), nullptr);
  // The one extra name is BackgroundMusic, which the list above leaves out and the next test looks
  // up.
  EXPECT_GE(AudioClipNames().size(), clips.size() + 1);
}

TEST(ClipCatalogue, BackgroundMusicIsAFewSecondsAndLoopsWithoutAClick) {
  AudioClipPtr music = FindAudioClip("BackgroundMusic");
  ASSERT_NE(music, nullptr);
  EXPECT_GT(music->length(), 4.0f);
  EXPECT_LT(music->length(), 20.0f);
  const auto& s = music->samples();
  // Both ends of the loop are near silence, so the seam does not jump.
  EXPECT_LT(std::abs(static_cast<int>(s.front())), 200);
  EXPECT_LT(std::abs(static_cast<int>(s.back())), 200);
  // Two ends that each stay below 200 could still lie far apart, such as 199 and -199 with a step
  // of 398, so the jump across the seam has its own limit.
  EXPECT_LT(std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back())), 200);
}

// The same game logic with a device (the dummy driver) and without one (a driver that does not
// exist, as on a machine without a sound card).
class AudioPlayback : public ::testing::TestWithParam<const char*> {
 protected:
  AudioPlayback() {
    go_ = GameObject::Create("speaker");
    source_ = go_->AddComponent<AudioSource>();
  }
  AudioSystem& audio() { return engine_.System<AudioSystem>(); }

  // Declared before engine_, so the driver is chosen before the engine is built and is put back
  // only after the engine is gone.
  ScopedAudioDriver driver_{GetParam()};
  Engine engine_;
  GameObject* go_ = nullptr;
  AudioSource* source_ = nullptr;
};

TEST_P(AudioPlayback, OneShotStopsOnceItsLengthHasPassed) {
  AudioClipPtr clip = FindAudioClip("Collectable");
  source_->SetClip(clip);
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  engine_.RunSeconds(clip->length() * 0.5);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), clip->length() * 0.5, 0.02);
  // Together with the first half this makes the clip's length plus 0.02 s, so the end has passed.
  engine_.RunSeconds(clip->length() * 0.5 + 0.02);
  EXPECT_FALSE(source_->isPlaying());
  // Reaching the end also rewinds the source: the time reads exactly 0, not the clip's length.
  EXPECT_EQ(source_->time(), 0.f);
  EXPECT_EQ(audio().playingCount(), 0);

  // Played again, it starts over.
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_EQ(audio().playingCount(), 1);
}

TEST_P(AudioPlayback, LoopPlaysUntilStopped) {
  AudioClipPtr clip = FindAudioClip("Ball");
  source_->SetClip(clip);
  source_->SetLoop(true);
  source_->Play();
  // Three and a half lengths cross the seam three times. The time must then be a position inside
  // the clip, not the total time played.
  engine_.RunSeconds(clip->length() * 3.5);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_LT(source_->time(), clip->length());
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  // Further frames must not start a stopped loop again.
  engine_.RunFrames(2);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_P(AudioPlayback, MuteAndVolumeKeepTheSourcePlaying) {
  source_->SetClip(FindAudioClip("BackgroundMusic"));
  source_->SetLoop(true);
  source_->SetVolume(0.5f);
  source_->Play();
  // Volume on the device is checked only where one opened; with the missing driver the test covers
  // the source's own state.
  const bool device = audio().deviceOpen();
  if (device) {
    // Full device volume is 128, as the last check shows, so 0.5 gives 64.
    EXPECT_EQ(audio().DeviceVolume(*source_), 64);
  }
  source_->SetMute(true);
  EXPECT_TRUE(source_->mute());
  // The clip loops and is longer than 4 s, so a source that stopped within this half second would
  // have been stopped by the mute.
  engine_.RunSeconds(0.5);
  EXPECT_TRUE(source_->isPlaying());
  if (device) {
    EXPECT_EQ(audio().DeviceVolume(*source_), 0);
  }
  source_->SetMute(false);
  source_->SetVolume(2.f);  // held to full volume
  EXPECT_EQ(source_->volume(), 1.f);
  if (device) {
    EXPECT_EQ(audio().DeviceVolume(*source_), 128);
  }
}

TEST_P(AudioPlayback, DeactivationAndDestructionStopTheSource) {
  source_->SetClip(FindAudioClip("BackgroundMusic"));
  source_->Play();
  go_->SetActive(false);
  EXPECT_FALSE(source_->isPlaying());
  source_->Play();  // an inactive source does not play
  EXPECT_FALSE(source_->isPlaying());
  go_->SetActive(true);
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  GameObject::Destroy(go_);
  // After this frame go_ and source_ may no longer point to live memory, so the last check asks
  // the audio system instead.
  engine_.RunFrames(1);
  EXPECT_EQ(audio().playingCount(), 0);
}

TEST_P(AudioPlayback, ManySourcesAtOnceNeverFail) {
  // More sources than mixer channels: the extra ones are silent but keep their state.
  std::vector<AudioSource*> sources;
  // Eight more than there are channels, so at least eight sources find none free.
  for (int i = 0; i < AudioSystem::kChannels + 8; ++i) {
    auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
    s->SetClip(FindAudioClip("BombBooster"));
    s->Play();
    sources.push_back(s);
  }
  EXPECT_EQ(audio().playingCount(), static_cast<int>(sources.size()));
  // The sources share one clip and start together, so one run past its length ends them all, with
  // or without a channel.
  engine_.RunSeconds(FindAudioClip("BombBooster")->length() + 0.05);
  EXPECT_EQ(audio().playingCount(), 0);
}

// The lambda names each run after its driver. Test names may hold only letters, digits and
// underscores, which both drivers keep to.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioPlayback, ::testing::Values("dummy", "no_such_driver"),
                         [](const auto& info) { return std::string(info.param); });

TEST(AudioDevice, MissingDeviceStaysSilentWithoutErrors) {
  ScopedAudioDriver driver("no_such_driver");
  {
    // Starts before the engine is built and ends after it is gone, so messages from the engine's
    // start are counted too.
    log::LogCapture logs;
    Engine engine;
    AudioSystem& audio = engine.System<AudioSystem>();
    EXPECT_FALSE(audio.Open());
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_FALSE(audio.unavailableReason().empty());
    EXPECT_EQ(logs.Count("plays muted"), 1);
    EXPECT_FALSE(audio.Open());  // tried once only
    EXPECT_EQ(logs.Count("plays muted"), 1);
    auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
    s->SetClip(FindAudioClip("Error"));
    s->Play();
    // With no device the answer is -1, which differs from the 0 of a muted source on an open
    // device.
    EXPECT_EQ(audio.DeviceVolume(*s), -1);
    // Playing time advances without a device as well. One second is enough, since the catalogue
    // test holds this clip below 1 s.
    engine.RunSeconds(1);
    EXPECT_FALSE(s->isPlaying());
  }
}

// A clip's samples are made when it first plays on an open device, at the device's rate, and once:
// a run without a device, or told to stay muted, makes none.
TEST(AudioDevice, ClipsAreMadeOnFirstPlayOnAnOpenDeviceOnly) {
  struct Case {
    const char* driver;
    bool stayMuted;
    // How often the sample callback is expected to run over the two plays below.
    int renders;
  };
  for (const Case& c : {Case{"dummy", false, 1}, Case{"dummy", true, 0}, Case{"no_such_driver", false, 0}}) {
    SCOPED_TRACE(std::string(c.driver) + (c.stayMuted ? " muted" : ""));
    ScopedAudioDriver driver(c.driver);
    Engine engine;
    AudioSystem& audio = engine.System<AudioSystem>();
    // Set before the first Play; the dummy driver would open otherwise and the callback would run.
    if (c.stayMuted) audio.StayMuted("test");
    std::vector<int> rates;
    // 2205 samples at 22050 per second give the length of 0.1 s without a call to the callback.
    // The callback makes a tenth of a second at the rate it is handed, for example 4410 samples
    // for 44100.
    auto clip = std::make_shared<const AudioClip>("Beep", 2205, 22050, [&rates](int rate) {
      rates.push_back(rate);
      return std::vector<int16_t>(static_cast<size_t>(rate / 10), 1000);
    });
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);  // known before any sample is made
    auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
    s->SetClip(clip);
    // Each round runs 0.2 s, past the end of the clip, so the second Play starts afresh and a
    // repeated render would show up as a second entry in rates.
    for (int i = 0; i < 2; ++i) {
      s->Play();
      engine.RunSeconds(0.2);
    }
    ASSERT_EQ(static_cast<int>(rates.size()), c.renders);
    // Without a render rates is empty and has no first entry to read.
    if (c.renders) {
      EXPECT_EQ(rates[0], audio.deviceRate());
    }
  }
}

// The dummy driver needs no sound hardware, so this holds on a machine without a sound card too.
TEST(AudioDevice, DummyDriverOpensLikeADevice) {
  ScopedAudioDriver driver("dummy");
  Engine engine;
  EXPECT_TRUE(engine.System<AudioSystem>().Open());
  EXPECT_TRUE(engine.System<AudioSystem>().unavailableReason().empty());
}

}  // namespace
