/*
 * Shows a won level's result and takes the player on, to the map or to the next level. Start sets
 * the bar towards the next chest and sets off the season-pass animation. NextLevel and BackToMenu
 * share one flag, so only the first tap starts a road; both check for a chest first, and the
 * next-level road goes on through money box, rating, advertisement and the choice between map and
 * level. The popup can go away while these coroutines wait, so the handlers keep a Ref to it and
 * test it before the next step.
 */
#include "flow/WinPopup.h"

#include <algorithm>

#include "board/api/LiveEventsApi.h"
#include "board/api/TutorialsApi.h"
#include "board/scene/GameScene.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Ads.h"
#include "engine/services/Services.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/StateManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "flow/InterstitialPacing.h"
#include "game/DailyBonus.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/MetaArt.h"
#include "game/MoneyBox.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

constexpr const char* kRateUsPopup = "Popups/RateUsPopup";
constexpr const char* kMoneyboxPopup = "Popups/MoneyboxPopup";

double Now() { return eng::Engine::Get().time().time(); }

ZiraziRoravManager* Manager() { return ZiraziRoravManager::instance.get(); }

void SetProgressLabel(eng::Text* label, int value, int max) {
  if (label) label->SetText(std::to_string(value) + "/" + std::to_string(max));
}

// Switches the level scene to the map (no wait when `wait` is false).
eng::Task<void> ToTheMap() {
  if (StateManager* states = StateManager::Instance.get()) co_await states->ChangeState("levels");
}

}  // namespace

const GameConfiguration& WinPopup::Config() {
  // The manager's configuration is shared and kept for the popup's life; without one the popup
  // loads its own. The returned reference stays valid as long as gameConfig does.
  if (!gameConfig) {
    gameConfig = ZiraziRoravManager::instance ? ZiraziRoravManager::instance->config : nullptr;
    if (!gameConfig) gameConfig = std::make_shared<const GameConfiguration>(GameConfiguration::Load());
  }
  return *gameConfig;
}

// Also resets the count, so a second call starts over. shownStars counts the stars actually
// switched on: a missing entry is not counted, and a count above the number of stars shows them
// all.
void WinPopup::SetStars(int starsCount) {
  shownStars = 0;
  for (size_t i = 0; i < stars.size(); ++i) {
    eng::GameObject* star = stars[i].get();
    if (!star) continue;
    const bool on = static_cast<int>(i) < starsCount;
    star->SetActive(on);
    if (!on) continue;
    ++shownStars;
    // Each star pops in after the one before it.
    star->transform()->SetLocalScale({0, 0, 1});
    eng::ScaleTo(star->transform(), 1, 0.35f).SetDelay(0.25f + 0.2f * static_cast<float>(i)).SetEase(eng::Ease::OutBack);
  }
}

void WinPopup::Start() {
  const GameConfiguration& config = Config();
  LumoraAnalytics::ResetPurchasedState();
  LumoraAnalytics::ResetLevelAttempts();
  LumoraAnalytics::SendUserBalance();

  const int next = StoredKeys::NextLevel();
  const int selected = Manager() ? Manager()->lastSelectedLevel() : next;
  std::vector<int> chestLevels;
  for (const LevelReward& r : config.levelRewards) chestLevels.push_back(r.level);
  std::sort(chestLevels.begin(), chestLevels.end());
  // The bar runs from the last chest below the level just passed (next - 1) to the first at or
  // above it. With chests at 5, 10 and 20 and next = 8, it runs from 5 to 10 and moves from 6 to
  // 7. With next = 11 the end is still 10, so the bar fills up at the chest's own level instead of
  // jumping to the next stretch.
  prevReward = 0;
  for (int level : chestLevels)
    if (level < next - 1) prevReward = level;
  auto at = std::find_if(chestLevels.begin(), chestLevels.end(), [next](int level) { return level >= next - 1; });
  // Past the last chest the bar runs to the end of the game's levels.
  nextReward = at != chestLevels.end() ? *at : config.levelsCount;

  if (eng::Slider* slider = rewardSlider.get()) {
    if (Manager() && Manager()->IsStarsLeagueAvailable())
      if (eng::Transform* holder = slider->transform()->parent()) holder->gameObject()->SetActive(false);
    slider->SetMinValue(static_cast<float>(prevReward));
    slider->SetMaxValue(static_cast<float>(nextReward));
    slider->SetValue(static_cast<float>(next - 2));
    // Only when the selected level is the stored next one does the bar move by a level; otherwise
    // it stands at next - 2.
    if (next == selected) {
      eng::Ref<eng::Slider> s(slider);
      eng::TweenValue(static_cast<float>(next - 2), static_cast<float>(next - 1), 0.8f,
                      [s](float v) {
                        if (s) s->SetValue(v);
                      })
          .SetDelay(0.5f)
          .SetTarget(slider);
    }
  }
  AnimateSeasonPassProgress().Forget();
}

