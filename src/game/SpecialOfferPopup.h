#pragma once
// The offer popups: one component for the five templates "Popups/InitOfferPopup",
// "Popups/AdvancedOfferPopup", "Popups/WinterOfferPopup", "Popups/SpringOfferPopup" and
// "Popups/DontGiveUpOfferPopup", each naming its offer. They show the offer's coins and counts
// beside the balance (plain integers) and the store's price; a confirmed purchase grants the offer
// and closes the popup. Closing one over an out-of-moves popup ends the level through it.
//
// SeasonOfferTimer counts down to the first day of a month (the seasonal offers' end).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class SpecialOfferPopup : public Popup {
 public:
  eng::Ref<eng::Text> numCoinsText, bombAmountText, colorBombAmountText, lollipopAmountText, crossAmountText,
      lineBonusAmountText, bombBonusAmountText, offerCoinsAmountText, priceText, noticeText;
  std::string OfferName;

  void OnCloseButtonPressed();
  void OnBackgroundClick() override { OnCloseButtonPressed(); }
  void OnBuyButtonPressed();
  bool purchasePending() const { return pending_; }

 protected:
  void Start() override;

 private:
  static eng::Task<void> RunPurchase(eng::Ref<SpecialOfferPopup> self);
  bool pending_ = false;
};

class SeasonOfferTimer : public eng::Component {
 public:
  int lastSeasonMonth = 3;
  eng::Ref<eng::Text> textField;

  // "{0}d {1}h": the whole days and the whole hours left until midnight at the start of day 1 of
  // `month`, in this year or, when the month is already past, the next one.
  static std::string TextAt(eng::DateTime now, int month);

 protected:
  void Start() override;
  void Update() override;
};

// Registers the five offer popups.
void RegisterSpecialOfferPopups();
