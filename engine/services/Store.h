#pragma once
// Purchases. No store exists on this machine, so one Store decides every paid grant: a caller
// grants what was paid for only after Purchase answered Confirmed, and records the purchase only
// then. The shipped store answers Unavailable (the caller then tells the player that purchases are
// not available in this version); the test store asks in a small popup and confirms on "Buy".
//
// Product ids: a coin pack "coins_<numCoins>", an offer or bundle its configured name, a special
// item its effect, a sales item its store id, the money box "moneybox". The prices shown on buy
// buttons come from the resource "store_products":
//   {"products": [{"id": "coins_500", "price": "$0.99"}, ...]}

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

namespace eng {

class Resources;

enum class PurchaseResult { Confirmed, Cancelled, Unavailable };
std::string_view ToString(PurchaseResult result);

namespace product {
std::string CoinPack(int numCoins);
inline constexpr std::string_view kMoneyBox = "moneybox";
// Letters, digits, '_', '.' and '-', 1 to 64 of them: what a store accepts as a product id.
bool IsValidId(std::string_view id);
}  // namespace product

// The shown prices by product id.
class StoreCatalogue {
 public:
  static constexpr const char* kResource = "store_products";

  // The resource's products; a missing or broken resource is logged and lists nothing.
  static StoreCatalogue Load(const Resources& resources);
  // Throws json::Error naming `resourceName` when the text is not a valid list of products.
  static StoreCatalogue Parse(std::string_view text, std::string_view resourceName = kResource);

  std::optional<std::string> Price(std::string_view productId) const;
  size_t size() const { return prices_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> prices_;
};

class Store {
 public:
  virtual ~Store() = default;

  // Asks to buy one product. Completes with the answer; a refused or impossible purchase is an
  // answer, not an error.
  virtual Task<PurchaseResult> Purchase(std::string productId) = 0;

  // The listed price, or nothing when the catalogue has none for the product.
  std::optional<std::string> ListedPrice(std::string_view productId);
  // The text of a buy button: the listed price, else "Buy" in the device language.
  std::string Price(std::string_view productId);

  // The catalogue, read from the running engine's resources on first use unless one was set.
  const StoreCatalogue& catalogue();
  void SetCatalogue(StoreCatalogue catalogue) { catalogue_ = std::move(catalogue); }

 protected:
  // False (and a logged warning) for an id no store would accept.
  static bool CheckId(std::string_view productId);

 private:
  std::optional<StoreCatalogue> catalogue_;
};

// The store of the shipped game: nothing can be bought.
class UnavailableStore final : public Store {
 public:
  Task<PurchaseResult> Purchase(std::string productId) override;
};

// The test store (--test-store): each purchase asks in a small popup over the screen, "Buy"
// confirms, "Cancel" cancels. Purchases asked while one is open wait for their turn.
class ConfirmingStore final : public Store {
 public:
  ConfirmingStore();
  ~ConfirmingStore() override;
  Task<PurchaseResult> Purchase(std::string productId) override;

  // The open question's product id, or nothing.
  std::optional<std::string> asking() const;
  // Answers the open question as the popup's buttons do; false when none is open.
  bool Answer(bool confirm);
  // The popup's root object while one is open.
  GameObject* popup() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// A store for tests: answers every purchase with a set result, after a number of frames (0: at
// once), and remembers what was asked.
class ScriptedStore final : public Store {
 public:
  explicit ScriptedStore(PurchaseResult answer = PurchaseResult::Confirmed, int frames = 0)
      : answer_(answer), frames_(frames) {}
  Task<PurchaseResult> Purchase(std::string productId) override;

  void SetAnswer(PurchaseResult answer) { answer_ = answer; }
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  PurchaseResult answer_;
  int frames_;
  std::vector<std::string> requests_;
};

}  // namespace eng
