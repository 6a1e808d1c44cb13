/*
 * Shows the season's steps as a scrolling list with a progress bar, and replays the stars gained
 * since the popup last showed them. Build creates the rows, subscribes to the manager's derived
 * values, scrolls to the row that matters and then starts AnimateProgress, which winds the view
 * back to the stored seen progress and plays forward to the present. The manager owns the state;
 * the popup keeps only its rows and that seen mark. RunTutorial is a separate flow over the same
 * rows, so it needs Build to have run. The coroutines check after their waits that the popup still
 * exists.
 */
#include "events/SeasonPassPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/CountdownText.h"
#include "events/SeasonPassManager.h"
#include "events/SeasonPassOffer.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "game/Rewards.h"
#include "game/StoredKeys.h"
#include "game/Tooltips.h"

namespace {

// Asked anew after waits and inside callbacks rather than kept, because the registered manager can
// be replaced in the meantime.
SeasonPassManager* Pass() { return SeasonPassManager::Instance.get(); }

// The completion of the level map's season-pass tutorial, which this popup's part ends.
constexpr StoredKeys::IntKey kTutorialCompleted{"SeasonPass_Tutorial_Completed"};

std::string Fraction(int a, int b) { return fmt::format("{}/{}", a, b); }

// Takes a zero-based index, while step numbers start at 1: index 0 is step 1. An index past the
// end, or no manager, gives 0.
int StarsOf(size_t i) {
  SeasonPassManager* pass = Pass();
  if (!pass || i >= pass->Steps().size()) return 0;
  return pass->Steps()[i].Stars;
}

// Total stars of the first k steps, which turns season progress into progress inside a step. With
// steps of 5, 10 and 15 stars, StarsBefore(2) is 15, so a progress of 18 is 3 stars into the third
// step.
int StarsBefore(int k) {
  int sum = 0;
  for (int i = 0; i < k; ++i) sum += StarsOf(static_cast<size_t>(i));
  return sum;
}

}  // namespace

namespace season_pass {

// Seconds for the bar to run over that many stars: 5 stars take 1 s, while 10 would take 2 s and
// are held to 1.5 s.
float StepTime(float stars) { return std::min(0.2f * stars, 1.5f); }

// Draws the object above its surroundings by giving it a canvas with its own sorting. A canvas
// already there is reused, so lifting twice adds nothing. An object under its own canvas needs its
// own raycaster to receive taps, hence the second part for those that must be tapped.
void Lift(eng::GameObject* go, bool takesTaps) {
  if (!go) return;
  eng::Canvas* canvas = go->GetComponent<eng::Canvas>();
  if (!canvas) canvas = go->AddComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = 1;
  if (takesTaps && !go->GetComponent<eng::GraphicRaycaster>()) go->AddComponent<eng::GraphicRaycaster>();
}

// Destroys whatever raycaster and canvas the object has, not just those Lift added, so the pair is
// meant for objects that have none of their own. The raycaster goes first because it works on the
// canvas.
void Unlift(eng::GameObject* go) {
  if (!go) return;
  if (auto* r = go->GetComponent<eng::GraphicRaycaster>()) eng::GameObject::Destroy(r);
  if (auto* c = go->GetComponent<eng::Canvas>()) eng::GameObject::Destroy(c);
}

}  // namespace season_pass

// ---------------------------------------------------------------- scrolling

float SeasonPassScroll::maxOffset() const {
  // How far the content can move up: 2000 units of content in a view of 800 give 1200, and content
  // shorter than the view gives 0, which pins the list to its top.
  const float view = eng::RectTransform::Of(const_cast<eng::GameObject*>(gameObject()))->size().y;
  return std::max(0.f, contentHeight - view);
}

float SeasonPassScroll::offset() const {
  return content ? eng::RectTransform::Of(content.get())->anchoredPosition().y : 0.f;
}

void SeasonPassScroll::SetOffset(float y) {
  if (!content) return;
  eng::RectTransform* rect = eng::RectTransform::Of(content.get());
  rect->SetAnchoredPosition({rect->anchoredPosition().x, std::clamp(y, 0.f, maxOffset())});
}

