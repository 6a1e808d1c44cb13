#pragma once
// The lives counter's refill: below `maxLives`, one life comes back every `timeToNextLife`
// seconds of the clock (the timer itself is not stored: it starts when the component does), and a
// refill for `livesRefillCost` coins fills the counter at once. No flow of the game uses lives.

#include "engine/core/Component.h"

class LivesSystem : public eng::Component {
 public:
  int Lives() const;
  // Seconds until the next life comes back; 0 at the maximum.
  double SecondsToNextLife() const;
  // Sets the lives to the maximum and spends the refill's cost, only when the coins cover it; both
  // are saved at once.
  bool Refill();

 protected:
  void Start() override;
  void Update() override;

 private:
  // Where the clock stood when the running life started to come back.
  double lifeStartedAt_ = 0;
};
