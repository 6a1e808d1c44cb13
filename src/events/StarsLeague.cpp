/*
 * Runs replay stages made of played levels that still lack stars, from the map's step to the
 * payout. HandleStarLeague opens the welcome or the league popup; the league popup loads or draws
 * a stage, builds a button per level and, once no star is missing, starts CompleteStage, which
 * pays, advances the stage number and shows the next stage. The stage lives in the stored keys and
 * so outlasts the popup. The chosen level and its earlier stars wait in ZiraziRoravManager while
 * the level is played, and the next league popup reads them to add cups.
 */
#include "events/StarsLeague.h"

#include <nlohmann/json.hpp>

#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Animator.h"
#include "engine/tasks/Waits.h"
#include "events/EventScreens.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "game/AlertPopup.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/Rewards.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

using namespace event_screens;

constexpr StoredKeys::TextKey kStageLevels{"StarsLeagueLevels_PlayerPrefs"};
// The stars missing when the stage was drawn, not now. It stays fixed as the bar's maximum, while
// the current number is counted anew from the levels' stars.
constexpr StoredKeys::IntKey kMissingStars{"StarsLeagueMissingStarsOnStage_PrefsKey"};
constexpr StoredKeys::IntKey kStageNumber{"StarsLeagueStage_PlayerPrefs", 1};
constexpr StoredKeys::IntKey kLastLevelNumber{"StarsLeagueLastLevelNumber_PlayerPrefs"};
constexpr const char* kItemTemplate = "Events/StarsLeagueLevelItem";
constexpr const char* kLeaguePopup = "Popups/StarsLeaguePopup";
constexpr const char* kWelcomePopup = "Popups/StarsLeagueWelcomePopup";

ZiraziRoravManager* Manager() { return ZiraziRoravManager::instance.get(); }
const GameConfiguration* Config() { return ZiraziRoravManager::Configuration(); }
// Without a configuration this and CupsPerLevel give 0.
int LevelsCount() { return Config() ? Config()->levelsCount : 0; }
int CupsPerLevel() { return Config() ? Config()->StarsLeagueCupsDefault : 0; }

void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- tooltip

void StarsLeagueRewardTooltip::SetInfo(const std::vector<RewardItem>& rewards) {
  // Goes by the icon slots: spare slots are hidden, and rewards beyond the last icon are not
  // shown.
  for (size_t i = 0; i < icons.size(); ++i) {
    const bool used = i < rewards.size();
    if (icons[i]) {
      icons[i]->gameObject()->SetActive(used);
      if (used) icons[i]->SetSprite(economy_ui::RewardSprite(rewards[i].type));
    }
    if (i < amounts.size() && amounts[i] && used) amounts[i]->SetText(std::to_string(rewards[i].amount));
  }
}

void StarsLeagueRewardTooltip::ShowTooltip(int milliseconds) {
  SetActive(content, true);
  // Stores a deadline that Update checks, so calling again while the bubble is open moves its end:
  // 3000 means three seconds from the latest call.
  hideAt_ = eng::Engine::Get().time().time() + milliseconds / 1000.0;
}

void StarsLeagueRewardTooltip::Update() {
  if (hideAt_ >= 0 && eng::Engine::Get().time().time() >= hideAt_) {
    // -1 means no hiding is due, so the content is switched off once per showing and not on each
    // frame.
    hideAt_ = -1;
    SetActive(content, false);
  }
}

// ---------------------------------------------------------------- level button

void StarsLeagueLevelItem::SetLevelId(int level) {
  levelId = level;
  if (levelNumberText) levelNumberText->SetText(text::LevelNumber(level));
}

void StarsLeagueLevelItem::SetStars(int count) {
  // Stars are only ever turned yellow here, never back, so this expects a freshly built item.
  if (count <= 0) return;
  for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i)
    if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->SetSprite(yellowStar);
  if (count >= 3) {
    SetActive(button, false);
    SetActive(mark, true);
  }
}

void StarsLeagueLevelItem::FlyCup() {
  if (cupsAmountText) cupsAmountText->SetText(std::to_string(CupsPerLevel()));
  if (!cup) return;
  cup->SetActive(true);
  if (auto* animator = cup->GetComponent<eng::Animator>()) animator->Play("FlyCup");
}

// ---------------------------------------------------------------- the stage

bool StarsLeaguePopup::IsNewStarsLeague() { return kLastLevelNumber.Get() < LevelsCount(); }