void SeasonPassScroll::OnDrag(const eng::PointerEventData& e) {
  // Screen pixels to canvas units: the viewport's height on screen against its own.
  eng::RectTransform* rect = eng::RectTransform::Of(gameObject());
  // Corners 0 and 2 are diagonally opposite, so their y difference is the height on screen. A view
  // of 800 units drawn 400 pixels high moves the list 20 units for a drag of 10 pixels.
  eng::Vec2 c[4];
  rect->GetWorldCorners(c);
  const float pixels = c[2].y - c[0].y;
  const float units = rect->size().y;
  if (pixels <= 0 || units <= 0) return;
  SetOffset(offset() + e.delta.y * units / pixels);
}

void SeasonPassScroll::Update() {
  // The allowed range can shrink without a drag, when the view or the content height changes;
  // setting the offset to itself clamps it back into range.
  if (content && (offset() < 0 || offset() > maxOffset())) SetOffset(offset());
}

// ---------------------------------------------------------------- build

void SeasonPassPopup::Start() { Build(); }

void SeasonPassPopup::Update() { UpdateTimer(); }

void SeasonPassPopup::UpdateTimer() {
  if (!timerText) return;
  timerText->SetText("");
  if (isActiveAndEnabled()) timerText->SetText(events::SeasonTimeLeftText());
}

void SeasonPassPopup::SetBar(float value, float max) {
  // The limits go in before the value, so that the value is set against the new range and not the
  // previous step's.
  if (eng::Slider* s = progressSlider.get()) {
    s->SetMinValue(0);
    s->SetMaxValue(max);
    s->SetValue(value);
  }
}

void SeasonPassPopup::Build() {
  SeasonPassManager* pass = Pass();
  if (!pass || !levelTemplate || !scrollView) {
    eng::log::Error("season pass: the popup opened without the season pass or its list");
    return;
  }
  const auto& steps = pass->Steps();
  const int cleared = pass->ClearedLevels.Value();
  const bool activated = pass->IsPassActivated.Value();
  SeasonPassLevelPanel* current = nullptr;
  bool chosen = false;
  for (size_t i = 0; i < steps.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    SeasonPassLevelPanel* row = levelTemplate(scrollView.get(), n);
    if (!row) continue;
    row->SetInfo(steps[i], n);
    // Picks the row to scroll to: the first cleared step with a reward still to claim, else the
    // first step not cleared. With 3 steps cleared, the free rewards of 1 and 2 claimed and no
    // pass, it is row 3; once that is claimed too, row 4. The premium track counts only while the
    // pass is active.
    if (!chosen) {
      const bool candidate = (cleared >= n && !pass->IsRewardFreeReceived(n)) ||
                             (cleared >= n && activated && !pass->IsRewardPassReceived(n));
      if (candidate) {
        current = row;
        chosen = true;
      } else if (n == cleared + 1) {
        current = row;
        chosen = true;
      } else {
        current = row;  // the last row when none qualifies
      }
    }
    _levels.emplace_back(row);
  }
  // Must be set before the scroll to the current row below, whose offset is clamped against this
  // height.
  if (scrollRect) scrollRect->contentHeight = eng::RectTransform::Of(scrollView.get())->size().y;

  if (levelNumber) levelNumber->SetText(std::to_string(cleared));
  // Once every step is cleared there is no next step to fill, so the bar is shown full by using
  // the maximum as its value.
  const bool needMore = pass->NeedMoreStars(SeasonPassManager::GetCurrentProgress());
  SetBar(static_cast<float>(needMore ? pass->CurrentLevelProgress.Value() : pass->CurrentLevelProgressMax.Value()),
         static_cast<float>(pass->CurrentLevelProgressMax.Value()));

  eng::Ref<SeasonPassPopup> self(this);
  // Progress and its maximum are separate properties, so each handler takes its own value from the
  // argument and reads the other from the manager. The handlers hold a reference they can test,
  // and AddTo binds the subscriptions to the popup.
  pass->CurrentLevelProgress.Subscribe([self](const int& x) {
    SeasonPassManager* p = Pass();
    if (!self || !p) return;
    const int max = p->CurrentLevelProgressMax.Value();
    const bool more = p->NeedMoreStars(SeasonPassManager::GetCurrentProgress());
    if (self->currentProgressLabel) self->currentProgressLabel->SetText(more ? Fraction(x, max) : "");
    if (self->progressSlider) self->progressSlider->SetValue(static_cast<float>(more ? x : max));
  }).AddTo(this);
  pass->CurrentLevelProgressMax.Subscribe([self](const int& x) {
    SeasonPassManager* p = Pass();
    if (!self || !p) return;
    const bool more = p->NeedMoreStars(SeasonPassManager::GetCurrentProgress());
    if (self->currentProgressLabel)
      self->currentProgressLabel->SetText(more ? Fraction(p->CurrentLevelProgress.Value(), x) : "");
    if (self->progressSlider) self->progressSlider->SetMaxValue(static_cast<float>(x));
  }).AddTo(this);
  // After the last step the level number is blanked, as the fraction is in the handlers above.
  pass->ClearedLevels.Subscribe([self](const int& x) {
    SeasonPassManager* p = Pass();
    if (!self || !p || !self->levelNumber) return;
    self->levelNumber->SetText(p->NeedMoreStars(SeasonPassManager::GetCurrentProgress()) ? std::to_string(x) : "");
  }).AddTo(this);
  pass->IsPassActivated.Subscribe([self](const bool& on) {
    if (self) self->UpdateButtonStatus(on);
  }).AddTo(this);

  UpdateButtonStatus(activated);
  if (current) {
    currentRow_ = current->index();
    ScrollToCurrentLevel(current->gameObject());
  }
  built_ = true;
  eng::log::Info("season pass: the popup shows {} steps, {} cleared, at step {}", _levels.size(), cleared, currentRow_);
  // Comes last because the replay overwrites the bar, label and masks that were just set to the
  // present state, and needs the finished rows.
  AnimateProgress().Forget();
}

