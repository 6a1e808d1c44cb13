#pragma once
// The live events on a headless game: the game manager's object (signed in to the local cloud), the
// "LiveEvents" object with the season pass, the bonus rush and the seam, a manual clock, a map scene
// that the reward popup opens on, and the configuration as each test shapes it.

#include <functional>
#include <string>

#include "../game/GameFixture.h"
#include "engine/services/AnalyticsLog.h"
#include "events/BonusRushManager.h"
#include "events/LiveEvents.h"
#include "events/SeasonPassManager.h"
#include "flow/RewardPopup.h"
#include "game/StoredKeys.h"

namespace test {

class EventsFixture : public GameFixture {
 protected:
  EventsFixture() { ILiveEvents::Unregister(&events); }

  // Starts the game manager with the shipped configuration changed by `edit`, then the live events,
  // whose managers read the store at their first frame.
  void StartEvents(const std::function<void(GameConfiguration&)>& edit = {}) {
    StartGame();
    if (edit) EditConfig(edit);
    BuildLiveEventsObject();
    engine.RunFrames(2);
    pass = SeasonPassManager::Instance.get();
    rush = BonusRushManager::Instance.get();
  }

  // Season-pass steps of these stars, each with a free reward of 10 coins and a premium one of 1 bomb.
  static std::vector<SeasonPassStepConfiguration> PassSteps(std::initializer_list<int> stars) {
    std::vector<SeasonPassStepConfiguration> steps;
    for (int s : stars) {
      SeasonPassStepConfiguration step;
      step.Stars = s;
      step.Rewards = {{DailyBonusType::Coins1, 10}};
      step.PassRewards = {{DailyBonusType::Bomb, 1}};
      steps.push_back(step);
    }
    return steps;
  }
  static std::vector<BonusRushStepConfiguration> RushSteps(std::initializer_list<int> amounts) {
    std::vector<BonusRushStepConfiguration> steps;
    for (int a : amounts) {
      BonusRushStepConfiguration step;
      step.RequiredAmount = a;
      step.Rewards = {{DailyBonusType::Coins1, a}};
      steps.push_back(step);
    }
    return steps;
  }

  // The analytics events of that name, each as its parameters "k=v,k=v".
  static std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : eng::AnalyticsLog::Get().events())
      if (e.name == name) {
        std::string line;
        for (const auto& [k, v] : e.params) line += (line.empty() ? "" : ",") + k + "=" + v;
        out.push_back(line);
      }
    return out;
  }

  // Taps the reward popup on screen until it has gone (the first tap ends the reveal).
  void CloseRewardPopup() {
    for (int i = 0; i < 100 && Shown<RewardPopup>(); ++i) {
      Shown<RewardPopup>()->OnClick();
      engine.RunFrames(10);
    }
    engine.RunFrames(2);
  }

  SeasonPassManager* pass = nullptr;
  BonusRushManager* rush = nullptr;
};

}  // namespace test
