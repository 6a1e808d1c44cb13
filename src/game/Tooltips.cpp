/*
 * Fills and shows reward panels, and builds the templates they come from. A tooltip being shown
 * publishes its own game object in one shared property; each started tooltip watches that property
 * and hides its content when another object appears there. SetInfo fills the pictures and amounts
 * separately from showing, so it decides what the panel lists and ShowTooltip only how long it
 * stays. RegisterTooltips wires the fields that these methods read.
 */
#include "game/Tooltips.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Rewards.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/ShopArt.h"

// Null until a first tooltip is shown. Hiding a panel does not clear it, so it names the last one
// shown, not necessarily an open one.
eng::ReactiveProperty<const eng::GameObject*> TooltipBase::currentTooltip{nullptr};

void TooltipBase::Start() {
  auto* canvas = gameObject()->GetComponent<eng::Canvas>();
  if (!canvas) canvas = gameObject()->AddComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = 1;
  if (tooltipContent) tooltipContent->SetActive(false);
  eng::Ref<TooltipBase> self(this);
  // The comparison with its own object keeps a tooltip from hiding itself when it publishes. The
  // self check comes first, since the callback may run after the component is gone.
  current_ = currentTooltip.Subscribe([self](const eng::GameObject* const& shown) {
    if (self && shown != self->gameObject() && self->tooltipContent) self->tooltipContent->SetActive(false);
  });
}

eng::Task<void> TooltipBase::ShowTooltip(int delay) {
  eng::Ref<TooltipBase> self(this);
  if (tooltipContent) tooltipContent->SetActive(true);
  currentTooltip.SetValue(gameObject());
  // Dividing by 1000.0 keeps fractions of a second: 1500 gives 1.5, where an integer division
  // would give 1. The tooltip may be destroyed during the wait, so self is tested again before the
  // content is touched.
  const bool waited = co_await eng::WaitSecondsQuiet(delay / 1000.0, DestroyToken());
  if (waited && self && self->tooltipContent) self->tooltipContent->SetActive(false);
}

void TooltipBase::ClickOutside() {
  if (tooltipContent) tooltipContent->SetActive(false);
}

// Slots and rewards pair by position: with four slots and two rewards, slots 0 and 1 are filled
// and 2 and 3 are hidden. Rewards beyond the last slot are not shown.
void TooltipReward::SetInfo(const std::vector<RewardItem>& rewards, const SpriteOf& parent) {
  for (size_t k = 0; k < rewardTooltipIcons.size(); ++k) {
    eng::Image* image = rewardTooltipIcons[k].get();
    if (!image) continue;
    eng::Text* text = k < rewardTooltipText.size() ? rewardTooltipText[k].get() : nullptr;
    const bool used = k < rewards.size();
    image->gameObject()->SetActive(used);
    // A slot's amount may stand beside its picture rather than under it: it hides with it.
    if (text && text->gameObject() != image->gameObject()) text->gameObject()->SetActive(used);
    if (!used) continue;
    // With no picture function given, the slot keeps the picture it already has.
    if (parent) image->SetSprite(parent(rewards[k].type));
    if (text) text->SetText(std::to_string(rewards[k].amount));
  }
}

std::string TooltipDynamicReward::GetRewardSprite(DailyBonusType type) const {
  switch (type) {
    case DailyBonusType::Lollipop: return lollipopIcon;
    case DailyBonusType::Bomb: return bombIcon;
    case DailyBonusType::ColorBomb:
    case DailyBonusType::ColorBombBonus: return colorBombIcon;
    case DailyBonusType::Cross: return crossIcon;
    case DailyBonusType::LineBonus: return lineBonusIcon;
    case DailyBonusType::BombBonus: return bombBonusIcon;
    // A kind without a case of its own shows the coin picture.
    default: return coinsIcon;
  }
}

