// The economy's checks of the configuration record, run with the others when it is read.

#include <string>
#include <string_view>

#include "board/model/GameConfiguration.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"

namespace {

// The kinds the reward display grants as themselves; every other kind is granted as coins.
bool GrantedAsItself(DailyBonusType t) {
  switch (t) {
    case DailyBonusType::Lollipop:
    case DailyBonusType::Bomb:
    case DailyBonusType::ColorBomb:
    case DailyBonusType::Cross:
    case DailyBonusType::LineBonus:
    case DailyBonusType::BombBonus:
    case DailyBonusType::ColorBombBonus: return true;
    default: return static_cast<int>(t) >= 0 && static_cast<int>(t) <= static_cast<int>(DailyBonusType::Coins6);
  }
}

template <class Item>
void WarnCoinsKinds(std::string_view resource, const std::string& field, const std::vector<Item>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    if (!GrantedAsItself(items[i].type))
      eng::log::Warn("{}: {}[{}].type: {} is granted as {} coins", resource, field, i, eng::NameOf(items[i].type),
                     items[i].amount);
}

}  // namespace

void GameConfiguration::CheckEconomy(std::string_view resource) const {
  // The offer rules look these up by name; a missing one is an offer the player never gets.
  for (std::string_view name : {"InitOffer", "AdvancedOffer", "DontGiveUpOffer", "WinterOffer", "SpringOffer"}) {
    bool found = false;
    for (const OfferItem& o : specialOffers) found = found || o.name == name;
    if (!found) eng::log::Error("{}: specialOffers: has no offer named \"{}\"; that offer is unavailable", resource, name);
  }
  // The daily bonus walks seven days; the reader fills a shorter list from the defaults.
  if (dailyBonus.size() != 7)
    eng::log::Error("{}: dailyBonus: needs exactly 7 days, got {}; days past the seventh are never given", resource,
                    dailyBonus.size());
  if (rewardedAds.empty()) eng::log::Error("{}: rewardedAds: needs at least one reward; no rewarded videos are offered", resource);
  WarnCoinsKinds(resource, "dailyBonus", dailyBonus);
  WarnCoinsKinds(resource, "rewardedAds", rewardedAds);
  WarnCoinsKinds(resource, "spinWheelItems", spinWheelItems);
  WarnCoinsKinds(resource, "StarsLeagueItems", StarsLeagueItems);
  for (size_t i = 0; i < SaleItems.size(); ++i)
    WarnCoinsKinds(resource, "SaleItems[" + std::to_string(i) + "].Rewards", SaleItems[i].Rewards);
  for (size_t i = 0; i < levelRewards.size(); ++i)
    WarnCoinsKinds(resource, "levelRewards[" + std::to_string(i) + "]", std::vector<RewardItem>{levelRewards[i].reward});
  for (size_t i = 0; i < BonusRushConfiguration.size(); ++i)
    WarnCoinsKinds(resource, "BonusRushConfiguration[" + std::to_string(i) + "].Rewards", BonusRushConfiguration[i].Rewards);
  for (size_t i = 0; i < SeasonPassConfiguration.size(); ++i) {
    WarnCoinsKinds(resource, "SeasonPassConfiguration[" + std::to_string(i) + "].Rewards", SeasonPassConfiguration[i].Rewards);
    WarnCoinsKinds(resource, "SeasonPassConfiguration[" + std::to_string(i) + "].PassRewards",
                   SeasonPassConfiguration[i].PassRewards);
  }
  for (size_t i = 0; i < competitionRewards.size(); ++i)
    WarnCoinsKinds(resource, "competitionRewards[" + std::to_string(i) + "]", competitionRewards[i]);
}
