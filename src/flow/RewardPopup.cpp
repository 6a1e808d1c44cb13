#include "flow/RewardPopup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"

namespace {

constexpr int kSlots = 8;
constexpr size_t kPerRow = 4;

// The items centred on up to two rows of four.
eng::Vec2 SlotPosition(size_t i, size_t count) {
  const size_t rows = std::min<size_t>(2, (count + kPerRow - 1) / kPerRow);
  const size_t row = i / kPerRow;
  const size_t inRow = std::min(kPerRow, count - row * kPerRow);
  const float x = (static_cast<float>(i % kPerRow) - (static_cast<float>(inRow) - 1) / 2) * 200;
  const float y = rows <= 1 ? 20.f : 130 - static_cast<float>(row) * 260;
  return {x, y};
}

template <class G>
void SetAlpha(G* g, float a) {
  if (!g) return;
  eng::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}

}  // namespace

void RewardPopup::SetRewards(std::vector<RewardPopupItem> items, std::function<void()> mark) {
  _rewardItems = std::move(items);
  SetAlpha(title.get(), 0);
  SetAlpha(label.get(), 0);
  for (size_t i = 0; i < rewards.size(); ++i) {
    eng::Image* slot = rewards[i].get();
    if (!slot) continue;
    const bool shown = i < _rewardItems.size();
    slot->gameObject()->SetActive(shown);
    if (!shown) continue;
    slot->SetSprite(economy_ui::RewardSprite(_rewardItems[i].type));
    eng::RectTransform::Of(slot->gameObject())->SetAnchoredPosition(SlotPosition(i, _rewardItems.size()));
    slot->SetColor(eng::Color(1, 1, 1, 0));
    if (i < rewardCountLabels.size())
      if (eng::Text* count = rewardCountLabels[i].get()) {
        count->SetText(std::to_string(_rewardItems[i].amount));
        SetAlpha(count, 0);
      }
  }
  GrantRewards(_rewardItems, mark);
}

void RewardPopup::SetSpecialTitle(const std::string& titleText) {
  if (title) title->SetText(titleText);
}

eng::Task<void> RewardPopup::ShowAllElements(bool, const eng::Sprite*) {
  eng::Ref<RewardPopup> self(this);
  const eng::CancellationToken token = DestroyToken();
  _showAllElementsCompleted = false;
  _skipAllElementsAppearance = false;
  co_await eng::WaitSeconds(delayBeforeAllElements, token);
  if (_skipAllElementsAppearance) {
    SetAlpha(title.get(), 1);
  } else {
    eng::FadeTo(title.get(), 1, titleAppearanceTime);
    co_await eng::WaitSeconds(titleAppearanceTime + delayAfterTitle, token);
  }
  for (size_t i = 0; i < _rewardItems.size() && i < rewards.size(); ++i) {
    eng::Image* slot = rewards[i].get();
    eng::Text* count = i < rewardCountLabels.size() ? rewardCountLabels[i].get() : nullptr;
    if (_skipAllElementsAppearance) {
      SetAlpha(slot, 1);
      SetAlpha(count, 1);
      continue;
    }
    eng::FadeTo(slot, 1, rewardsAppearanceTime);
    eng::FadeTo(count, 1, rewardsAppearanceTime);
    co_await eng::WaitSeconds(rewardsAppearanceTime + delayAfterRewardAppearance, token);
  }
  if (_skipAllElementsAppearance) {
    SetAlpha(label.get(), 1);
  } else {
    co_await eng::WaitSeconds(delayBeforeBottomLabelAppearance, token);
    eng::FadeTo(label.get(), 1, bottomLabelAppearanceTime);
    co_await eng::WaitSeconds(bottomLabelAppearanceTime, token);
  }
  if (self) _showAllElementsCompleted = true;
}

void RewardPopup::OnClick() {
  if (!_showAllElementsCompleted) {
    _skipAllElementsAppearance = true;
    return;
  }
  if (!isClosing()) Close();
}

void RegisterRewardPopup() {
  using namespace economy_ui;
  eng::Engine::Get().templates().Register("Popups/RewardPopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{920, 900};
    eng::GameObject* root = PopupRoot(parent, "RewardPopup", size, TranslatedText::GetRewardsTitleText());
    // The whole popup takes the tap.
    AnimatedButton* area = ui::Button("TapArea", root, "", size, {}, nullptr, "");
    area->gameObject()->GetComponent<eng::Image>()->SetColor(eng::Color(1, 1, 1, 0));
    area->transform()->SetAsFirstSibling();
    auto* p = root->AddComponent<RewardPopup>();
    area->onClick.AddListener(Call<RewardPopup>(p, &RewardPopup::OnClick));
    p->title = root->transform()->Find("Title")->gameObject()->GetComponent<eng::Text>();
    // Up to four items on a row, two rows.
    for (int i = 0; i < kSlots; ++i) {
      eng::Image* icon = ui::Image("Reward" + std::to_string(i), root, kCoinSprite, {150, 150},
                                   SlotPosition(static_cast<size_t>(i), kSlots));
      icon->raycastTarget = false;
      p->rewards.emplace_back(icon);
      p->rewardCountLabels.emplace_back(
          ui::Text("Count", icon->gameObject(), "", 52, {200, 70}, {0, -110}, kBody, true));
    }
    p->label = ui::Text("Label", root, TranslatedText::GetTapToContinueText(), 44, {800, 80}, {0, -360}, kBody);
    return root;
  });
}