// ---------------------------------------------------------------- season pass

eng::Task<void> WinPopup::AnimateSeasonPassProgress() {
  eng::Ref<WinPopup> self(this);
  const ILiveEvents* events = ILiveEvents::Get();
  if (!events || !events->IsSeasonStarted()) co_return;
  // Of the five values this uses c[0] as the bar's starting value, c[1] as its maximum and c[4] as
  // the number of stars added.
  const std::array<int, 5> c = events->LastProgressChanges();
  // Asks about the progress before this win: at 12 with 3 stars added it tests 9, so the win that
  // brings the last needed stars still gets its animation.
  if (c[4] == 0 || !events->NeedMoreStars(events->SeasonProgress() - c[4])) co_return;
  if (eng::Slider* slider = seasonPassProgressSlider.get()) {
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(c[1]));
    slider->SetValue(static_cast<float>(c[0]));
  }
  SetProgressLabel(seasonPassCurrentProgress.get(), c[0], c[1]);
  const eng::CancellationToken token = DestroyToken();
  bool waited = co_await eng::WaitSecondsQuiet(0.5, token);
  // A false wait means the popup is being destroyed; the coroutine leaves without touching its
  // members.
  if (!waited) co_return;
  eng::GameObject* badge = seasonPassProgressButton.get();
  if (!badge || !seasonPassProgressButtonTarget || !seasonPassProgressButtonStartTarget) co_return;
  badge->SetActive(true);
  eng::MoveTo(badge->transform(), seasonPassProgressButtonTarget->position(), 0.5f).SetEase(eng::Ease::OutBack);
  waited = co_await eng::WaitSecondsQuiet(1.0, token);
  if (!waited) co_return;
  // The flights run on their own and start half a second apart, which is as long as one lasts
  // (0.35 + 0.15), so the bar counts up star by star.
  for (int k = 0; k < c[4]; ++k) {
    AnimateStarFlyToSeasonPassProgress(k).Forget();
    waited = co_await eng::WaitSecondsQuiet(0.5, token);
    if (!waited) co_return;
  }
  waited = co_await eng::WaitSecondsQuiet(0.2, token);
  if (!waited) co_return;
  if (!self || !seasonPassProgressButton || !seasonPassProgressButtonStartTarget) co_return;
  eng::MoveTo(seasonPassProgressButton->transform(), seasonPassProgressButtonStartTarget->position(), 0.5f);
  waited = co_await eng::WaitSecondsQuiet(0.5, token);
  if (!waited) co_return;
  if (self && seasonPassProgressButton) seasonPassProgressButton->SetActive(false);
}

