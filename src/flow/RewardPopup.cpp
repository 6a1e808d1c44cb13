/*
 * Grants a list of rewards and then plays a timed reveal of it, with an optional chest and a burst
 * of coins. SetRewards comes first: it stores the items, lays out their slots at zero alpha and
 * grants them. ShowAllElements then fades in what SetRewards prepared. The reveal and OnClick talk
 * through two flags: one asks the reveal to skip its remaining fades, the other tells the next tap
 * that it may close the popup. The template builds the slots and count labels in one loop, so
 * equal indices belong together.
 */
#include "flow/RewardPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"

namespace {

constexpr int kSlots = 8;
constexpr size_t kPerRow = 4;

// The items centred on up to two rows of four.
eng::Vec2 SlotPosition(size_t i, size_t count) {
  // Needs i < count, or the unsigned subtraction for the row's length could wrap. With six items
  // the second row holds 6 - 4 = 2, so items 4 and 5 stand at x = -100 and 100, y = -270; a single
  // row sits at y = -110 instead.
  const size_t rows = std::min<size_t>(2, (count + kPerRow - 1) / kPerRow);
  const size_t row = i / kPerRow;
  const size_t inRow = std::min(kPerRow, count - row * kPerRow);
  const float x = (static_cast<float>(i % kPerRow) - (static_cast<float>(inRow) - 1) / 2) * 200;
  const float y = rows <= 1 ? -110.f : -10 - static_cast<float>(row) * 260;
  return {x, y};
}

// Works for both images and texts: only the alpha changes, the tint stays. A null graphic is
// skipped, so callers pass optional parts without a check.
template <class G>
void SetAlpha(G* g, float a) {
  if (!g) return;
  eng::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}

}  // namespace

void CoinBurst::Play() {
  ++plays;
  const size_t n = coins.size();
  for (size_t i = 0; i < n; ++i) {
    eng::Image* coin = coins[i].get();
    if (!coin) continue;
    // Shares a full turn evenly by index: with ten coins they leave 36 degrees apart, and coin 5
    // flies straight left to x = -420. An empty entry still counts and leaves a gap in the ring.
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    eng::RectTransform* rect = eng::RectTransform::Of(coin->gameObject());
    // Back to the centre and full alpha first, because the coins stay where the last burst left
    // them, faded out but still active. The tween's start is read only after this reset.
    rect->SetAnchoredPosition({});
    coin->gameObject()->SetActive(true);
    SetAlpha(coin, 1);
    const eng::Vec3 from = coin->transform()->localPosition();
    eng::LocalMoveTo(coin->transform(), from + eng::Vec3{std::cos(angle) * 420, std::sin(angle) * 420, 0}, 0.8f)
        .SetEase(eng::Ease::OutQuad);
    eng::FadeTo(coin, 0, 0.8f).SetEase(eng::Ease::InQuad);
  }
}

const std::string& RewardPopup::GetRewardSprite(RewardPopupItemType type) const {
  switch (type) {
    case RewardPopupItemType::Lollipop: return lollipopIcon;
    case RewardPopupItemType::Bomb: return bombIcon;
    case RewardPopupItemType::ColorBomb: return colorBombIcon;
    case RewardPopupItemType::LineBonus: return lineBonusIcon;
    case RewardPopupItemType::BombBonus: return bombBonusIcon;
    case RewardPopupItemType::ColorBombBonus: return colorBombBonusIcon;
    case RewardPopupItemType::Cross: return crossIcon;
    case RewardPopupItemType::Coins:
    case RewardPopupItemType::AdsFree: break;
  }
  // Coins and AdsFree share the coin picture, as would any value the switch does not name.
  return coinsIcon;
}

// Every call hands its list to GrantRewards, so it must run once per set of rewards. Slots past
// the end of the list are switched off; items past the last slot get no picture but stay in the
// list.
void RewardPopup::SetRewards(std::vector<RewardPopupItem> items, std::function<void()> mark) {
  _rewardItems = std::move(items);
  SetAlpha(title.get(), 0);
  SetAlpha(label.get(), 0);
  const size_t shownCount = std::min(_rewardItems.size(), rewards.size());
  for (size_t i = 0; i < rewards.size(); ++i) {
    eng::Image* slot = rewards[i].get();
    if (!slot) continue;
    const bool shown = i < _rewardItems.size();
    slot->gameObject()->SetActive(shown);
    if (!shown) continue;
    slot->SetSprite(GetRewardSprite(_rewardItems[i].type));
    eng::RectTransform::Of(slot->gameObject())->SetAnchoredPosition(SlotPosition(i, shownCount));
    slot->SetColor(eng::Color(1, 1, 1, 0));
    if (i < rewardCountLabels.size())
      if (eng::Text* count = rewardCountLabels[i].get()) {
        count->SetText(std::to_string(_rewardItems[i].amount));
        SetAlpha(count, 0);
      }
  }
  // The full list goes in, not the shown part, and `mark` goes with it so that the caller's record
  // of the grant belongs to the same step.
  GrantRewards(_rewardItems, mark);
}

