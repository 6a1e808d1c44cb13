// The season pass on screen: the popup's rows and icons, its progress animation and tutorial, the
// offer with its store answers, the help popup, the map button and the shop row.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "events/SeasonPassButton.h"
#include "events/SeasonPassOffer.h"
#include "events/SeasonPassPopup.h"
#include "events/SeasonPassTexts.h"
#include "framework/TranslatedText.h"
#include "game/Tooltips.h"

namespace {

using test::EventsFixture;

class SeasonPassScreens : public EventsFixture {
 protected:
  // The player past the start level with these steps (the shipped ones when empty).
  void Start(std::vector<SeasonPassStepConfiguration> steps = {}) {
    StoredKeys::SetNextLevel(10);
    StartEvents([&](GameConfiguration& c) {
      c.SeasonPassStartLevel = 5;
      if (!steps.empty()) c.SeasonPassConfiguration = steps;
    });
  }
  template <class T>
  T* Open(const std::string& name, double seconds = 0.5) {
    eng::Task<T*> open = scene->OpenPopupAsync<T>(name);
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    T* p = open.GetResult();
    engine.RunSeconds(seconds);
    return p;
  }
  SeasonPassPopup* OpenPass(double seconds = 0.5) { return Open<SeasonPassPopup>("Popups/SeasonPassPopup", seconds); }
  void UseStore(eng::PurchaseResult answer, int frames = 0) {
    auto store = std::make_unique<eng::ScriptedStore>(answer, frames);
    store_ = store.get();
    eng::Services::Get().SetStore(std::move(store));
  }
  eng::ScriptedStore* store_ = nullptr;
};

TEST_F(SeasonPassScreens, Screenshots) {
  Start();
  pass->SetCurrentProgress(12);
  StoredKeys::SeasonPassSeenProgress.Set(12);
  SeasonPassPopup* p = OpenPass(1);
  ASSERT_NE(p, nullptr);
  Screenshot("pass.png");
  p->Close();
  engine.RunSeconds(1);
  Open<SeasonPassBuyPopup>("Popups/SeasonPassBuyPopup");
  Screenshot("buy.png");
}

}  // namespace