std::vector<int> StarsLeaguePopup::Candidates() {
  std::vector<int> out;
  // Stops before NextLevel(), the level not yet won. With NextLevel() at 301, levels 1 to 300 are
  // looked at.
  for (int n = 1; n < StoredKeys::NextLevel(); ++n)
    if (StoredKeys::LevelStars(n) <= 2) out.push_back(n);
  return out;
}

// Takes the candidates by value because each draw removes one from the list.
std::vector<int> StarsLeaguePopup::GetLeagueLevels(std::vector<int> candidates, eng::Random& random) {
  if (candidates.size() < 6) return candidates;
  std::vector<int> stage;
  for (int i = 0; i < 5; ++i) {
    // The index is used directly, so this relies on Range leaving out its upper bound.
    const int index = random.Range(0, static_cast<int>(candidates.size()));
    stage.push_back(candidates[static_cast<size_t>(index)]);
    // Without this removal the same level could be drawn twice into one stage.
    candidates.erase(candidates.begin() + index);
  }
  return stage;
}

// Returns the stars still missing, despite its name. Levels with 2, 0 and 1 stars give 1 + 3 + 2 =
// 6. The clamp keeps an odd stored value from counting below 0 or above 3. An empty list gives 0,
// the same as a finished stage, so callers must tell the two apart.
int StarsLeaguePopup::CalculateEarnedStarsProgress(const std::vector<int>& levels) {
  int missing = 0;
  for (int level : levels) missing += 3 - std::min(3, std::max(0, StoredKeys::LevelStars(level)));
  return missing;
}

std::string StarsLeaguePopup::StageText(const std::vector<int>& levels) {
  return nlohmann::json{{"list", levels}}.dump();
}

std::optional<std::vector<int>> StarsLeaguePopup::ParseStage(const std::string& text) {
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    std::vector<int> levels;
    // A missing "list" or an entry that is no number throws as broken JSON does, and ends in the
    // same catch. An empty list is valid and gives an empty stage, not nullopt.
    for (const auto& v : j.at("list")) levels.push_back(v.get<int>());
    return levels;
  } catch (const std::exception& e) {
    eng::log::Warn("stars league: the stored stage \"{}\" is no list of levels ({}); a new one is drawn", text, e.what());
    return std::nullopt;
  }
}

// The empty text makes the next LoadLeagueState draw a new stage, and storing the level count
// makes IsNewStarsLeague false. The stage number is left alone, and nothing is saved here: that is
// up to the caller's path.
void StarsLeaguePopup::ResetStarsLeagueState() {
  kStageLevels.Set("");
  kMissingStars.Set(0);
  kLastLevelNumber.Set(LevelsCount());
}

void StarsLeaguePopup::LoadLeagueState() {
  const std::string text = kStageLevels.Get();
  eng::log::Info("levels {}", text);
  std::optional<std::vector<int>> stored;
  // Empty text and "{}" mean that no stage is stored, so they skip ParseStage and its warning.
  if (!text.empty() && text != "{}") stored = ParseStage(text);
  if (!stored) {
    leagueLevels = GetLeagueLevels(Candidates(), eng::Engine::Get().random());
    missingStarsAmount = CalculateEarnedStarsProgress(leagueLevels);
    // Total and levels are stored as a pair, since the bar needs the total from the time of the
    // draw. If 8 stars were missing then and 5 are now, it shows 3/8.
    kMissingStars.Set(missingStarsAmount);
    kStageLevels.Set(StageText(leagueLevels));
    StoredKeys::Save();
    return;
  }
  leagueLevels = std::move(*stored);
  missingStarsAmount = kMissingStars.Get();
}

void StarsLeaguePopup::Start() {
  if (IsNewStarsLeague()) {
    // Must come before ShowStage, which would otherwise load the previous league's stage.
    ResetStarsLeagueState();
    if (rewardTooltip) rewardTooltip->ShowTooltip(3000);
  }
  stageNumber = kStageNumber.Get();
  if (stageNumberText) stageNumberText->SetText(TranslatedText::GetStageNumberText(stageNumber));
  if (rewardTooltip && Config()) rewardTooltip->SetInfo(Config()->StarsLeagueItems);
  ShowStage();
}