void RewardPopup::SetSpecialTitle(const std::string& titleText) {
  if (!title) return;
  title->SetText(titleText);
  economy_ui::FitOnOneLine(title.get(), 720);
}

eng::Task<void> RewardPopup::RunParticles() {
  eng::Ref<RewardPopup> self(this);
  const bool waited = co_await eng::WaitSecondsQuiet(delayCoinsParticles, DestroyToken());
  if (!waited) co_return;
  // With the default times a lone coin item without a chest takes 0.6 + 0.3 + 0.45 = 1.35 seconds
  // from the start of this wait, so the burst at 1 second still plays. A tap that skips the fades
  // can end the reveal sooner, and then the coins stay in.
  if (self && !_showAllElementsCompleted && coinsParticles) coinsParticles->Play();
}

eng::Task<void> RewardPopup::ShowAllElements(bool withChest, const eng::Sprite* chestSprite) {
  eng::Ref<RewardPopup> self(this);
  const eng::CancellationToken token = DestroyToken();
  // Both flags start afresh, so a tap made before this call does not count as a skip.
  _showAllElementsCompleted = false;
  _skipAllElementsAppearance = false;
  // Without a chest the items take its place under the title.
  const size_t shownCount = std::min(_rewardItems.size(), rewards.size());
  for (size_t i = 0; i < shownCount; ++i)
    if (eng::Image* slot = rewards[i].get())
      eng::RectTransform::Of(slot->gameObject())
          ->SetAnchoredPosition(SlotPosition(i, shownCount) + eng::Vec2{0, withChest ? 0.f : 170.f});
  co_await eng::WaitSeconds(delayBeforeAllElements, token);
  const bool coins = std::any_of(_rewardItems.begin(), _rewardItems.end(),
                                 [](const RewardPopupItem& item) { return item.type == RewardPopupItemType::Coins; });
  // Runs beside the reveal, not within it: the burst has its own clock, which starts after the
  // first delay and goes on through the chest's step.
  if (coins) RunParticles().Forget();
  if (withChest && chestIcon) {
    // The chest always plays out in full, whatever the taps.
    eng::Image* chest = chestIcon.get();
    chest->gameObject()->SetActive(true);
    if (auto* canvas = chest->gameObject()->GetComponent<eng::Canvas>()) canvas->sortingLayerName = "UI";
    chest->SetColor(eng::Color(1, 1, 1, 0));
    // The callers' chest pictures are the catalogue's, which lives as long as the program.
    if (chestSprite) chest->SetSprite(eng::SpritePtr(eng::SpritePtr{}, chestSprite));
    // The fade takes a tenth of the step (0.03 of 0.3 seconds), so the bounce from the template's
    // scale of 0.3 up to 1 is seen almost from its start.
    eng::FadeTo(chest, 1, chestAppearanceTime * 0.1f);
    eng::ScaleTo(chest->transform(), eng::Vec3{1, 1, 1}, chestAppearanceTime).SetEase(eng::Ease::OutBounce);
    co_await eng::WaitSeconds(chestAppearanceTime, token);
    if (chestIconBackgroundParticles) chestIconBackgroundParticles->SetActive(true);
    if (chestIconForegroundParticles) chestIconForegroundParticles->SetActive(true);
    co_await eng::WaitSeconds(delayAfterCestAppearanceTime, token);
  }
  // The skip flag is read between steps only, so a tap lets the fade under way finish before it
  // takes effect.
  if (_skipAllElementsAppearance) {
    SetAlpha(title.get(), 1);
  } else {
    eng::FadeTo(title.get(), 1, titleAppearanceTime);
    co_await eng::WaitSeconds(titleAppearanceTime + delayAfterTitle, token);
  }
  // Every item is granted; as many as there are slots are shown.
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
    // Fade and pause together space the items 0.3 seconds apart by default; eight slots take 2.4
    // seconds.
    co_await eng::WaitSeconds(rewardsAppearanceTime + delayAfterRewardAppearance, token);
  }
  if (_skipAllElementsAppearance) {
    SetAlpha(label.get(), 1);
  } else {
    co_await eng::WaitSeconds(delayBeforeBottomLabelAppearance, token);
    eng::FadeTo(label.get(), 1, bottomLabelAppearanceTime);
    co_await eng::WaitSeconds(bottomLabelAppearanceTime, token);
  }
  // From here on a tap closes the popup, and a burst still waiting its second is dropped.
  if (self) _showAllElementsCompleted = true;
}