eng::Task<void> WinPopup::AnimateStarFlyToSeasonPassProgress(int starNumber) {
  eng::Ref<WinPopup> self(this);
  // Only stars 0 to 2 can fly; for a higher number nothing flies and the bar stays as it is.
  if (starNumber < 0 || starNumber > 2 || static_cast<size_t>(starNumber) >= stars.size()) co_return;
  eng::GameObject* source = stars[static_cast<size_t>(starNumber)].get();
  if (!source || !seasonPassProgressButtonTarget) co_return;
  // A copy of the star at its place, drawn over everything in the popup.
  eng::Image* copy = ui::Image("FlyingStar", gameObject(), "UI/StarOn", eng::RectTransform::Of(source)->size());
  copy->raycastTarget = false;
  eng::Transform* t = copy->transform();
  t->SetPosition(source->transform()->position());
  t->SetLocalRotation(0);
  t->SetLocalScale({0.4f, 0.4f, 1});
  t->SetAsLastSibling();
  eng::MoveTo(t, seasonPassProgressButtonTarget->position(), 0.4f);
  eng::LocalRotateTo(t, 720, 0.4f);
  eng::ScaleTo(t, eng::Vec3{0.2f, 0.2f, 1}, 0.4f);
  eng::Ref<eng::GameObject> copyRef(copy->gameObject());
  // Slightly shorter than the 0.4 second flight, so the bump and the new count come as the star
  // arrives.
  bool waited = co_await eng::WaitSecondsQuiet(0.35, DestroyToken());
  if (!waited) co_return;
  if (!self) co_return;
  if (static_cast<size_t>(starNumber) < seasonPassParticleSystem.size())
    if (eng::GameObject* burst = seasonPassParticleSystem[static_cast<size_t>(starNumber)].get())
      eng::ScaleTo(burst->transform(), 1.3f, 0.1f).SetLoops(2, eng::LoopType::Yoyo);
  if (eng::Slider* slider = seasonPassProgressSlider.get()) {
    // Each star adds one: from 4 of 10, three stars take the label through 5/10, 6/10 and 7/10,
    // read back from the slider.
    slider->SetValue(slider->value() + 1);
    SetProgressLabel(seasonPassCurrentProgress.get(), static_cast<int>(slider->value()),
                     static_cast<int>(slider->maxValue()));
  }
  waited = co_await eng::WaitSecondsQuiet(0.15, DestroyToken());
  if (!waited) co_return;
  if (copyRef) eng::GameObject::Destroy(copyRef.get());
}

// ---------------------------------------------------------------- the two roads

void WinPopup::StartFirstSeasonIfDue() {
  // Needs live events, a season that may start and none running yet, so a call during a season
  // does nothing.
  if (ILiveEvents* events = ILiveEvents::Get(); events && events->CanSeasonStart() && !events->IsSeasonStarted())
    events->StartFirstSeason();
}

void WinPopup::NextLevel() {
  if (actionStarted) return;
  // Set before the handler starts, so taps on either button during its waits are ignored.
  actionStarted = rewardTaken = true;
  NextLevelHandler().Forget();
}

void WinPopup::BackToMenu() {
  if (actionStarted) return;
  StartFirstSeasonIfDue();
  actionStarted = rewardTaken = true;
  BackToMenuHandler().Forget();
}

eng::Task<void> WinPopup::NextLevelHandler() {
  eng::Ref<WinPopup> self(this);
  co_await CheckLevelReward();
  if (!self) co_return;
  co_await CheckMoneyBox();
  if (!self) co_return;
  const bool rated = co_await CheckRateUs();
  if (!self) co_return;
  // A true result of the rating step counts like the unfinished profile tutorial: both ask for no
  // advertisement.
  co_await LoadNextLevel(rated || NeedToDisableAds());
}

eng::Task<void> WinPopup::BackToMenuHandler() {
  eng::Ref<WinPopup> self(this);
  co_await CheckLevelReward();
  if (!self) co_return;
  LumoraAnalytics::SendBackToMenu(LumoraAnalytics::TCLevelChest);
  // The state change runs on its own and uses nothing of the popup, so the popup can close right
  // after.
  ToTheMap().Forget();
  Close();
}

