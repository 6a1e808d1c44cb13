/*
 * Drives SoundManager and BackgroundMusic through a real Engine, with settings kept in Prefs and
 * frames run by hand. A sound request passes the stored setting and the name table, then takes a
 * SoundFx source from the manager's pool; InUse shows the sources taken and soundPool those
 * returned. Music goes another way: its one source keeps playing and the setting only mutes it.
 * Both objects are reached through static instance handles, which the tests reset when they need a
 * game without a manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "framework/BackgroundMusic.h"
#include "framework/PlaySound.h"
#include "framework/PooledObject.h"
#include "framework/SoundFx.h"
#include "framework/SoundManager.h"

using namespace eng;

namespace {

// The start-up scene's two sound objects, as the game builds them.
void BuildSoundObjects(Scene&) {
  // The sounds list is filled after AddComponent has returned, so the manager cannot build its
  // name table while it is being added. The table is ready once a frame has run.
  GameObject* managerObject = GameObject::Create("SoundManager");
  auto* manager = managerObject->AddComponent<SoundManager>();
  manager->sounds = {FindAudioClip("Ball"), FindAudioClip("Button"), FindAudioClip("Collectable")};
  GameObject::Create("BackgroundMusic")->AddComponent<BackgroundMusic>();
}

class Sounds : public ::testing::Test {
 protected:
  Sounds() {
    Prefs().Open(":memory:");
    engine.scenes().Register("Start", &BuildSoundObjects);
    // Both scene names share one builder, so loading "Other" creates a second manager and a second
    // music object, which is what the scene load test needs.
    engine.scenes().Register("Other", &BuildSoundObjects);
    engine.scenes().LoadScene("Start");
    // The manager pointer is taken only after the load and one frame, when the scene's objects
    // exist and the instance is set.
    engine.Frame();
    manager = SoundManager::instance.get();
  }
  // The pooled sources that are in use now.
  std::vector<SoundFx*> InUse() { return manager->gameObject()->GetComponentsInChildren<SoundFx>(); }
  AudioSource* Music() { return BackgroundMusic::instance->audioSource.get(); }

  Engine engine;
  SoundManager* manager = nullptr;
};

TEST_F(Sounds, NothingPlaysUntilSoundIsEnabled) {
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(Prefs().HasKey("sound_enabled"));
  manager->PlaySound("Ball");
  EXPECT_TRUE(InUse().empty());
  // No copy was made either: with sound off the request ends before it reaches the pool.
  EXPECT_EQ(manager->soundPool->CopyCount(), 0);

  Prefs().SetInt("sound_enabled", 1);
  manager->PlaySound("Ball");
  ASSERT_EQ(InUse().size(), 1u);
  EXPECT_TRUE(InUse()[0]->audioSource->isPlaying());
  EXPECT_EQ(InUse()[0]->audioSource->clip(), FindAudioClip("Ball"));

  // An unregistered name and a null clip are both ignored, with sound enabled, and take no source
  // from the pool.
  manager->PlaySound("NotRegistered");
  manager->PlaySound(AudioClipPtr{});
  EXPECT_EQ(InUse().size(), 1u);
}

TEST_F(Sounds, OneShotSourceGoesBackToThePoolATenthAfterTheClipEnds) {
  Prefs().SetInt("sound_enabled", 1);
  const float length = FindAudioClip("Ball")->length();
  manager->PlaySound("Ball");
  GameObject* source = InUse().at(0)->gameObject();
  // The source goes back 0.1 s after the clip ends. The first wait stops at length + 0.05 s, with
  // the clip over but the object still active; the second reaches length + 0.12 s, past the
  // return.
  engine.RunSeconds(length + 0.05);
  EXPECT_FALSE(source->GetComponent<AudioSource>()->isPlaying());
  EXPECT_TRUE(source->activeSelf());  // the clip is over, the 0.1 s are not
  engine.RunSeconds(0.07);
  EXPECT_FALSE(source->activeSelf());
  ASSERT_EQ(manager->soundPool->instances.size(), 1u);

  manager->PlaySound("Button");
  EXPECT_EQ(InUse().at(0)->gameObject(), source);  // reused, not a new copy
  EXPECT_EQ(manager->soundPool->CopyCount(), 1);
}

TEST_F(Sounds, LoopPlaysUntilStopSoundNamesIt) {
  Prefs().SetInt("sound_enabled", 1);
  manager->PlaySound("Button", true);
  manager->PlaySound("Collectable");
  engine.RunSeconds(0.2);
  ASSERT_EQ(InUse().size(), 2u);

  manager->StopSound("Button");
  ASSERT_EQ(InUse().size(), 1u);
  EXPECT_EQ(InUse()[0]->audioSource->clip(), FindAudioClip("Collectable"));

  manager->PlaySound("Button", true);
  // Five seconds outlast the one-shot "Collectable", so the single source left in use is the loop,
  // still playing.
  engine.RunSeconds(5);
  ASSERT_EQ(InUse().size(), 1u);
  EXPECT_TRUE(InUse()[0]->audioSource->isPlaying());
  manager->StopSound("Button");
  EXPECT_TRUE(InUse().empty());
}

TEST_F(Sounds, AStoppedOneShotDoesNotCutTheNextSoundOnItsSource) {
  Prefs().SetInt("sound_enabled", 1);
  manager->PlaySound("Collectable");
  GameObject* source = InUse().at(0)->gameObject();
  // Stopping the one-shot frees its source before its timed return is due, and the loop takes the
  // same source. The old return must not act any more, or it would switch off a sound it was not
  // started for.
  manager->StopSound("Collectable");
  manager->PlaySound("Button", true);
  ASSERT_EQ(InUse().at(0)->gameObject(), source);
  // Waits beyond the clip's length plus the 0.1 s delay, so a leftover return would have fired by
  // now.
  engine.RunSeconds(FindAudioClip("Collectable")->length() + 0.5);
  EXPECT_TRUE(source->activeSelf());
  EXPECT_TRUE(source->GetComponent<AudioSource>()->isPlaying());

  // The same when the pool takes the source back by itself.
  manager->StopSound("Button");
  manager->PlaySound("Collectable");
  manager->soundPool->Reset();
  manager->PlaySound("Button", true);
  ASSERT_EQ(InUse().at(0)->gameObject(), source);
  engine.RunSeconds(FindAudioClip("Collectable")->length() + 0.5);
  EXPECT_TRUE(source->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(Sounds, StopSoundOfAnUnknownNameIsLoggedAndIgnored) {
  Prefs().SetInt("sound_enabled", 1);
  manager->PlaySound("Ball", true);
  log::LogCapture logs;
  EXPECT_NO_THROW(manager->StopSound("Thunder"));
  EXPECT_TRUE(logs.Contains("Thunder"));
  EXPECT_EQ(InUse().size(), 1u);
}

TEST_F(Sounds, DuplicateNamesAreSkippedAndRegistrationGoesOn) {
  // The same name on another clip object. The table holds pointers, so comparing an entry with
  // FindAudioClip("Ball") tells which of the two was kept.
  auto impostor = std::make_shared<const AudioClip>("Ball", std::vector<int16_t>(441), 44100);
  {
    log::LogCapture logs;
    manager->AddSounds({impostor, FindAudioClip("Ice")});
    EXPECT_TRUE(logs.Contains("Ball"));
  }
  EXPECT_EQ(manager->nameToSound.at("Ball"), FindAudioClip("Ball"));
  EXPECT_EQ(manager->nameToSound.at("Ice"), FindAudioClip("Ice"));

  // Removing the skipped clip leaves the registered one alone.
  manager->RemoveSounds({impostor});
  EXPECT_EQ(manager->nameToSound.count("Ball"), 1u);

  // The board registers sounds the manager already has; unregistering them keeps the manager's.
  const std::vector<AudioClipPtr> boardSounds{FindAudioClip("Ball"), FindAudioClip("Syrup")};
  // "Ball" is already in the table and "Syrup" is new. Removing the same list must undo just this
  // call: "Syrup" goes and "Ball" stays.
  manager->AddSounds(boardSounds);
  manager->RemoveSounds(boardSounds);
  EXPECT_EQ(manager->nameToSound.count("Ball"), 1u);
  EXPECT_EQ(manager->nameToSound.count("Syrup"), 0u);
  // With the board's registration already undone, one more removal of the registered clip itself
  // does take "Ball" out. Removals therefore have to be matched to earlier additions, not refused
  // for the manager's own sounds.
  manager->RemoveSounds({FindAudioClip("Ball")});
  EXPECT_EQ(manager->nameToSound.count("Ball"), 0u);
}

TEST_F(Sounds, DuplicateInTheManagersOwnListIsSkipped) {
  // A second manager's list, checked through a fresh manager of a fresh game.
  SoundManager::instance.reset();
  GameObject* go = GameObject::Create("SecondManager");
  log::LogCapture logs;
  auto* second = go->AddComponent<SoundManager>();
  second->sounds = {FindAudioClip("Ball"),
                    std::make_shared<const AudioClip>("Ball", std::vector<int16_t>(441), 44100),
                    FindAudioClip("Honey")};
  // The frame is what registers the list, so the log capture has to be open before it.
  engine.Frame();
  EXPECT_TRUE(logs.Contains("Ball"));
  EXPECT_EQ(second->nameToSound.at("Ball"), FindAudioClip("Ball"));
  EXPECT_EQ(second->nameToSound.count("Honey"), 1u);
}

TEST_F(Sounds, MusicStartsMutedWhenDisabledAndTogglesWithTheSetting) {
  ASSERT_NE(Music(), nullptr);
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_TRUE(Music()->loop());
  EXPECT_TRUE(Music()->mute());  // "music_enabled" absent reads as off
  EXPECT_TRUE(manager->bgMusic.Is(BackgroundMusic::instance.get()));

  Prefs().SetInt("music_enabled", 1);
  // The toggle works from the stored value, not from the source's mute flag: 1 was written
  // directly to Prefs just before, so the first toggle gives 0 and the second gives 1.
  manager->ToggleMusic();
  EXPECT_EQ(Prefs().GetInt("music_enabled"), 0);
  EXPECT_TRUE(Music()->mute());
  manager->ToggleMusic();
  EXPECT_EQ(Prefs().GetInt("music_enabled"), 1);
  EXPECT_FALSE(Music()->mute());
  manager->SetMusicEnabled(false);
  EXPECT_EQ(Prefs().GetInt("music_enabled"), 0);
  EXPECT_TRUE(Music()->mute());
  manager->SetMusicEnabled(true);
  EXPECT_FALSE(Music()->mute());
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(Sounds, ToggleSoundFlipsTheStoredSetting) {
  struct Case {
    int stored;
    bool present;
    int after;
  };
  // A missing or unexpected stored value counts as off.
  const Case cases[] = {{1, true, 0}, {0, true, 1}, {0, false, 1}, {7, true, 1}, {-1, true, 1}};
  for (const Case& c : cases) {
    // Prefs persists from case to case, so the key is deleted first to make the absent case really
    // absent.
    Prefs().DeleteKey("sound_enabled");
    if (c.present) Prefs().SetInt("sound_enabled", c.stored);
    manager->ToggleSound();
    EXPECT_EQ(Prefs().GetInt("sound_enabled"), c.after) << c.stored;
  }
  manager->SetSoundEnabled(false);
  EXPECT_EQ(Prefs().GetInt("sound_enabled"), 0);
  manager->SetSoundEnabled(true);
  EXPECT_EQ(Prefs().GetInt("sound_enabled"), 1);
}

TEST_F(Sounds, TheFirstManagerAndMusicSurviveSceneLoads) {
  Ref<SoundManager> first(manager);
  Ref<BackgroundMusic> music(BackgroundMusic::instance.get());
  engine.scenes().LoadScene("Other");
  // The newly loaded pair has its chance to run in this frame; afterwards one object of each type
  // is left, and it is the first one.
  engine.Frame();
  EXPECT_TRUE(first);
  EXPECT_TRUE(SoundManager::instance.Is(first.get()));
  EXPECT_TRUE(music);
  EXPECT_TRUE(BackgroundMusic::instance.Is(music.get()));
  EXPECT_EQ(engine.scenes().FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(engine.scenes().FindObjectsOfType<BackgroundMusic>().size(), 1u);
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(Sounds, PlaySoundComponentForwardsToTheManager) {
  Prefs().SetInt("sound_enabled", 1);
  auto* button = GameObject::Create("Button")->AddComponent<PlaySound>();
  button->PlayLooped("Button");
  button->Play("Ball");
  ASSERT_EQ(InUse().size(), 2u);
  button->Stop("Button");
  ASSERT_EQ(InUse().size(), 1u);
  EXPECT_EQ(InUse()[0]->audioSource->clip(), FindAudioClip("Ball"));
  EXPECT_FALSE(InUse()[0]->audioSource->loop());

  // Without a manager the component's request is dropped quietly, so a button works in a scene
  // that has no sound objects.
  SoundManager::instance.reset();
  EXPECT_NO_THROW(button->Play("Ball"));
}

}  // namespace
