// The economy's checks of the configuration record, run with the others when it is read.

#include <string>
#include <string_view>

#include "board/model/GameConfiguration.h"
#include "engine/core/Log.h"
#include "engine/json/Context.h"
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
void WarnCoinsKinds(eng::json::Context& ctx, const std::string& field, const std::vector<Item>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    if (!GrantedAsItself(items[i].type))
      eng::log::Warn("{}: {}[{}].type: {} is granted as {} coins", ctx.resource(), field, i, eng::NameOf(items[i].type),
                     items[i].amount);
}

}  // namespace

void GameConfiguration::ValidateEconomy(eng::json::Context& ctx) const {
  // The offer rules look these up by name.
  for (std::string_view name : {"InitOffer", "AdvancedOffer", "DontGiveUpOffer", "WinterOffer", "SpringOffer"}) {
    bool found = false;
    for (const OfferItem& o : specialOffers) found = found || o.name == name;
    if (!found) {
      auto at = ctx.Key("specialOffers");
      ctx.Fail("has no offer named \"" + std::string(name) + "\"");
    }
  }
  if (dailyBonus.size() != 7) {
    auto at = ctx.Key("dailyBonus");
    ctx.Fail("needs exactly 7 days, got " + std::to_string(dailyBonus.size()));
  }
  if (rewardedAds.empty()) {
    auto at = ctx.Key("rewardedAds");
    ctx.Fail("needs at least one reward");
  }
  WarnCoinsKinds(ctx, "dailyBonus", dailyBonus);
  WarnCoinsKinds(ctx, "rewardedAds", rewardedAds);
  WarnCoinsKinds(ctx, "spinWheelItems", spinWheelItems);
  WarnCoinsKinds(ctx, "StarsLeagueItems", StarsLeagueItems);
  for (size_t i = 0; i < SaleItems.size(); ++i)
    WarnCoinsKinds(ctx, "SaleItems[" + std::to_string(i) + "].Rewards", SaleItems[i].Rewards);
  for (size_t i = 0; i < levelRewards.size(); ++i)
    WarnCoinsKinds(ctx, "levelRewards[" + std::to_string(i) + "]", std::vector<RewardItem>{levelRewards[i].reward});
  for (size_t i = 0; i < BonusRushConfiguration.size(); ++i)
    WarnCoinsKinds(ctx, "BonusRushConfiguration[" + std::to_string(i) + "].Rewards", BonusRushConfiguration[i].Rewards);
  for (size_t i = 0; i < SeasonPassConfiguration.size(); ++i) {
    WarnCoinsKinds(ctx, "SeasonPassConfiguration[" + std::to_string(i) + "].Rewards", SeasonPassConfiguration[i].Rewards);
    WarnCoinsKinds(ctx, "SeasonPassConfiguration[" + std::to_string(i) + "].PassRewards",
                   SeasonPassConfiguration[i].PassRewards);
  }
  for (size_t i = 0; i < competitionRewards.size(); ++i)
    WarnCoinsKinds(ctx, "competitionRewards[" + std::to_string(i) + "]", competitionRewards[i]);
}
