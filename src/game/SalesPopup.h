#pragma once
// The sales chain ("Popups/SalesPopup"): a few consecutive items of the endless ring of
// `SaleItems`, from the current one on, with the time left in the sales window. Only the current
// item can be taken: a free one with its button, a paid one once the store confirmed its purchase
// (`StoreId`). Taking it grants its rewards through the reward popup, moves the ring on by one and
// slides the row up; the taken widget comes back at the end of the row with the next item.

#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"
#include "game/Screens.h"

class SpinWheelWidget;

class SalesItemWidget : public eng::Component {
 public:
  std::vector<eng::Ref<SpinWheelWidget>> Rewards;
  eng::Ref<eng::Image> BuyButton;
  std::string BuyButtonActive;
  std::string BuyButtonDisabled;
  eng::Ref<eng::Text> ButtonText;

  const SalesItem& salesItem() const { return salesItem_; }
  void SetInfo(const SalesItem& item);
  // The button is active and takes presses only on the ring's current item.
  void UpdateActiveState();

 private:
  SalesItem salesItem_;
};

class SalesPopup : public Popup, public ISalesPopup {
 public:
  std::vector<eng::Ref<SalesItemWidget>> SalesItems;
  eng::Ref<eng::Transform> NewSalesItemPosition;
  eng::Ref<eng::Text> timerText;
  // What the player is told when the store cannot sell.
  eng::Ref<eng::Text> noticeText;
  bool buyingBlocked = false;

  void UpdateTimer();
  void OnBuyButtonClick(int index);
  eng::Task<void> GetReward(int index) override;
  void ResetBlocker() { buyingBlocked = false; }
  void OnCloseButtonPressed() { Close(); }

  // The countdown's text for a time left: whole hours (rounded down, past 24 too), then the minutes
  // in two digits; negative past the end ("-1:-30" half an hour after it).
  static std::string TimerText(eng::TimeSpan remaining);

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Task<void> Buy(int index);
  eng::Task<void> Take(int index);
};

// Registers "Popups/SalesPopup".
void RegisterSalesPopup();