void RewardPopup::OnClick() {
  if (!_showAllElementsCompleted) {
    _skipAllElementsAppearance = true;
    return;
  }
  if (isClosing()) return;
  if (chestIconBackgroundParticles) chestIconBackgroundParticles->SetActive(false);
  if (chestIconForegroundParticles) chestIconForegroundParticles->SetActive(false);
  Close();
}

void RegisterRewardPopup() {
  using namespace economy_ui;
  eng::Engine::Get().templates().Register("Popups/RewardPopup", [](eng::GameObject* parent) {
    meta_art::Register();
    const eng::Vec2 size{920, 1100};
    eng::GameObject* root = PopupRoot(parent, "RewardPopup", size, TranslatedText::GetRewardsTitleText());
    // The whole popup takes the tap.
    AnimatedButton* area = ui::Button("TapArea", root, "", size, {}, nullptr, "");
    // Invisible but still there to be hit: the pictures above it switch off raycastTarget so that
    // taps fall through to this area.
    area->gameObject()->GetComponent<eng::Image>()->SetColor(eng::Color(1, 1, 1, 0));
    area->transform()->SetAsFirstSibling();
    auto* p = root->AddComponent<RewardPopup>();
    area->onClick.AddListener(Call<RewardPopup>(p, &RewardPopup::OnClick));
    p->title = root->transform()->Find("Title")->gameObject()->GetComponent<eng::Text>();
    p->coinsIcon = RewardSprite(RewardPopupItemType::Coins);
    p->lollipopIcon = RewardSprite(RewardPopupItemType::Lollipop);
    p->bombIcon = RewardSprite(RewardPopupItemType::Bomb);
    p->crossIcon = RewardSprite(RewardPopupItemType::Cross);
    p->colorBombIcon = RewardSprite(RewardPopupItemType::ColorBomb);
    p->lineBonusIcon = RewardSprite(RewardPopupItemType::LineBonus);
    p->bombBonusIcon = RewardSprite(RewardPopupItemType::BombBonus);
    p->colorBombBonusIcon = RewardSprite(RewardPopupItemType::ColorBombBonus);
    // The chest over the items' place, hidden and small until its step; its glow behind and its
    // sparkles in front.
    eng::GameObject* back = ui::Image("ChestGlow", root, "UI/StarOn", {380, 380}, {0, 200},
                                      eng::Color(1, 0.9f, 0.5f, 0.45f))->gameObject();
    back->GetComponent<eng::Image>()->raycastTarget = false;
    back->SetActive(false);
    p->chestIconBackgroundParticles = back;
    eng::Image* chest = ui::Image("ChestIcon", root, meta_art::kChest, {270, 270}, {0, 200});
    chest->raycastTarget = false;
    auto* chestCanvas = chest->gameObject()->AddComponent<eng::Canvas>();
    chestCanvas->overrideSorting = true;
    chestCanvas->sortingOrder = 1;
    chest->transform()->SetLocalScale({0.3f, 0.3f, 1});
    chest->gameObject()->SetActive(false);
    p->chestIcon = chest;
    eng::GameObject* front = ui::Element("ChestSparkles", root, {420, 420}, {0, 200});
    for (int i = 0; i < 4; ++i) {
      const float a = 0.8f + 1.5708f * static_cast<float>(i);
      ui::Image("Sparkle", front, "UI/StarOn", {60, 60}, {std::cos(a) * 170, std::sin(a) * 150})->raycastTarget = false;
    }
    front->SetActive(false);
    p->chestIconForegroundParticles = front;
    // Up to four items on a row, two rows.
    for (int i = 0; i < kSlots; ++i) {
      eng::Image* icon = ui::Image("Reward" + std::to_string(i), root, kCoinSprite, {150, 150},
                                   SlotPosition(static_cast<size_t>(i), kSlots));
      icon->raycastTarget = false;
      p->rewards.emplace_back(icon);
      // A child of its icon, so the count moves and is hidden with the slot.
      p->rewardCountLabels.emplace_back(
          ui::Text("Count", icon->gameObject(), "", 52, {200, 70}, {0, -110}, kBody, true));
    }
    p->label = ui::Text("Label", root, TranslatedText::GetTapToContinueText(), 44, {800, 80}, {0, -480}, kBody);
    // The coins that burst out.
    eng::GameObject* burst = ui::Element("CoinsParticles", root, {10, 10}, {0, -20});
    auto* coins = burst->AddComponent<CoinBurst>();
    for (int i = 0; i < 10; ++i) {
      eng::Image* coin = ui::Image("Coin", burst, kCoinSprite, {80, 80});
      coin->raycastTarget = false;
      coin->gameObject()->SetActive(false);
      coins->coins.emplace_back(coin);
    }
    p->coinsParticles = coins;
    return root;
  });
}
