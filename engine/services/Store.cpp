/*
 * Decides what a purchase request comes back with, and which price text a buy button shows. A
 * Store reads its price list on first use and keeps it; a product without a price falls back to
 * the word for "Buy" in the device language. Purchases are coroutines that complete with a
 * PurchaseResult. The confirming store shares one State between the store, its popup's buttons and
 * the purchases in progress: Purchase opens the popup, a button or Answer records the reply, and
 * the waiting coroutine turns it into a result and closes the popup for the next one.
 */
#include "engine/services/Store.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/services/ServiceUi.h"
#include "engine/services/SystemLanguage.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// One entry of the price list as it stands in the JSON; the texts passed to the visitor are its
// keys.
struct ProductRecord {
  std::string id;
  std::string price;
  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("price", price);
  }
};

struct ProductList {
  std::vector<ProductRecord> products;
  template <class V>
  void Visit(V& v) {
    v("products", products);
  }
};

// The strings are positional: English, French, German, Russian, Spanish, in the field order of
// LocalText. A swapped pair compiles and shows the wrong language.
const LocalText kBuy{"Buy", "Acheter", "Kaufen", "Купить", "Comprar"};
const LocalText kCancel{"Cancel", "Annuler", "Abbrechen", "Отмена", "Cancelar"};
const LocalText kTitle{"Test store", "Boutique de test", "Test-Shop", "Тестовый магазин", "Tienda de prueba"};
const LocalText kNote{"This test store charges nothing.", "Cette boutique de test ne facture rien.",
                      "Dieser Test-Shop berechnet nichts.", "Тестовый магазин ничего не списывает.",
                      "Esta tienda de prueba no cobra nada."};

// Whole sentences per language, because the verb's place differs: German puts it last. Without a
// price that part drops out, so "coins_500" at "$0.99" gives Buy "coins_500" for $0.99? and
// without one Buy "coins_500"?
std::string Question(const std::string& product, const std::optional<std::string>& price) {
  switch (SystemLanguage()) {
    case Language::French: return "Acheter « " + product + " »" + (price ? " pour " + *price : "") + " ?";
    case Language::German: return "„" + product + "“" + (price ? " für " + *price : "") + " kaufen?";
    case Language::Russian: return "Купить «" + product + "»" + (price ? " за " + *price : "") + "?";
    case Language::Spanish: return "¿Comprar «" + product + "»" + (price ? " por " + *price : "") + "?";
    case Language::English: break;
  }
  return "Buy \"" + product + "\"" + (price ? " for " + *price : "") + "?";
}

}  // namespace

std::string_view ToString(PurchaseResult result) {
  switch (result) {
    case PurchaseResult::Confirmed: return "confirmed";
    case PurchaseResult::Cancelled: return "cancelled";
    case PurchaseResult::Unavailable: break;
  }
  return "unavailable";
}

// CoinPack(500) gives "coins_500", which must match the id in the price list for its price to be
// found.
std::string product::CoinPack(int numCoins) { return "coins_" + std::to_string(numCoins); }

bool product::IsValidId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  // The cast is needed because std::isalnum is undefined for negative values, which a plain char
  // can hold for bytes above 127.
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') return false;
  return true;
}

// ---------------------------------------------------------------- catalogue

StoreCatalogue StoreCatalogue::Parse(std::string_view text, std::string_view resourceName) {
  const auto list = json::FromJson<ProductList>(text, resourceName);
  StoreCatalogue c;
  for (size_t i = 0; i < list.products.size(); ++i) {
    const ProductRecord& p = list.products[i];
    const std::string where = std::string(resourceName) + ": products[" + std::to_string(i) + "]";
    // One bad id rejects the whole list, unlike the two cases below, which only warn. The error
    // gives the place, such as products[2].id for the third entry.
    if (!product::IsValidId(p.id)) throw json::Error(std::string(resourceName), "products[" + std::to_string(i) + "].id",
                                                     "not a product id: '" + p.id + "'");
    // A product without a price stays out of the map, so size() does not count it and Price finds
    // nothing for it.
    if (p.price.empty()) {
      log::Warn("{}: '{}' has no price; its button says Buy", where, p.id);
      continue;
    }
    if (!c.prices_.emplace(p.id, p.price).second) log::Warn("{}: '{}' is listed again; the first price stays", where, p.id);
  }
  return c;
}

// Never lets a parse error out: a missing or broken list becomes an empty catalogue, and every
// button then falls back to "Buy".
StoreCatalogue StoreCatalogue::Load(const Resources& resources) {
  const std::optional<std::string> text = resources.LoadText(kResource);
  if (!text) {
    log::Error("store: the resource {} is missing; no price is shown", kResource);
    return {};
  }
  try {
    return Parse(*text);
  } catch (const std::exception& e) {
    log::Error("store: {}; no price is shown", e.what());
    return {};
  }
}

std::optional<std::string> StoreCatalogue::Price(std::string_view productId) const {
  auto it = prices_.find(productId);
  if (it == prices_.end()) return std::nullopt;
  return it->second;
}

// ---------------------------------------------------------------- store

const StoreCatalogue& Store::catalogue() {
  // The result is kept even when loading failed and gave an empty catalogue, so the resource is
  // read, and its error logged, once per store. A catalogue set beforehand means the engine is not
  // asked at all.
  if (!catalogue_) catalogue_ = StoreCatalogue::Load(Engine::Get().resources());
  return *catalogue_;
}

std::optional<std::string> Store::ListedPrice(std::string_view productId) { return catalogue().Price(productId); }

