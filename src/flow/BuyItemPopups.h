#pragma once
// Buying one pack of a pre-level bonus (BuyBonusPopup, "Popups/BuyBonusPopup") or of an in-level
// booster (BuyBoostersPopup, "Popups/BuyBoostersPopup") for coins. Both share one purchase: the
// popup closes; with too few coins the coin shop opens and then the same popup again; otherwise
// the coins are spent, the pack is added to the stored counter, the purchase is reported and the
// item's picture flies into the button it was bought for. A purchase never selects the item.

#include <string>

#include "board/hud/BuyBoosterButton.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/BonusSelectionButton.h"
#include "framework/Popup.h"

// What both purchases share: the texts and picture of the pack, and the procedure.
class BuyItemPopup : public Popup {
 public:
  eng::Ref<eng::Text> nameText;
  eng::Ref<eng::Text> descriptionText;
  eng::Ref<eng::Image> image;
  eng::Ref<eng::Text> amountText;
  eng::Ref<eng::Text> costText;
  eng::Ref<eng::Text> numCoinsText;

  void OnBackgroundClick() override { Close(); }

  // The pack of the button's item, read from the configuration.
  struct Pack {
    std::string templateName;
    bool booster = false;
    int amount = 0;
    int cost = 0;
    SinkResourceType spent{};
    DailyBonusType acquired{};
  };

 protected:
  void Start() override;
  void FillPack(const Pack& pack, const std::string& sprite, const std::string& name, const std::string& description);
  // Runs the purchase for the popup's button; `reopen` opens this popup's template again for it.
  static eng::Task<void> Buy(eng::Ref<BuyItemPopup> popup, Pack pack, eng::Ref<eng::Component> button);

  bool actionStarted_ = false;

 private:
  virtual int Held() const = 0;
  virtual void Store(int count) = 0;
  virtual void ShowAmount(int count) = 0;
  virtual void Reopen(Popup* opened) = 0;
  virtual void RunParticles() = 0;
};

class BuyBonusPopup : public BuyItemPopup, public IBuyBonusPopup {
 public:
  eng::Ref<BonusSelectionButton> buyButton;

  void SetBonus(BonusSelectionButton* button) override;
  void OnBuyButtonPressed();
  eng::Image* BonusImage() const { return image.get(); }
  static Pack PackOf(BonusType type);

 private:
  int Held() const override;
  void Store(int count) override;
  void ShowAmount(int count) override;
  void Reopen(Popup* opened) override;
  void RunParticles() override;
};

class BuyBoostersPopup : public BuyItemPopup, public IBuyBoostersPopup {
 public:
  eng::Ref<BuyBoosterButton> buyButton;

  void SetBooster(BuyBoosterButton* button) override;
  void OnBuyButtonPressed();
  eng::Image* BoosterImage() const { return image.get(); }
  static Pack PackOf(BoosterType type);

 private:
  int Held() const override;
  void Store(int count) override;
  void ShowAmount(int count) override;
  void Reopen(Popup* opened) override;
  void RunParticles() override;
};

// Registers "Popups/BuyBonusPopup" and "Popups/BuyBoostersPopup".
void RegisterBuyItemPopups();