void StarsLeaguePopup::ShowStage() {
  LoadLeagueState();
  AddLevelItems();
  const int missingNow = CalculateEarnedStarsProgress(leagueLevels);
  UpdateStarsProgressSlider(missingNow);
  // An empty stage (no level below three stars) is no stage: it never completes or pays.
  if (noStageText) noStageText->gameObject()->SetActive(leagueLevels.empty());
  // Runs at opening and after each payout. completing_ keeps a second CompleteStage from starting
  // for the same stage.
  if (missingNow == 0 && !leagueLevels.empty() && !completing_) {
    completing_ = true;
    CompleteStage(eng::Ref<StarsLeaguePopup>(this), DestroyToken()).Forget();
  }
}

namespace {

eng::Task<void> ShowFlyCup(eng::Ref<StarsLeagueLevelItem> item, eng::CancellationToken token) {
  const bool waited = co_await eng::WaitSecondsQuiet(StarsLeaguePopup::kCupDelay, token);
  // False when the popup was destroyed during the wait; the cups were already added by then, so
  // only the animation is lost.
  if (!waited) co_return;
  if (item) item->FlyCup();
}

}  // namespace

void StarsLeaguePopup::AddLevelItems() {
  ZiraziRoravManager* gm = Manager();
  eng::GameObject* parent = levelItemTemplate ? levelItemTemplate->transform()->parent()->gameObject() : nullptr;
  if (!parent) return;
  levelItemTemplate->gameObject()->SetActive(true);
  float y = 0;
  const float step = 170;
  // Centres the column around 0: five levels give a top of 170 * 4 / 2 = 340, so the items sit at
  // 340, 170, 0, -170 and -340.
  const float top = step * (static_cast<float>(leagueLevels.size()) - 1) / 2;
  for (int level : leagueLevels) {
    eng::GameObject* go = eng::Engine::Get().templates().Instantiate(kItemTemplate, parent);
    auto* item = go ? go->GetComponent<StarsLeagueLevelItem>() : nullptr;
    if (!item) break;
    go->transform()->SetLocalPosition({0, top - y, 0});
    y += step;
    item->SetLevelId(level);
    const int stars = StoredKeys::LevelStars(level);
    item->SetStars(stars);
    // Pays cups only for the level started from this league, and only when that play raised it to
    // three stars: level 12 chosen with 1 star and now at 3 qualifies, while a level already at 3
    // does not.
    if (gm && gm->StarsLeagueSelectedLevel == level && stars == 3 && gm->StarsLeagueSelectedLevelPreviousStars <= 2) {
      // The selection goes with the cups, so a popup built again soon after adds none.
      gm->StarsLeagueSelectedLevel = 0;
      gm->SetStarsLeagueCups(gm->StarsLeagueCups() + CupsPerLevel());
      ShowFlyCup(eng::Ref<StarsLeagueLevelItem>(item), DestroyToken()).Forget();
    }
    if (item->button)
      if (auto* b = item->button->GetComponent<AnimatedButton>())
        b->onClick.AddListener([self = eng::Ref<StarsLeaguePopup>(this), level] {
          if (self) self->OnPlayLevelButtonPressed(level);
        });
    leagueLevelsInstances.emplace_back(item);
  }
  levelItemTemplate->gameObject()->SetActive(false);
}

void StarsLeaguePopup::UpdateStarsProgressSlider(int missingNow) {
  const int m = missingStarsAmount;
  if (progressText) progressText->SetText(std::to_string(m - missingNow) + "/" + std::to_string(m));
  if (progressSlider) {
    progressSlider->SetMinValue(0);
    progressSlider->SetMaxValue(static_cast<float>(std::max(m, 0)));
    progressSlider->SetValue(static_cast<float>(m - missingNow));
  }
}

