#pragma once
// The player's coins: the one service that changes the balance, and the stream that tells the
// screens showing it about every new balance. It sits on the game manager's object; the balance
// itself is the stored value (StoredKeys::Coins), of which it keeps no copy.

#include "engine/core/Component.h"
#include "engine/reactive/Subject.h"

class CoinsSystem : public eng::Component {
 public:
  // The game manager's coins service, or null when there is no game manager.
  static CoinsSystem* Get();

  int Coins() const;
  // Balance + amount; publishes the new balance.
  void BuyCoins(int amount);
  // Balance - amount, never below 0; publishes the new balance. Callers check the balance first.
  void SpendCoins(int amount);
  // Spends `amount` when the balance holds it; otherwise changes nothing and answers false.
  bool TrySpendCoins(int amount);

  // The new balance after every change.
  eng::Observable<int>& CoinsChanged() { return coinsChanged_; }

 private:
  void Store(int balance);
  eng::Subject<int> coinsChanged_;
};