void SeasonPassPopup::UpdateButtonStatus(bool activated) {
  if (activateButton) activateButton->SetActive(!activated);
  if (activatedButton) activatedButton->SetActive(activated);
}

void SeasonPassPopup::ScrollToCurrentLevel(eng::GameObject* currentButton) {
  if (!currentButton || !scrollView || !scrollRect) return;
  // The rows may have been created in this same frame; without a forced layout their positions
  // could still be unset when read below.
  eng::Canvas::ForceUpdateCanvases();
  // The rows hang from the content's top edge, so the row's anchored y is its place in the content.
  const float rowY = eng::RectTransform::Of(currentButton)->anchoredPosition().y;
  // Rows lie below the top edge, so their y is negative: a row at -600 asks for an offset of 600
  // less the margin, which keeps a gap above it. SetOffset clamps the result for rows near either
  // end.
  scrollRect->SetOffset(-rowY - kScrollMargin);
}

eng::GameObject* SeasonPassPopup::GetFirstFreeRewardButton() const {
  return _levels.empty() || !_levels.front() ? nullptr : _levels.front()->GetFreeRewardButton();
}

eng::GameObject* SeasonPassPopup::GetFirstPaidRewardButton() const {
  return _levels.empty() || !_levels.front() ? nullptr : _levels.front()->GetPaidRewardButton();
}

// ---------------------------------------------------------------- progress animation