eng::Task<void> WinPopup::CheckLevelReward() {
  const int next = StoredKeys::NextLevel();
  const int selected = Manager() ? Manager()->lastSelectedLevel() : 0;
  const GameConfiguration& config = Config();
  auto it = std::find_if(config.levelRewards.begin(), config.levelRewards.end(),
                         [next](const LevelReward& r) { return r.level + 1 == next; });
  // A chest at level 10 is due when the next level is 11. It is left out when another level is
  // selected, when its mark is already stored, or when no board scene is active.
  if (it == config.levelRewards.end() || next != selected || StoredKeys::ChestGranted(next - 1) ||
      !screens::ActiveGameScene())
    co_return;
  const RewardItem reward = it->reward;
  const int chestLevel = next - 1;
  // The chest and its mark are stored together: a chest is granted once, even when the game stops
  // while it shows.
  std::vector<RewardPopupItem> items(1, RewardPopupItem(reward.type, reward.amount));
  std::function<void()> mark = [chestLevel] { StoredKeys::SetChestGranted(chestLevel); };
  co_await ShowRewardPopup(parentScene.get(), std::move(items), std::move(mark), std::string(), true);
  LumoraAnalytics::ItemAcquired(false, reward.type, reward.amount, LumoraAnalytics::TCLevelChest);
}

eng::Task<void> WinPopup::CheckMoneyBox() {
  const GameConfiguration& config = Config();
  const int previous = StoredKeys::MoneyBoxCoinsPrev.Get();
  const int coins = StoredKeys::MoneyBoxCoins();
  // A threshold counts when the saving passes it between two checks. With a minimum of 100 and a
  // maximum of 200, going from 80 to 120 opens the popup, 120 to 150 does not, and 150 to 200 does
  // again; 80 to 210 crosses both but opens it once.
  const bool crossedMin = previous < config.moneyBoxMinCount && coins >= config.moneyBoxMinCount;
  const bool crossedMax = previous < config.moneyBoxMaxCount && coins >= config.moneyBoxMaxCount;
  // Stored before the popup is tried, so a crossing is not offered again even if the popup fails
  // to open.
  StoredKeys::MoneyBoxCoinsPrev.Set(coins);
  if (!crossedMin && !crossedMax) co_return;
  BaseScene* scene = parentScene.get();
  if (!scene) co_return;
  MoneyboxPopup* box = nullptr;
  try {
    box = co_await scene->OpenPopupAsync<MoneyboxPopup>(kMoneyboxPopup, true);
  } catch (const std::exception& e) {
    eng::log::Error("the money box cannot open after the win: {}", e.what());
  }
  if (!box) co_return;
  box->SetScreenContext(LumoraAnalytics::TCCoinBoxWin);
  co_await box->ExecuteDialog();
}

eng::Task<bool> WinPopup::CheckRateUs() {
  const int next = StoredKeys::NextLevel();
  const auto& levels = Config().LevelsToShowReviewDialog;
  if (std::find(levels.begin(), levels.end(), next - 1) == levels.end() || StoredKeys::AppAlreadyRated.Has() ||
      StoredKeys::RateDialogShown(next))
    co_return false;
  // Marked before it opens, so the dialog is asked for at most once per next-level number,
  // whatever the player does with it.
  StoredKeys::SetRateDialogShown(next);
  co_return co_await screens::OpenAndWait(parentScene.get(), kRateUsPopup);
}

bool WinPopup::NeedToDisableAds() {
  // Holds from the moment the next level is above the profile's start level until the tutorial is
  // marked done: with a start of 10, from next level 11. It both asks for no advertisement and
  // sends the player to the map.
  return Config().UserProfileStartLevel < StoredKeys::NextLevel() && StoredKeys::UserProfileTutorialCompleted.Get() == 0;
}