// The 1.5 second delay is longer than the cup's 0.75, so a cup won with the last level starts
// flying before the rewards appear.
eng::Task<void> CompleteStage(eng::Ref<StarsLeaguePopup> popup, eng::CancellationToken token) {
  // Closed before the rewards show: the stage stays complete and pays at the next opening.
  const bool waited = co_await eng::WaitSecondsQuiet(StarsLeaguePopup::kCompletionDelay, token);
  if (!waited || !popup) co_return;
  const int completed = popup->stageNumber;
  // Number and scene are copied now because the popup may be gone once the reward popup has been
  // awaited.
  eng::Ref<BaseScene> scene = popup->parentScene;
  // The stage's advance is written in the save of its grant, before anything shows.
  auto mark = [completed] {
    kStageNumber.Set(completed + 1);
    StarsLeaguePopup::ResetStarsLeagueState();
  };
  const std::vector<RewardItem> items = Config() ? Config()->StarsLeagueItems : std::vector<RewardItem>{};
  eng::log::Info("stars league: stage {} completed", completed);
  // With no rewards set up there is no reward popup to take mark, so the advance is written and
  // saved here.
  if (items.empty()) {
    StoredKeys::SaveTogether together;
    mark();
    StoredKeys::Save();
  } else {
    co_await ShowRewardPopup(scene.get() ? scene.get() : HostScene(), ToRewardPopupItems(items), mark,
                             TranslatedText::GetStarsLeagueRewardsTitleText());
  }
  LumoraAnalytics::StarsLeaguePassedStage(completed);
  StarsLeaguePopup* p = popup.get();
  // The stage is already advanced in the store, so a popup closed meanwhile needs no more work;
  // the next one loads the new state.
  if (!p) co_return;
  p->stageNumber = kStageNumber.Get();
  if (p->stageNumberText) p->stageNumberText->SetText(TranslatedText::GetStageNumberText(p->stageNumber));
  for (const auto& item : p->leagueLevelsInstances)
    if (item) eng::GameObject::Destroy(item->gameObject());
  // The old buttons must go before ShowStage, which appends new ones to this list.
  p->leagueLevelsInstances.clear();
  // Cleared before ShowStage, or the next stage could not complete in this popup. The new draw
  // holds only levels below three stars, so it does not complete at once.
  p->completing_ = false;
  p->ShowStage();
}

void StarsLeaguePopup::OnChestPressed() {
  if (rewardTooltip) rewardTooltip->ShowTooltip(3000);
}

void StarsLeaguePopup::OnPlayLevelButtonPressed(int level) {
  if (isClosing()) return;
  if (ZiraziRoravManager* gm = Manager()) {
    gm->StarsLeagueSelectedLevel = level;
    // The stars are noted before the level is played; AddLevelItems later compares them with the
    // new count to decide on cups.
    gm->StarsLeagueSelectedLevelPreviousStars = StoredKeys::LevelStars(level);
  }
  StartLevel(level).Forget();
}

eng::Task<void> StarsLeaguePopup::StartLevel(int level) {
  // Taken before Close; after it, the coroutine uses only this Ref and its parameter, none of the
  // popup's members.
  eng::Ref<BaseScene> map(MapScene());
  Close();
  if (ZiraziRoravManager* gm = Manager()) gm->SetLastSelectedLevel(level);
  co_await screens::OpenAndWait(map.get(), screens::kLevelStartPopup);
}

// ---------------------------------------------------------------- welcome

void StarsLeagueWelcomePopup::Start() {
  // Recorded on opening, not on the play button, so closing the welcome by another way counts as
  // well.
  if (ZiraziRoravManager* gm = Manager()) gm->StarsLeagueWelcomePopupShowed();
  StoredKeys::Save();
}

void StarsLeagueWelcomePopup::OnPlayButtonPressed() {
  if (isClosing()) return;
  eng::Ref<BaseScene> scene = parentScene;
  Close();
  screens::OpenAndWait(scene.get(), kLeaguePopup).Forget();
}

// ---------------------------------------------------------------- the map's step

eng::Task<bool> HandleStarLeague() {
  ZiraziRoravManager* gm = Manager();
  // With 300 levels the league step begins when NextLevel() is 301; before that the map gets false
  // and nothing opens.
  if (!gm || StoredKeys::NextLevel() <= LevelsCount()) co_return false;
  eng::Ref<BaseScene> map(MapScene());
  if (!gm->IsStarsLeagueAvailable()) {
    co_await AlertPopup::Show(map.get(), TranslatedText::GetOutOfLevelsTitleText(), TranslatedText::GetOutOfLevelsText());
    co_return false;
  }
  // IsNewStarsLeague stays true until the league popup's Start stores the level count, so until
  // then each pass here resets the welcome again.
  if (StarsLeaguePopup::IsNewStarsLeague()) gm->StarsLeagueWelcomePopupShowReset();
  if (!gm->StarsLeagueWelcomePopupWasShow()) {
    co_await screens::OpenAndWait(map.get(), kWelcomePopup);
  } else {
    // Not awaited, unlike the welcome, so the map gets its true without waiting for the league
    // popup.
    screens::OpenAndWait(map.get(), kLeaguePopup).Forget();
  }
  co_return true;
}