eng::Task<void> SeasonPassPopup::AnimateProgress() {
  eng::Ref<SeasonPassPopup> self(this);
  SeasonPassManager* pass = Pass();
  if (!pass) co_return;
  // The progress the player last saw replayed, kept in the store across openings; when it equals
  // the present one there is nothing to play.
  const int startProgress = StoredKeys::SeasonPassSeenProgress.Get();
  const int progress = pass->Progress.Value();
  if (startProgress == progress) co_return;
  const int startLevel = pass->GetClearedLevelsCountForProgress(startProgress);
  const int endLevel = pass->GetClearedLevelsCountForProgress(progress);
  if (startProgress > progress || startLevel > endLevel) {
    // The progress went down without the seen progress (a reset below the start level): nothing to
    // replay; the popup already shows the state as it is.
    StoredKeys::SeasonPassSeenProgress.Set(progress);
    co_return;
  }
  const int rows = static_cast<int>(_levels.size());
  auto row = [&](int i) -> SeasonPassLevelPanel* {
    return i >= 0 && i < rows && _levels[static_cast<size_t>(i)] ? _levels[static_cast<size_t>(i)].get() : nullptr;
  };
  const eng::CancellationToken token = DestroyToken();

  // Empties the masks of the newly cleared steps so they can be filled later. Cleared counts serve
  // as zero-based row indexes here: going from 1 cleared to 3 touches rows 1 and 2, which are
  // steps 2 and 3.
  for (int i = startLevel; i < endLevel; ++i)
    if (StarsOf(static_cast<size_t>(i)) > 0)
      if (SeasonPassLevelPanel* r = row(i))
        if (eng::Image* mask = r->GetClearedMask()) mask->SetFillAmount(0);
  if (startLevel != endLevel) {
    for (auto& r : _levels)
      if (r) r->TurnBorderOff();
    // The row at index startLevel is the first one not cleared at the old progress, so the border
    // is put back there and on its neighbour before it moves.
    if (SeasonPassLevelPanel* r = row(startLevel)) r->TurnBorderOn();
    if (SeasonPassLevelPanel* r = row(startLevel + 1)) r->TurnBorderOn();
  }
  const int oldInside = pass->GetCurrentLevelProgressForProgress(startProgress);
  const int oldMax = pass->GetCurrentLevelMaxProgressForProgress(startProgress);
  // Puts the bar and number back to the old state, which stays visible during the one second pause
  // before the replay.
  if (currentProgressLabel) currentProgressLabel->SetText(Fraction(oldInside, oldMax));
  SetBar(static_cast<float>(oldInside), static_cast<float>(oldMax));
  if (levelNumber) levelNumber->SetText(fmt::format("{}", startLevel));

  co_await eng::WaitSeconds(1.0, token);
  if (!self || !Pass()) co_return;
  pass = Pass();
  if (progressSlider) progressSlider->SetMinValue(0);

  // One bar tween: the bar and its label follow the tweened value.
  auto barTween = [this](float from, float to, float duration) {
    eng::Ref<eng::Slider> slider(progressSlider.get());
    eng::Ref<eng::Text> label(currentProgressLabel.get());
    if (slider) slider->SetValue(from);
    // The tween can run on after the popup is gone, so it holds checked references instead of
    // members. The label reads its maximum from the slider, so setMax has to come before barTween.
    // Values are cut to whole stars: 3.7 shows as 3.
    eng::TweenValue(from, to, duration, [slider, label](float v) {
      if (!slider) return;
      slider->SetValue(v);
      if (label) label->SetText(Fraction(static_cast<int>(v), static_cast<int>(slider->maxValue())));
    }).SetTarget(slider.get());
  };
  auto setMax = [this](int max) {
    if (progressSlider) progressSlider->SetMaxValue(static_cast<float>(max));
  };
  auto setLevel = [this](int n) {
    if (levelNumber) levelNumber->SetText(std::to_string(n));
  };

  // One run of the bar per step. With steps of 5, 10 and 15 stars, going from 3 to 18 runs 3 to 5
  // in 1 s, 0 to 10 in 1.5 s, then 0 to 3 in 0.6 s. Each wait matches its tween's duration, so the
  // next run does not start over an unfinished one.
  if (startLevel != endLevel) {
    const int s = StarsOf(static_cast<size_t>(startLevel));
    setMax(s);
    setLevel(startLevel);
    barTween(static_cast<float>(startProgress - StarsBefore(startLevel)), static_cast<float>(s), season_pass::StepTime(s));
    co_await eng::WaitSeconds(season_pass::StepTime(s), token);
    for (int j = startLevel + 1; j <= endLevel - 1; ++j) {
      const int sj = StarsOf(static_cast<size_t>(j));
      setMax(sj);
      setLevel(j);
      barTween(0, static_cast<float>(sj), season_pass::StepTime(sj));
      co_await eng::WaitSeconds(season_pass::StepTime(sj), token);
    }
    pass = Pass();
    if (!self || !pass) co_return;
    // The last run uses the manager's values as they are now, not those read at the start, since
    // stars can change during the waits.
    setLevel(pass->ClearedLevels.Value());
    setMax(pass->CurrentLevelProgressMax.Value());
    const float inside = static_cast<float>(pass->CurrentLevelProgress.Value());
    barTween(0, inside, season_pass::StepTime(inside));
    co_await eng::WaitSeconds(season_pass::StepTime(inside), token);

    // The rows follow only after the bar is done: the old border drains, the masks of the cleared
    // steps fill one after another, then the border fills at the new place.
    if (SeasonPassLevelPanel* r = row(startLevel)) r->AnimateFillingOutBorder(false).Forget();
    if (SeasonPassLevelPanel* r = row(startLevel + 1)) r->AnimateFillingOutBorder(true).Forget();
    co_await eng::WaitSeconds(SeasonPassLevelPanel::kBorderTime, token);
    for (int j = startLevel; j <= endLevel - 1; ++j) {
      if (SeasonPassLevelPanel* r = row(j))
        if (eng::Image* mask = r->GetClearedMask()) {
          mask->SetFillAmount(0);
          eng::FillTo(mask, 1, SeasonPassLevelPanel::kBorderTime);
        }
      co_await eng::WaitSeconds(SeasonPassLevelPanel::kBorderTime, token);
    }
    if (SeasonPassLevelPanel* r = row(endLevel)) r->AnimateFillingBorder(false).Forget();
    // With no row after the new current step, the border has no neighbour to continue on and is
    // closed along that row's own bottom. When all steps are cleared, neither row exists and
    // nothing is drawn.
    if (SeasonPassLevelPanel* r = row(endLevel + 1))
      r->AnimateFillingBorder(true).Forget();
    else if (SeasonPassLevelPanel* last = row(endLevel))
      last->AnimateFillingBottomBorder(true).Forget();
    co_await eng::WaitSeconds(SeasonPassLevelPanel::kBorderTime, token);
  } else {
    setLevel(pass->ClearedLevels.Value());
    setMax(pass->CurrentLevelProgressMax.Value());
    const float inside = static_cast<float>(pass->CurrentLevelProgress.Value());
    // Still inside the same step, so a single run is enough. Its time depends on the stars
    // reached, not on those gained: from 3 to 4 takes 0.8 s.
    barTween(static_cast<float>(startProgress - StarsBefore(startLevel)), inside, season_pass::StepTime(inside));
    co_await eng::WaitSeconds(season_pass::StepTime(inside), token);
  }
  if (!self || !Pass()) co_return;
  // Stored only after the whole replay, so a popup closed midway plays it again at the next
  // opening.
  StoredKeys::SeasonPassSeenProgress.Set(Pass()->Progress.Value());
}

