#include "game/Tooltips.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
