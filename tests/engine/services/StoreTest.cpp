/*
 * Runs the store through a live engine: prices come from a catalogue text, and purchases are tasks
 * that finish while frames run. Tests hand a store to Services with SetStore, which takes
 * ownership; a test that needs the concrete type keeps a reference to it from before the move and
 * may use it only until the next SetStore. The confirming store puts its question in a popup,
 * which tests answer by clicking, by a direct call or by taking the popup away.
 */
#include "engine/services/Store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "TestSupport.h"
#include "engine/core/Log.h"
#include "engine/json/Context.h"
#include "engine/json/Value.h"
#include "engine/render/Png.h"
#include "engine/services/ServicesFixture.h"

namespace {

using namespace eng;
using eng::test::ServicesFixture;

class StoreTest : public ServicesFixture {
 protected:
  // Runs a purchase to its end (or until `frames` have passed) and gives its answer.
  std::optional<PurchaseResult> Finish(Task<PurchaseResult>& purchase, int frames = 10) {
    engine.RunUntil([&] { return purchase.IsCompleted(); }, frames);
    // The result is read only from a completed task. One still pending after the allowed frames
    // gives nullopt, which equals no PurchaseResult, so the caller's comparison fails instead of
    // waiting forever.
    if (!purchase.IsCompleted()) return std::nullopt;
    return purchase.GetResult();
  }
};

TEST_F(StoreTest, PricesComeFromTheCatalogueElseTheButtonSaysBuy) {
  engine.resources().SetText("store_products", R"({"products": [
      {"id": "coins_500", "price": "$0.99"},
      {"id": "moneybox", "price": ""},
      {"id": "coins_500", "price": "$5.00"}]})");
  Store& store = services.store();
  EXPECT_EQ(store.Price("coins_500"), "$0.99");  // a second listing does not replace the first
  // An empty price counts as no listing, so Price falls back to the word for buying.
  EXPECT_EQ(store.ListedPrice("moneybox"), std::nullopt);
  EXPECT_EQ(store.Price("moneybox"), "Buy");
  EXPECT_EQ(store.Price("InitOffer"), "Buy");
  // The store has already been used in English here, so the fallback word must be chosen at each
  // call. A listed price is the same in both languages.
  OverrideSystemLanguage(Language::German);
  EXPECT_EQ(store.Price("InitOffer"), "Kaufen");
  EXPECT_EQ(store.Price("coins_500"), "$0.99");
}

TEST_F(StoreTest, ABrokenCatalogueIsNamedInTheLogAndShowsNoPrice) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // In order: a number where a text belongs, an id with path characters, an object where a list
  // belongs, and text that is not JSON. Where a single entry is at fault, the log must give its
  // position, such as products[0].price.
  const Case cases[] = {
      {R"({"products": [{"id": "coins_500", "price": 0.99}]})", "store_products: products[0].price"},
      {R"({"products": [{"id": "../coins", "price": "$1"}]})", "store_products: products[0].id"},
      {R"({"products": {"id": "coins_500"}})", "store_products: products"},
      {"{not json", "store_products"},
  };
  for (const Case& c : cases) {
    engine.resources().SetText("store_products", c.text);
    services.SetStore(std::make_unique<UnavailableStore>());
    // The capture starts after SetStore, so the message has to be written during the price lookup
    // below; a catalogue read any earlier would go unnoticed here.
    log::LogCapture log;
    EXPECT_EQ(services.store().Price("coins_500"), "Buy") << c.text;
    EXPECT_TRUE(log.Contains(c.logged)) << c.text;
  }
}