bool WinPopup::NeedLoadLevelScene() {
  const int next = StoredKeys::NextLevel();
  const GameConfiguration& config = Config();
  ZiraziRoravManager* manager = Manager();
  ILiveEvents* events = ILiveEvents::Get();
  const ITutorials* tutorials = ITutorials::Get();
  if (DailyBonusService::IsAvailableAndShownFirstTimeAlready()) return true;
  if (manager) {
    // Strictly more than 24 hours must have passed since the stored show time; both init offers
    // share this one time.
    auto offerDue = [manager] {
      return eng::TotalHours(eng::Engine::Get().clock().LocalNow() - manager->InitOfferInMainMenuAutoShowTime()) > 24;
    };
    if (manager->IsInitOfferAvailable() && !manager->IsInitOfferWasShowed() && offerDue()) return true;
    if (manager->IsAdvancedInitOfferAvailable() && !manager->IsAdvancedInitOfferWasShowed() && offerDue()) return true;
    if ((manager->IsSalesAvailable() && !manager->IsSalesShown()) ||
        (manager->IsMoneboxAvailable() && !StoredKeys::MoneyBoxAutoShown.Has()))
      return true;
  }
  if (events && events->CanSeasonStart() && !events->IsSeasonStarted()) {
    events->StartFirstSeason();
    return true;
  }
  if (tutorials && tutorials->ShouldShowRewardedAdTutorial()) return true;
  if (events) {
    if (events->CanSeasonStart() && events->CountOfAvailableRewards() > 0) return true;
    if (events->IsBonusRushActive() && events->EarnedEnoughForNextStep()) return true;
    if (events->IsBonusRushFirstTimeAvailable()) return true;
    // A running competition counts here only from its start level and while its popup is unseen; a
    // result, won or lost, counts at any level.
    if ((next >= config.competitionStartLevel && events->IsCompetitionRunning() && !events->CompetitionPopupShown()) ||
        events->IsPlayerWinCompetition() || events->IsPlayerLooseCompetition())
      return true;
  }
  return NeedToDisableAds();
}

// ---------------------------------------------------------------- on to the next level

eng::Task<void> WinPopup::LoadNextLevel(bool disableAds) {
  eng::Ref<WinPopup> self(this);
  const int selected = Manager() ? Manager()->lastSelectedLevel() : 0;
  // Comes while the win popup is still open: RunAds keeps its flags and subscriptions in it.
  if (pacing::InterstitialAfterWin(selected, disableAds, Config())) co_await RunAds();
  if (!self) co_return;
  // Waits until the board's pieces have settled before the scene changes or restarts.
  if (GameBoard* board = screens::Find<GameBoard>()) co_await board->WaitForApplyingGravity();
  if (!self) co_return;
  co_await OnLevelCompleted();
}