// Builds one icon per reward beside the pattern, under the same parent. Icons are appended to the
// list, so a single call on a new tooltip gives exactly one icon per reward.
void TooltipDynamicReward::SetInfo(const std::vector<RewardItem>& rewards) {
  RewardIcon* pattern = rewardIconTemplate.get();
  if (!pattern) return;
  eng::GameObject* patternObject = pattern->gameObject();
  patternObject->SetActive(true);
  eng::GameObject* parent = patternObject->transform()->parent() ? patternObject->transform()->parent()->gameObject()
                                                                  : nullptr;
  for (const RewardItem& reward : rewards) {
    RewardIcon* icon = cloneIcon ? cloneIcon(parent) : nullptr;
    if (!icon) continue;
    if (icon->Icon) icon->Icon->SetSprite(GetRewardSprite(reward.type));
    if (icon->Amount) icon->Amount->SetText(std::to_string(reward.amount));
    rewardTooltipIcons.emplace_back(icon);
  }
  // The pattern has no amount of its own, so it is hidden to leave just the filled icons in the
  // row.
  patternObject->SetActive(false);
}

// ---------------------------------------------------------------- templates

namespace {

using namespace economy_ui;

constexpr int kSlots = 4;

RewardIcon* BuildRewardIcon(eng::GameObject* parent) {
  eng::GameObject* cell = ui::Element("RewardIcon", parent, {130, 150});
  auto* icon = cell->AddComponent<RewardIcon>();
  icon->Icon = ui::Image("Icon", cell, kCoinSprite, {100, 100}, {0, 20});
  icon->Icon->raycastTarget = false;
  icon->Amount = ui::Text("Amount", cell, "", 38, {130, 50}, {0, -50}, eng::Color::White(), true);
  return icon;
}

// The root carries the component and stays active; only the content under it is switched on and
// off. The art is registered first because the background sprite is used right after.
eng::GameObject* Panel(eng::GameObject* parent, const char* name, eng::GameObject** content) {
  shop_art::Register();
  eng::GameObject* root = ui::Element(name, parent, {600, 200});
  *content = ui::Image("Content", root, shop_art::kTooltipBack, {600, 200})->gameObject();
  return root;
}

}  // namespace

void RegisterTooltips() {
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Tooltips/TooltipReward", [](eng::GameObject* parent) {
    eng::GameObject* content = nullptr;
    eng::GameObject* root = Panel(parent, "TooltipReward", &content);
    auto* tip = root->AddComponent<TooltipReward>();
    tip->tooltipContent = content;
    for (int k = 0; k < kSlots; ++k) {
      // Four slots 140 apart, centred on the panel: x is -210, -70, 70 and 210.
      eng::Image* image = ui::Image("Slot" + std::to_string(k), content, kCoinSprite, {100, 100},
                                    {-210.f + 140.f * static_cast<float>(k), 20});
      image->raycastTarget = false;
      tip->rewardTooltipIcons.emplace_back(image);
      tip->rewardTooltipText.emplace_back(
          ui::Text("Amount", image->gameObject(), "", 38, {130, 50}, {0, -70}, eng::Color::White(), true));
    }
    return root;
  });
  t.Register("Tooltips/TooltipDynamicReward", [](eng::GameObject* parent) {
    eng::GameObject* content = nullptr;
    eng::GameObject* root = Panel(parent, "TooltipDynamicReward", &content);
    auto* tip = root->AddComponent<TooltipDynamicReward>();
    tip->tooltipContent = content;
    eng::GameObject* row = ui::Element("Icons", content, {580, 160});
    auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    layout->spacing = 6;
    // The pattern sits inside the row because SetInfo takes the pattern's parent as the place for
    // new icons.
    tip->rewardIconTemplate = BuildRewardIcon(row);
    tip->cloneIcon = BuildRewardIcon;
    tip->coinsIcon = RewardSprite(RewardPopupItemType::Coins);
    tip->lollipopIcon = RewardSprite(RewardPopupItemType::Lollipop);
    tip->crossIcon = RewardSprite(RewardPopupItemType::Cross);
    tip->bombBonusIcon = RewardSprite(RewardPopupItemType::BombBonus);
    tip->lineBonusIcon = RewardSprite(RewardPopupItemType::LineBonus);
    tip->bombIcon = RewardSprite(RewardPopupItemType::Bomb);
    tip->colorBombIcon = RewardSprite(RewardPopupItemType::ColorBomb);
    return root;
  });
}