TEST_F(StoreTest, EveryProductTheShippedConfigurationSellsHasAPrice) {
  // Reads from the source tree, not through the engine's resources. A file that cannot be opened
  // gives an empty string.
  auto read = [](const std::string& name) {
    std::ifstream in(::test::SourceDir() / "resources" / (name + ".json"));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  const StoreCatalogue catalogue = StoreCatalogue::Parse(read("store_products"));
  const json::Document config = json::Document::Parse(read("game_configuration"), "game_configuration");
  std::set<std::string> sold = {std::string(product::kMoneyBox)};
  // Each list named below must be present in the configuration, because the result of Find is
  // dereferenced directly.
  auto each = [&](const char* list, auto f) {
    const json::Value v = *config.root().Find(list);
    for (size_t i = 0; i < v.size(); ++i) f(v[i]);
  };
  // A pack's id is built from its number of coins: 500 becomes "coins_500".
  each("iapItems", [&](json::Value p) { sold.insert(product::CoinPack(static_cast<int>(*p.Find("numCoins")->AsInt64()))); });
  each("specialOffers", [&](json::Value o) { sold.insert(std::string(o.Find("name")->AsString())); });
  each("specialIAPItems", [&](json::Value s) { sold.insert(std::string(s.Find("effect")->AsString())); });
  // A sale item with an empty StoreId adds no id and so needs no price.
  each("SaleItems", [&](json::Value s) {
    if (!s.Find("StoreId")->AsString().empty()) sold.insert(std::string(s.Find("StoreId")->AsString()));
  });
  // Without this, empty lists would leave just the money box to check and the test would pass
  // having proved little. At least 11 different ids are needed; duplicates count once in the set.
  EXPECT_GT(sold.size(), 10u);
  for (const std::string& id : sold) {
    EXPECT_TRUE(product::IsValidId(id)) << id;
    EXPECT_TRUE(catalogue.Price(id)) << id << " has no price in store_products.json";
  }
}

TEST_F(StoreTest, EachStoreAnswersAsItShould) {
  struct Case {
    const char* name;
    // A factory rather than a store, since SetStore takes the object and the cases are const.
    std::function<std::unique_ptr<Store>()> make;
    PurchaseResult answer;
  };
  const Case cases[] = {
      {"shipped", [] { return std::make_unique<UnavailableStore>(); }, PurchaseResult::Unavailable},
      {"scripted confirm", [] { return std::make_unique<ScriptedStore>(PurchaseResult::Confirmed); },
       PurchaseResult::Confirmed},
      {"scripted cancel, later", [] { return std::make_unique<ScriptedStore>(PurchaseResult::Cancelled, 3); },
       PurchaseResult::Cancelled},
  };
  for (const Case& c : cases) {
    services.SetStore(c.make());
    Task<PurchaseResult> purchase = services.store().Purchase("coins_1200");
    EXPECT_EQ(Finish(purchase), c.answer) << c.name;
    // An id no store accepts is never bought.
    for (const char* bad : {"", "coins 500", "../moneybox", "x\n"}) {
      // This holds for the store scripted to confirm too, so a bad id must be refused before the
      // scripted answer is used.
      Task<PurchaseResult> refused = services.store().Purchase(bad);
      EXPECT_EQ(Finish(refused), PurchaseResult::Unavailable) << c.name << " '" << bad << "'";
    }
  }
  auto scripted = std::make_unique<ScriptedStore>(PurchaseResult::Confirmed);
  // Moving the unique_ptr leaves the object where it is, so this reference stays good after
  // SetStore.
  ScriptedStore& s = *scripted;
  services.SetStore(std::move(scripted));
  Task<PurchaseResult> a = services.store().Purchase(product::CoinPack(500));
  Task<PurchaseResult> b = services.store().Purchase(std::string(product::kMoneyBox));
  // No frame has run since the two calls, so requests are recorded when Purchase is called, in
  // call order.
  EXPECT_EQ(s.requests(), (std::vector<std::string>{"coins_500", "moneybox"}));
}

TEST_F(StoreTest, TheTestStoreAsksInAPopupAndConfirmsOnBuy) {
  engine.resources().SetText("store_products", R"({"products": [{"id": "coins_2500", "price": "$4.99"}]})");
  auto confirming = std::make_unique<ConfirmingStore>();
  ConfirmingStore& store = *confirming;
  services.SetStore(std::move(confirming));

  Task<PurchaseResult> purchase = store.Purchase("coins_2500");
  engine.RunFrames(3);
  ASSERT_FALSE(purchase.IsCompleted());
  EXPECT_EQ(store.asking(), "coins_2500");
  ASSERT_NE(store.popup(), nullptr);
  // A press beside the popup's buttons does nothing; the cover takes it.
  input.InjectClick({40, 40});
  engine.RunFrames(2);
  EXPECT_FALSE(purchase.IsCompleted());

  // The look: a darkened screen with the panel, its question and two buttons.
  const std::string shot = Screenshot("test_store_popup.png");
  const Bitmap b = LoadPng(shot);
  const Color corner = b.At(10, 10);
  // The three channels add up to less than 1, an average below a third.
  EXPECT_LT(corner.r + corner.g + corner.b, 1.0f);
  const Vec2 buy = CentreOf(store.popup(), "Buy");
  // Screen points and bitmap rows count y from opposite ends, hence the flip: in an image 720
  // high, y 100 reads row 619. The sample lies 60 pixels to the right of the button's centre.
  const Color green = b.At(static_cast<int>(buy.x) + 60, b.height - 1 - static_cast<int>(buy.y));
  EXPECT_GT(green.g, green.r + 0.2f) << "the Buy button is green";

  Click(store.popup(), "Buy");
  EXPECT_EQ(Finish(purchase), PurchaseResult::Confirmed);
  engine.Frame();
  EXPECT_EQ(store.popup(), nullptr);
  EXPECT_EQ(store.asking(), std::nullopt);
}

TEST_F(StoreTest, TheTestStoreCancelsOnCancelAndWhenItsPopupGoes) {
  auto confirming = std::make_unique<ConfirmingStore>();
  ConfirmingStore& store = *confirming;
  services.SetStore(std::move(confirming));

  // Two purchases: the second waits until the first is answered.
  Task<PurchaseResult> first = store.Purchase("coins_500");
  Task<PurchaseResult> second = store.Purchase("InitOffer");
  engine.RunFrames(2);
  EXPECT_EQ(store.asking(), "coins_500");
  Click(store.popup(), "Cancel");
  EXPECT_EQ(Finish(first), PurchaseResult::Cancelled);
  // The second question may need some frames to come up after the first is answered.
  engine.RunUntil([&] { return store.asking() == std::optional<std::string>("InitOffer"); }, 10);
  ASSERT_EQ(store.asking(), "InitOffer");
  // Answer stands in for a button press, with true for buying. It returns false when no question
  // is left to answer.
  EXPECT_TRUE(store.Answer(true));
  EXPECT_FALSE(store.Answer(false));  // answered already
  EXPECT_EQ(Finish(second), PurchaseResult::Confirmed);

  // A popup destroyed by something else is a cancelled purchase, and so is one whose store goes.
  Task<PurchaseResult> third = store.Purchase("moneybox");
  engine.RunFrames(2);
  GameObject::Destroy(store.popup());
  EXPECT_EQ(Finish(third), PurchaseResult::Cancelled);
  Task<PurchaseResult> fourth = store.Purchase("moneybox");
  engine.RunFrames(2);
  // Replacing the store ends the confirming one while its question is open, so `store` must not be
  // used from here on. The task still has to complete, and the popup is looked up by name.
  services.SetStore(std::make_unique<UnavailableStore>());
  EXPECT_EQ(Finish(fourth), PurchaseResult::Cancelled);
  engine.Frame();
  EXPECT_EQ(GameObject::Find("TestStorePopup"), nullptr);
}

}  // namespace