eng::Task<void> WinPopup::RunAds() {
  eng::Ref<WinPopup> self(this);
  eng::Ads& ads = eng::Services::Get().ads();
  // Subscribes once per popup, even when run again. Each handler finds the popup through a Ref, so
  // an event after its end does nothing.
  if (!runAds) {
    runAds = true;
    auto post = [self](void (WinPopup::*handler)()) {
      return [self, handler] {
        if (WinPopup* p = self.get()) (p->*handler)();
      };
    };
    ready_ = ads.interstitialReady.Subscribe([h = post(&WinPopup::OnAdReadyEvent)](const eng::AdInfo&) { h(); });
    loadFailed_ = ads.interstitialLoadFailed.Subscribe([h = post(&WinPopup::OnAdLoadFailedEvent)](const eng::AdError&) { h(); });
    showSucceeded_ =
        ads.interstitialShowSucceeded.Subscribe([h = post(&WinPopup::OnAdShowSucceededEvent)](const eng::AdInfo&) { h(); });
    showFailed_ = ads.interstitialShowFailed.Subscribe([h = post(&WinPopup::OnAdShowFailedEvent)](const eng::AdError&) { h(); });
    closed_ = ads.interstitialClosed.Subscribe([h = post(&WinPopup::OnAdClosedEvent)](const eng::AdInfo&) { h(); });
  }
  const eng::CancellationToken token = DestroyToken();
  if (!ads.IsInterstitialReady()) {
    // Raised before the request, so an answer that comes during the call is not lost.
    isAdLoading = true;
    ads.LoadInterstitial();
    const double until = Now() + pacing::kLoadWaitSeconds;
    // Ends on any of three: the popup is gone, an event cleared the flag, or the time limit is
    // reached.
    std::function<bool()> loaded = [self, until] { return !self || !self->isAdLoading || Now() >= until; };
    co_await eng::WaitUntil(std::move(loaded), token);
    if (!self) co_return;
    isAdLoading = false;
  }
  // A loaded, failed or timed-out request all arrive here; asking the service again tells whether
  // there is something to show.
  if (!ads.IsInterstitialReady()) co_return;
  isAdShowing = true;
  ads.ShowInterstitial();
  // Goes on as soon as the advertisement is on screen (or failed); never waits for ever.
  const double until = Now() + pacing::kShowWaitSeconds;
  std::function<bool()> shown = [self, until] { return !self || !self->isAdShowing || Now() >= until; };
  co_await eng::WaitUntil(std::move(shown), token);
  if (self) isAdShowing = false;
}

namespace {
// The flag is cleared from the main thread's queue, wherever the event was raised; the popup is
// looked up only then and may be gone.
void PostClear(eng::Ref<WinPopup> popup, bool WinPopup::*flag) {
  eng::Engine::Get().mainThread().Post([popup, flag] {
    if (WinPopup* p = popup.get()) p->*flag = false;
  });
}
}  // namespace

// Success and failure clear the same flag, as either ends the wait in RunAds.
void WinPopup::OnAdReadyEvent() { PostClear(eng::Ref<WinPopup>(this), &WinPopup::isAdLoading); }
void WinPopup::OnAdLoadFailedEvent() { PostClear(eng::Ref<WinPopup>(this), &WinPopup::isAdLoading); }
void WinPopup::OnAdShowSucceededEvent() { PostClear(eng::Ref<WinPopup>(this), &WinPopup::isAdShowing); }
void WinPopup::OnAdShowFailedEvent() { PostClear(eng::Ref<WinPopup>(this), &WinPopup::isAdShowing); }
void WinPopup::OnAdClosedEvent() { PostClear(eng::Ref<WinPopup>(this), &WinPopup::isAdShowing); }

eng::Task<void> WinPopup::OnLevelCompleted() {
  const int next = StoredKeys::NextLevel();
  const GameConfiguration& config = Config();
  eng::log::Info("next_level:{}, levelsCount: {}", next, config.levelsCount);
  StartFirstSeasonIfDue();
  // Copied because the popup closes before the scene is used; after Close only locals are touched.
  eng::Ref<BaseScene> scene = parentScene;
  if (config.levelsCount < next) {
    Close();
    co_await ToTheMap();
    co_return;
  }
  const bool toTheMap = NeedLoadLevelScene();
  Close();
  if (toTheMap) {
    co_await ToTheMap();
    co_return;
  }
  // Set before the popup opens, because StartLevelPopup reads the selected level once, in its
  // Start.
  if (ZiraziRoravManager* manager = Manager()) manager->SetLastSelectedLevel(next);
  const bool opened = co_await screens::OpenAndWait(scene.get(), screens::kLevelStartPopup);
  if (opened) co_return;
  // Without the level-start popup the next level's board starts at once.
  if (auto* game = dynamic_cast<GameScene*>(scene.get())) game->RestartGame().Forget();
}

// ---------------------------------------------------------------- template