std::string Store::Price(std::string_view productId) {
  if (auto p = ListedPrice(productId)) return *p;
  return kBuy.Get();
}

bool Store::CheckId(std::string_view productId) {
  if (product::IsValidId(productId)) return true;
  log::Warn("store: '{}' is not a product id; nothing is bought", productId);
  return false;
}

// Both paths answer Unavailable; the id check only chooses which message is logged.
Task<PurchaseResult> UnavailableStore::Purchase(std::string productId) {
  if (CheckId(productId)) log::Info("store: purchases are not available; {} is not bought", productId);
  co_return PurchaseResult::Unavailable;
}

// ---------------------------------------------------------------- the test store

struct ConfirmingStore::State {
  // The popup's root. It tests false once the object has been destroyed, which Purchase takes as a
  // cancel.
  Ref<GameObject> popup;
  // The product being asked about. While it is set, the store counts as busy and other purchases
  // wait.
  std::optional<std::string> asking;
  // Empty until the player or a test has replied; the purchase coroutine picks it up later.
  std::optional<bool> answer;
  bool closed = false;  // the store is gone: open and waiting purchases are cancelled

  static void Open(const std::shared_ptr<State>& state, const std::string& productId,
                   const std::optional<std::string>& price) {
    using namespace service_ui;
    state->asking = productId;
    // Close leaves the last answer in place, so it has to be cleared here. Otherwise a second
    // purchase would complete at once with the reply to the first.
    state->answer.reset();
    GameObject* root = MakeOverlayCanvas("TestStorePopup", 20000);
    MakeCover(root, {0, 0, 0, 0.55f});
    GameObject* panel = MakeImage("Panel", root, "UI/Panel", {880, 720})->gameObject();
    MakeLabel("Title", panel, kTitle.Get(), 64, {800, 90}, {0, 260}, {0.25f, 0.16f, 0.38f, 1}, true);
    MakeLabel("Question", panel, Question(productId, price), 48, {780, 220}, {0, 95}, {0.2f, 0.2f, 0.25f, 1});
    MakeLabel("Note", panel, kNote.Get(), 34, {780, 60}, {0, -75}, {0.45f, 0.45f, 0.5f, 1});
    // The button handlers hold the state weakly: they do not keep it alive, and a press after it
    // is gone does nothing.
    std::weak_ptr<State> weak = state;
    auto reply = [weak](bool confirm) {
      if (auto s = weak.lock()) s->Reply(confirm);
    };
    MakeButton("Cancel", panel, kCancel.Get(), {370, 120}, {-200, -235}, true,
               [reply] { reply(false); });
    MakeButton("Buy", panel, kBuy.Get(), {370, 120}, {200, -235}, false, [reply] { reply(true); });
    state->popup = root;
  }
  // The first reply wins: "Buy" followed by "Cancel" before the coroutine has resumed stays
  // confirmed.
  void Reply(bool confirm) {
    if (asking && !answer) answer = confirm;
  }
  void Close() {
    GameObject::Destroy(popup.get());
    popup.reset();
    // Clearing this is what lets the next waiting purchase go on.
    asking.reset();
  }
};

ConfirmingStore::ConfirmingStore() : state_(std::make_shared<State>()) {}

ConfirmingStore::~ConfirmingStore() {
  // Purchases still in progress hold the state themselves and see this flag at their next check.
  // The popup is touched only while an engine is running.
  state_->closed = true;
  if (Engine::TryGet()) state_->Close();
}

std::optional<std::string> ConfirmingStore::asking() const { return state_->asking; }
GameObject* ConfirmingStore::popup() const { return state_->popup.get(); }

bool ConfirmingStore::Answer(bool confirm) {
  // Also false when the open question already has a reply that its purchase has not yet picked up.
  if (!state_->asking || state_->answer) return false;
  state_->Reply(confirm);
  return true;
}

Task<PurchaseResult> ConfirmingStore::Purchase(std::string productId) {
  if (!CheckId(productId)) co_return PurchaseResult::Unavailable;
  const std::optional<std::string> price = ListedPrice(productId);
  std::shared_ptr<State> state = state_;  // outlives this store if it goes while we wait
  const std::function<bool()> free = [state] { return !state->asking || state->closed; };
  // A loop, not a single wait: when several purchases wait and the question closes, the first to
  // resume opens its own and sets asking again, so the others must check once more.
  while (state->asking && !state->closed) {
    co_await WaitUntil(free);
  }
  if (state->closed) co_return PurchaseResult::Cancelled;
  State::Open(state, productId, price);
  log::Info("test store: asking to buy {}", productId);
  // A popup destroyed from outside (or a store that goes) counts as cancelled.
  const std::function<bool()> answered = [state] { return state->answer || !state->popup || state->closed; };
  co_await WaitUntil(answered);
  // No answer means the popup or the store went away, which gives Cancelled. A reply recorded
  // before that still counts.
  const PurchaseResult result = state->answer.value_or(false) ? PurchaseResult::Confirmed : PurchaseResult::Cancelled;
  state->Close();
  log::Info("test store: {} {}", productId, ToString(result));
  co_return result;
}

// ---------------------------------------------------------------- scripted

Task<PurchaseResult> ScriptedStore::Purchase(std::string productId) {
  // Recorded before the id check, so requests() also lists refused ids.
  requests_.push_back(productId);
  // Fixed before the wait: a SetAnswer during the waiting frames affects only later purchases.
  const PurchaseResult answer = CheckId(productId) ? answer_ : PurchaseResult::Unavailable;
  for (int i = 0; i < frames_; ++i) co_await NextFrame();
  co_return answer;
}

}  // namespace eng