// ---------------------------------------------------------------- offer, help

void SeasonPassPopup::OnBuyButtonPressed() { ShowBuySeasonPassPopup().Forget(); }

eng::Task<void> SeasonPassPopup::ShowBuySeasonPassPopup() {
  co_await season_pass::RunOfferFlow(parentScene.get(), season_pass::kPassPurchaseContext);
}

void SeasonPassPopup::OnHelpButtonPressed() { ShowHelpPopup().Forget(); }

eng::Task<void> SeasonPassPopup::ShowHelpPopup() {
  co_await screens::OpenAndWait(parentScene.get(), "Popups/SeasonPassHelpPopup");
}

// ---------------------------------------------------------------- tutorial

namespace {

template <class T>
T* Open() {
  return screens::Find<T>();
}

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// Three stages, each lifting one target, waiting for the player's action on it and taking the
// highlight away before going on. Without a first row it returns at once and leaves the tutorial
// uncompleted.
eng::Task<void> SeasonPassPopup::RunTutorial() {
  eng::Ref<SeasonPassPopup> self(this);
  const eng::CancellationToken token = DestroyToken();
  if (_levels.empty() || !_levels.front()) co_return;
  eng::Ref<SeasonPassLevelPanel> first = _levels.front();
  ScrollToCurrentLevel(first->gameObject());

  // Stage 1: the first free reward, until its claim opens the reward popup.
  eng::Ref<eng::GameObject> freeIcon(first->GetFreeRewardButton());
  eng::Ref<eng::GameObject> freeArrow(first->GetFreeRewardButtonTutorialArrow());
  season_pass::Lift(freeIcon.get(), true);
  Show(tutorialStep2, true);
  Show(freeArrow, true);
  const std::function<bool()> rewardOpen = [] { return Open<IRewardPopup>() != nullptr; };
  co_await eng::WaitUntil(rewardOpen, token);
  // The search is by interface, while the wait below needs the Popup side of the same object; if
  // the cast gives null, that wait is skipped.
  eng::Ref<Popup> reward(dynamic_cast<Popup*>(Open<IRewardPopup>()));
  season_pass::Unlift(freeIcon.get());
  Show(tutorialStep2, false);
  Show(freeArrow, false);
  if (reward) co_await reward->ExecuteDialog();
  if (!self) co_return;

  // Stage 2: the progress bar and its help popup.
  Show(tutorialStep3, true);
  eng::Ref<eng::GameObject> bar(progressSlider ? progressSlider->gameObject() : nullptr);
  // The bar is lifted only to be seen; the button lifted next to it is the one that takes the tap.
  season_pass::Lift(bar.get(), false);
  season_pass::Lift(progressSliderButton.get(), true);
  Show(tutorialStep3Arrow, true);
  const std::function<bool()> helpOpen = [] { return Open<SeasonPassHelpPopup>() != nullptr; };
  co_await eng::WaitUntil(helpOpen, token);
  eng::Ref<Popup> help(Open<SeasonPassHelpPopup>());
  Show(tutorialStep3, false);
  season_pass::Unlift(bar.get());
  season_pass::Unlift(progressSliderButton.get());
  Show(tutorialStep3Arrow, false);
  if (help) co_await help->ExecuteDialog();
  if (!self || !first) co_return;

  // Stage 3: the first premium reward, until it is tapped (its own tap handling runs as usual).
  Show(tutorialStep4, true);
  eng::Ref<eng::GameObject> passIcon(first->GetPaidRewardButton());
  eng::Ref<eng::GameObject> passArrow(first->GetPaidRewardButtonTutorialArrow());
  season_pass::Lift(passIcon.get(), true);
  Show(passArrow, true);
  // Shared between the listener and the wait, so the flag stays valid for whichever of them lives
  // longer.
  auto tapped = std::make_shared<bool>(false);
  AnimatedButton* button = passIcon ? passIcon->GetComponent<AnimatedButton>() : nullptr;
  const int listener = button ? button->onClick.AddListener([tapped] { *tapped = true; }) : 0;
  eng::Ref<AnimatedButton> buttonRef(button);
  const std::function<bool()> wasTapped = [tapped] { return *tapped; };
  co_await eng::WaitUntil(wasTapped, token);
  // The button can be destroyed during the wait, so the listener is removed through a checked
  // reference.
  if (buttonRef) buttonRef->onClick.RemoveListener(listener);
  Show(tutorialStep4, false);
  season_pass::Unlift(passIcon.get());
  Show(passArrow, false);

  // Recorded before the offer opens, so completion does not depend on what the player does with
  // the offer.
  kTutorialCompleted.Set(1);
  TooltipBase::currentTooltip.SetValue(nullptr);
  SeasonPassManager* pass = Pass();
  if (self && pass && !pass->IsPassActivated.Value()) co_await ShowBuySeasonPassPopup();
}