void RegisterWinPopup() {
  using namespace economy_ui;
  eng::Engine::Get().templates().Register("Popups/WinPopup", [](eng::GameObject* parent) {
    meta_art::Register();
    const eng::Vec2 size{920, 1320};
    auto* p = PopupFrame<WinPopup>(parent, "WinPopup", size, TranslatedText::GetLevelCompleteText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    // The stars over their empty places, the middle one raised.
    for (int i = 0; i < 3; ++i) {
      const eng::Vec2 at{(i - 1) * 210.f, i == 1 ? 410.f : 385.f};
      ui::Image("StarSlot" + std::to_string(i), root, "UI/StarOff", {180, 180}, at)->raycastTarget = false;
      eng::Image* star = ui::Image("Star" + std::to_string(i), root, "UI/StarOn", {180, 180}, at);
      star->raycastTarget = false;
      p->stars.emplace_back(star->gameObject());
    }
    end_popups::AddLevelTitleAndGoals(p, root, 250);
    // The way to the next level chest.
    eng::GameObject* chestRow = ui::Element("RewardProgress", root, {700, 120}, {0, -60});
    p->rewardSlider = Bar(chestRow, "RewardSlider", {560, 44}, {-40, 0}, eng::Color::Rgb(255, 200, 60));
    ui::Image("Chest", chestRow, meta_art::kChest, {120, 120}, {290, 6})->raycastTarget = false;
    // The season-pass badge waits outside the popup until stars fly to it.
    // It comes in beside the level's title, clear of the stars.
    eng::GameObject* start = ui::Element("SeasonPassStart", root, {10, 10}, {size.x / 2 + 260, 225});
    eng::GameObject* target = ui::Element("SeasonPassTarget", root, {10, 10}, {size.x / 2 - 140, 225});
    p->seasonPassProgressButtonStartTarget = start->transform();
    p->seasonPassProgressButtonTarget = target->transform();
    // Begins at the same point as the start marker, x = 460 + 260 = 720, and slides 400 to the
    // left to the target at 320.
    eng::GameObject* badge = ui::Element("SeasonPassProgressButton", root, {220, 200}, {size.x / 2 + 260, 225});
    eng::Image* badgeIcon = ui::Image("Icon", badge, meta_art::kSeasonStar, {130, 130}, {0, 30});
    badgeIcon->raycastTarget = false;
    // All three entries are the one badge icon, so every arriving star makes the same picture
    // swell.
    p->seasonPassParticleSystem.assign(3, eng::Ref<eng::GameObject>(badgeIcon->gameObject()));
    p->seasonPassProgressSlider = Bar(badge, "Progress", {180, 40}, {0, -60}, eng::Color::Rgb(190, 120, 255));
    p->seasonPassCurrentProgress = ui::Text("ProgressText", badge, "", 34, {180, 40}, {0, -60}, eng::Color::White(), true);
    p->seasonPassCurrentProgress->outlineWidth = 2;
    p->seasonPassProgressButton = badge;
    badge->SetActive(false);

    AnimatedButton* nextButton = ui::Button("NextButton", root, TranslatedText::GetNextLevelText(), {620, 160}, {0, -300},
               Call<WinPopup>(p, &WinPopup::NextLevel), "UI/Button", kGreen);
    FitOnOneLine(nextButton->gameObject()->GetComponentInChildren<eng::Text>(), 560);
    AnimatedButton* menu = ui::Button("MenuButton", root, "", {170, 150}, {-200, -480}, Call<WinPopup>(p, &WinPopup::BackToMenu));
    ui::Image("Icon", menu->gameObject(), meta_art::kHome, {100, 100})->raycastTarget = false;
    AnimatedButton* replay = ui::Button("ReplayButton", root, "", {170, 150}, {200, -480},
                                        Call<EndGamePopup>(p, &EndGamePopup::OnReplayButtonPressed));
    ui::Image("Icon", replay->gameObject(), meta_art::kReplay, {100, 100})->raycastTarget = false;
    return root;
  });
}
