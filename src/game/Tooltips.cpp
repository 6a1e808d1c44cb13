#include "game/Tooltips.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/Rewards.h"
#include "game/ShopArt.h"

eng::ReactiveProperty<const eng::GameObject*> TooltipBase::currentTooltip{nullptr};

void TooltipBase::Awake() {
  eng::Ref<TooltipBase> self(this);
  currentTooltip.SubscribeChanges([self](const eng::GameObject* const& open) {
    if (self && open != self->gameObject()) self->Hide();
  }).AddTo(this);
}

void TooltipBase::Update() {
  if (!IsShown()) return;
  // A press outside the bubble closes it (the press that opened it came before it showed).
  eng::Input& input = eng::Engine::Get().System<eng::Input>();
  if (!input.GetMouseButtonDown(0)) return;
  eng::RectTransform* rect = eng::RectTransform::Of(content.get());
  if (!rect || !rect->ContainsScreenPoint(input.mousePosition())) Hide();
}

bool TooltipBase::IsShown() const { return content && content->activeSelf(); }

void TooltipBase::Hide() {
  if (content) content->SetActive(false);
}

eng::Task<void> TooltipBase::ShowTooltip(int delayMs) {
  eng::Ref<TooltipBase> self(this);
  if (content) content->SetActive(true);
  currentTooltip.SetValue(gameObject());
  const int shown = ++shownTimes_;
  const bool waited = co_await eng::WaitSecondsQuiet(delayMs / 1000.0, DestroyToken());
  // A later showing of this tooltip keeps it open for its own time.
  if (!waited || !self || shown != shownTimes_) co_return;
  Hide();
  if (currentTooltip.Value() == gameObject()) currentTooltip.SetValue(nullptr);
}

void TooltipReward::SetInfo(const std::vector<RewardItem>& rewards,
                            const std::function<std::string(DailyBonusType)>& spriteOf) {
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    const bool used = i < rewards.size();
    if (slot.icon) {
      slot.icon->gameObject()->SetActive(used);
      if (used && spriteOf) slot.icon->SetSprite(spriteOf(rewards[i].type));
    }
    if (slot.amount) {
      slot.amount->gameObject()->SetActive(used);
      if (used) slot.amount->SetText(std::to_string(rewards[i].amount));
    }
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
    default: return coinsIcon;
  }
}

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

eng::GameObject* Panel(eng::GameObject* parent, const char* name, eng::GameObject** content) {
  shop_art::Register();
  eng::GameObject* root = ui::Element(name, parent, {600, 200});
  *content = ui::Image("Content", root, shop_art::kTooltipBack, {600, 200})->gameObject();
  (*content)->SetActive(false);
  return root;
}

}  // namespace

void RegisterTooltips() {
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Tooltips/TooltipReward", [](eng::GameObject* parent) {
    eng::GameObject* content = nullptr;
    eng::GameObject* root = Panel(parent, "TooltipReward", &content);
    auto* tip = root->AddComponent<TooltipReward>();
    tip->content = content;
    for (int k = 0; k < kSlots; ++k) {
      eng::Image* image = ui::Image("Slot" + std::to_string(k), content, kCoinSprite, {100, 100},
                                    {-210.f + 140.f * static_cast<float>(k), 20});
      image->raycastTarget = false;
      TooltipReward::Slot slot;
      slot.icon = image;
      slot.amount = ui::Text("Amount", content, "", 38, {130, 50}, {-210.f + 140.f * static_cast<float>(k), -50},
                             eng::Color::White(), true);
      tip->slots.push_back(slot);
    }
    return root;
  });
  t.Register("Tooltips/TooltipDynamicReward", [](eng::GameObject* parent) {
    eng::GameObject* content = nullptr;
    eng::GameObject* root = Panel(parent, "TooltipDynamicReward", &content);
    auto* tip = root->AddComponent<TooltipDynamicReward>();
    tip->content = content;
    eng::GameObject* row = ui::Element("Icons", content, {580, 160});
    auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    layout->spacing = 6;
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
