/*
 * Fills the competition's popups and the level-start panel from the record that CompetitionService
 * keeps, and runs the level map's competition step. A screen's button or Start hands an eng::Ref
 * to itself and its destroy token to a coroutine, which asks the service for news, looks the
 * screen up again after the wait and then fills it from the stored record. Places are 0-based
 * here, while the record's Place and PrizeOfPlace count from 1. The `_blocked` and `claiming_`
 * flags, set before a coroutine starts, keep a second press from starting the same work again. A
 * prize's grant and the end of its competition are tied together by passing MarkPrizeClaimed along
 * with the reward.
 */
#include "events/CompetitionScreens.h"

#include <algorithm>

#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "events/CompetitionService.h"
#include "events/CountdownText.h"
#include "events/EventScreens.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/Rewards.h"
#include "game/StoredKeys.h"
#include "game/UserProfile.h"

namespace {

using namespace event_screens;

constexpr const char* kCompetitionPopup = "Popups/CompetitionPopup";
constexpr const char* kStartCompetitionPopup = "Popups/StartCompetitionPopup";
constexpr const char* kWaitPopup = "Popups/WaitToStartCompetitionPopup";
constexpr double kNoInternetSeconds = 5;
constexpr int kRows = 5;

eng::DateTime UtcNow() { return eng::UtcCalendar(eng::Engine::Get().clock().UtcNow()); }

// The countdown to `end`, an end already passed reading 0:00.
std::string CountdownTo(eng::DateTime end) {
  eng::TimeSpan left = end - UtcNow();
  if (left < eng::TimeSpan::zero()) left = eng::TimeSpan::zero();
  return events::CountdownText(left);
}

// A picture index as sent; text that is no number is 0.
int IndexOf(const std::string& text) {
  try {
    size_t used = 0;
    const long v = std::stol(text, &used);
    // The whole text has to be a number: "12" gives 12, but "12a" stops after two of its three
    // characters and gives 0. A minus sign is accepted, so "-1" comes back as -1, which the row
    // fillers take as "no avatar".
    return used == text.size() ? static_cast<int>(v) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// An entry of a picture list; the last one for an index past its end (logged), none when empty.
std::string Pick(const std::vector<std::string>& list, int index, const char* what) {
  if (list.empty()) return {};
  // A negative index also ends at the last picture, so callers for whom a negative value has a
  // meaning must test for it first.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    eng::log::Warn("competitions: {} {} is outside the {} pictures", what, index, list.size());
    return list.back();
  }
  return list[static_cast<size_t>(index)];
}

// Takes a 0-based place, so 0 asks the service for the prize of place 1. A place without a prize
// gives an empty list, with which SetInfo hides all its icons.
std::vector<RewardItem> PrizeOfRank(int place) {
  if (std::optional<std::vector<RewardItem>> prize = CompetitionService::PrizeOfPlace(place + 1)) return *prize;
  return {};
}

void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// The 0-based places of the record's players in list order: score highest first, then place.
std::vector<int> PlacesOf(const CompetitionResponse& record) {
  // Indexes are sorted instead of players, so that the result can be turned back into list order.
  // Scores 3, 7, 5 sort to the indexes 1, 2, 0, and writing each rank at its player's index gives
  // the places 2, 0, 1.
  std::vector<size_t> order(record.Players.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Players equal in both score and place keep their list order, so each still gets a place of its
  // own.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const PlayerCompetitionData& pa = record.Players[a];
    const PlayerCompetitionData& pb = record.Players[b];
    if (pa.Score != pb.Score) return pa.Score > pb.Score;
    return pa.Place < pb.Place;
  });
  std::vector<int> places(order.size());
  for (size_t rank = 0; rank < order.size(); ++rank) places[order[rank]] = static_cast<int>(rank);
  return places;
}

// Shows the notice for 5 s, ended early by the token.
eng::Task<void> ShowNoInternet(eng::Ref<eng::GameObject> notice, eng::CancellationToken token) {
  if (!notice) co_return;
  notice->SetActive(true);
  co_await eng::WaitSecondsQuiet(kNoInternetSeconds, token);
  // The notice may have been destroyed with its screen during the wait, so the reference is tested
  // again before use.
  if (notice) notice->SetActive(false);
}

eng::Task<void> OpenCompetitionPopupOnHost() {
  Popup* popup = co_await OpenPopup(HostScene(), kCompetitionPopup);
  if (popup) co_await popup->ExecuteDialog();
}

}  // namespace

// ---------------------------------------------------------------- prize bubble

const char* CompetitionPopupRewardInfo::GetRewardSprite(DailyBonusType type) { return economy_ui::RewardSprite(type); }

// Item j of the prize goes to icon slot j. With three slots and two items the third slot is
// hidden; items beyond the last slot are not drawn. The bubble itself stays closed until Open,
// which does nothing before this has run.
void CompetitionPopupRewardInfo::SetInfo(const std::vector<RewardItem>& data) {
  for (size_t j = 0; j < rewards.size(); ++j) {
    const bool used = j < data.size();
    SetActive(rewards[j], used);
    if (used && j < rewardImage.size() && rewardImage[j]) rewardImage[j]->SetSprite(GetRewardSprite(data[j].type));
  }
  initialized = true;
  SetActive(container, false);
}

// Rows call this before each fill, so a row that has dropped out of the prize places cannot open
// the bubble of its earlier place.
void CompetitionPopupRewardInfo::ResetInfo() {
  initialized = false;
  SetActive(container, false);
}

void CompetitionPopupRewardInfo::Open() {
  if (!initialized || !container) return;
  // Opening an open bubble closes it, so one button serves for both.
  if (container->activeSelf()) {
    container->SetActive(false);
    return;
  }
  container->SetActive(true);
  // The end is kept in game time: a bubble opened at 10 gets the entry 15, and the first Update at
  // or after 15 closes it.
  timers_.push_back(eng::Engine::Get().time().time() + kShowSeconds);
}

void CompetitionPopupRewardInfo::Close() { SetActive(container, false); }

void CompetitionPopupRewardInfo::Update() {
  const double now = eng::Engine::Get().time().time();
  const auto before = timers_.size();
  std::erase_if(timers_, [now](double end) { return end <= now; });
  // Closes only in a frame in which a timer ran out, so in the other frames an open bubble is left
  // alone.
  if (timers_.size() != before) Close();
}

// ---------------------------------------------------------------- rows

void CompetitionMainScreenPlayerInfo::SetPlayerInfo(const std::string& avatar, const std::string& frameSprite,
                                                    const std::string& name, int progress, int maxProgress,
                                                    bool isCurrentPlayer, int place, int userProgressImageIndex) {
  if (image) image->SetSprite(avatar);
  if (frame) frame->SetSprite(frameSprite);
  const std::string shown = PlayerNameText(name);
  if (nameLabel) {
    // The first fill remembers the label's own size, 0 meaning not yet read. Later fills start
    // from it again; otherwise a short name would keep the reduced size of a longer one shown
    // before it.
    if (nameFontSize_ == 0) nameFontSize_ = nameLabel->fontSize();
    nameLabel->SetFontSize(nameFontSize_);
    nameLabel->SetText(shown);
    if (nameWidth > 0) economy_ui::FitOnOneLine(nameLabel.get(), nameWidth, 26);
  }
  if (secondNameLabel) secondNameLabel->SetText(shown);
  if (progressLabel) progressLabel->SetText(std::to_string(progress) + "/" + std::to_string(maxProgress));
  if (progressSlider) {
    progressSlider->SetMaxValue(static_cast<float>(maxProgress));
    progressSlider->SetValue(static_cast<float>(progress));
  }
  SetActive(playerInfoPanel, isCurrentPlayer);
  SetActive(enemyInfoPanel, !isCurrentPlayer);
  // A row is filled more than once, so what the winner branch below changes is first put back: the
  // winner panel hidden, the place picture visible.
  SetActive(winnerInfo, false);
  if (rewardImage) rewardImage->gameObject()->SetActive(true);
  const bool atGoal = progress == maxProgress;
  if (hasRewardButton && rewardButton) {
    // `place` is 0-based, so this is one of the first three. Only the own player's row, with its
    // progress at the maximum, offers the claim button.
    const bool show = place < 3 && isCurrentPlayer && atGoal;
    rewardButton->SetActive(show);
    if (show && rewardImageButtonIcon) rewardImageButtonIcon->SetSprite(Pick(rewardButtonIconSprites, place, "prize icon"));
  }
  if (rewardImage) rewardImage->SetSprite(Pick(rewardSprites, place, "place picture"));
  if (progressSlider) progressSlider->gameObject()->SetActive(!(isCurrentPlayer && atGoal));
  if (userProgressImage) {
    userProgressImage->SetSprite(Pick(userProgressImageSprites, userProgressImageIndex, "progress picture"));
    // The runner rides along the bar to the player's progress.
    const float share = maxProgress > 0 ? std::clamp(static_cast<float>(progress) / maxProgress, 0.f, 1.f) : 0.f;
    eng::RectTransform* rt = eng::RectTransform::Of(userProgressImage->gameObject());
    // Only x moves; y stays as laid out. With a track start of 10, a width of 200 and progress 3
    // of 12 the share is 0.25 and x becomes 60. The clamp keeps the picture within the track, and
    // a maximum of 0 gives share 0 instead of a division by zero.
    rt->SetAnchoredPosition({progressTrackStart + share * progressTrackWidth, rt->anchoredPosition().y});
  }
  if (rewardInfo) rewardInfo->ResetInfo();
  if (place <= 2) {
    if (atGoal) {
      if (progressSlider) progressSlider->gameObject()->SetActive(false);
      // Another player who reached the goal on a prize place gets the winner panel, with prize
      // icon and place badge, instead of the place picture. The own player keeps the place picture
      // and has the claim button.
      if (!isCurrentPlayer) {
        if (rewardImage) rewardImage->gameObject()->SetActive(false);
        SetActive(winnerInfo, true);
        if (winnerRewardImage) winnerRewardImage->SetSprite(Pick(rewardButtonIconSprites, place, "prize icon"));
        if (winnerPlaceImage) winnerPlaceImage->SetSprite(Pick(placesImageSprites, place, "place badge"));
      }
    }
    // The bubble is filled for the first three places whether or not the goal is reached, so the
    // prize can be looked at while the competition is still going on.
    if (rewardInfo) rewardInfo->SetInfo(PrizeOfRank(place));
  }
}

// Undoes HideInfo. ShowStandings calls it before SetPlayerInfo, so that what the fill hides
// afterwards stays hidden.
void CompetitionMainScreenPlayerInfo::ShowInfo() {
  for (const auto& go : infoPanels) SetActive(go, true);
}

// With no player to rank, `place` is the row's own index here: rows 0 to 2 show the prizes still
// open.
void CompetitionMainScreenPlayerInfo::HideInfo(int place) {
  if (rewardInfo) rewardInfo->ResetInfo();
  // An empty row shows the prize of a prize place, and nothing below them.
  if (rewardImage) {
    rewardImage->gameObject()->SetActive(place <= 2);
    if (place <= 2) rewardImage->SetSprite(Pick(rewardSprites, place, "place picture"));
  }
  SetActive(winnerInfo, false);
  if (place <= 2 && rewardInfo) rewardInfo->SetInfo(PrizeOfRank(place));
  for (const auto& go : infoPanels) SetActive(go, false);
  if (hasRewardButton) SetActive(rewardButton, false);
}

void CompetitionPlayerInfo::SetPlayerInfo(const std::string& avatar, const std::string& frame,
                                          const std::string& background, const std::string& name, int progress,
                                          int maxProgress, const std::string& positionBadge) {
  if (image) image->SetSprite(avatar);
  if (frameImage) frameImage->SetSprite(frame);
  if (backgroundImage) backgroundImage->SetSprite(background);
  if (nameLabel) nameLabel->SetText(PlayerNameText(name));
  if (progressLabel) progressLabel->SetText(std::to_string(progress) + "/" + std::to_string(maxProgress));
  if (positionBadgeImage) positionBadgeImage->SetSprite(positionBadge);
}

// ---------------------------------------------------------------- the standings popup

eng::Task<void> RefreshCompetitionPopup(eng::Ref<CompetitionPopup> popup, eng::CancellationToken token) {
  Popup* opened = co_await ShowNetLoadingPanel();
  // Held by reference because the loading panel can be destroyed while the request is under way.
  eng::Ref<Popup> panel(opened);
  try {
    if (popup) {
      const bool fetched = co_await CompetitionService::RefreshCompetitionProgress(token);
      // A failed fetch does not stop the refresh; ShowStandings reads the stored record either
      // way.
      if (!fetched) eng::log::Info("competitions: no standings came back; the stored ones are shown");
    }
    if (CompetitionPopup* p = popup.get()) p->ShowStandings();
  } catch (const std::exception& e) {
    eng::log::Error("competitions: the standings could not be shown: {}", e.what());
  }
  // Runs after success and after a caught exception alike, so the loading panel closes and the
  // content hidden by Start comes back even when the rows could not be filled.
  ClosePopup(panel);
  if (CompetitionPopup* p = popup.get()) {
    SetActive(p->content, true);
    p->refreshed_ = true;
  }
}

void CompetitionPopup::Start() {
  // Hidden until the refresh has ended, so the player does not see rows that are not filled yet.
  SetActive(content, false);
  RefreshCompetitionPopup(eng::Ref<CompetitionPopup>(this), DestroyToken()).Forget();
}

void CompetitionPopup::ShowStandings() {
  const CompetitionResponse record = CompetitionService::GetCompetitionProgress();
  const std::vector<int> places = PlacesOf(record);
  const std::string own = CompetitionService::PlayerId();
  const int max = CompetitionService::GetMaxProgress();
  // Row i shows player i of the record; the rows are not reordered by score. The computed place
  // only chooses the row's pictures, prize and claim button.
  for (size_t i = 0; i < playerInfos.size(); ++i) {
    CompetitionMainScreenPlayerInfo* row = playerInfos[i].get();
    if (!row) continue;
    if (i >= record.Players.size()) {
      row->HideInfo(static_cast<int>(i));
      continue;
    }
    row->ShowInfo();
    const PlayerCompetitionData& p = record.Players[i];
    const int avatarIndex = IndexOf(p.Avatar);
    const int frameIndex = std::max(0, IndexOf(p.Frame));
    // A negative avatar index replaces both picture and frame with the no-avatar icon. A negative
    // frame index alone was already raised to 0 above.
    const std::string avatar = avatarIndex < 0 ? noAvatarIcon : Pick(avatars, avatarIndex, "avatar");
    const std::string frame = avatarIndex < 0 ? noAvatarIcon : Pick(frames, frameIndex, "frame");
    row->SetPlayerInfo(avatar, frame, p.Name, p.Score, max, !own.empty() && p.Id == own, places[i],
                       p.ProgressAvatar.value_or(0));
  }
  if (CompetitionService::IsPlayerWinCompetition()) {
    SetActive(failedPanel, false);
    SetActive(rewardPanel, true);
    // Stays -1 when the own player is not in the record or no id is known; no index equals -1, so
    // all the prize texts are then hidden.
    int ownPlace = -1;
    for (size_t i = 0; i < record.Players.size(); ++i)
      if (!own.empty() && record.Players[i].Id == own) ownPlace = places[i];
    for (size_t i = 0; i < rewardsTexts.size(); ++i) SetActive(rewardsTexts[i], static_cast<int>(i) == ownPlace);
  } else if (CompetitionService::IsPlayerLooseCompetition()) {
    SetActive(failedPanel, true);
    SetActive(rewardPanel, false);
    // A loss is cleared and saved as soon as it is shown. The rows were filled before this, so
    // they go on showing the final standings.
    CompetitionService::ResetProgress();
    StoredKeys::Save();
  }
}

std::string CompetitionPopup::LeftTimeText() {
  if (!CompetitionService::IsCompetitionRunning()) return "00:00";
  if (CompetitionService::IsPlayerWinCompetition() || CompetitionService::IsPlayerLooseCompetition())
    return TranslatedText::GetFinishedText();
  return CountdownTo(CompetitionService::GetCompetitionEndDate());
}

void CompetitionPopup::Update() {
  const std::string text = LeftTimeText();
  if (leftTimeLabel) leftTimeLabel->SetText(text);
  // The caption belongs to a countdown, so it goes once the label shows the finished text. "00:00"
  // keeps it.
  if (leftTimeCaption) leftTimeCaption->SetActive(text != TranslatedText::GetFinishedText());
}

namespace {

// The stop, the win and the reset written in the save of the prize's grant.
void MarkPrizeClaimed() {
  // Both claim paths hand this over as `mark` instead of calling it themselves, so that the
  // competition is not ended apart from the grant.
  CompetitionService::StopCompetition(false);
  CompetitionService::IncreaseWinCount();
  CompetitionService::ResetProgress();
}

eng::Task<void> CloseAfterPrize(eng::Ref<CompetitionPopup> popup, std::vector<RewardItem> prize) {
  co_await CompetitionPopup::ClaimRewards(std::move(prize), MarkPrizeClaimed);
  // The base class's Close is named on purpose: the popup's own Close returns at once while
  // `claiming_` is set, and the popup would stay open.
  if (CompetitionPopup* p = popup.get()) p->Popup::Close();
}

}  // namespace

void CompetitionPopup::ClaimReward(int playerIndex) {
  if (claiming_ || isClosing()) return;
  const CompetitionResponse record = CompetitionService::GetCompetitionProgress();
  // The index is that of the row, which is also the player's index in the record because
  // ShowStandings fills them side by side. The record is read afresh and may have become shorter,
  // hence the range check.
  if (playerIndex < 0 || playerIndex >= static_cast<int>(record.Players.size())) {
    eng::log::Warn("competitions: no player in row {} to claim for", playerIndex);
    return;
  }
  std::optional<std::vector<RewardItem>> prize =
      CompetitionService::PrizeOfPlace(record.Players[static_cast<size_t>(playerIndex)].Place);
  // Leaves before `claiming_` is set, so the popup can still be closed normally when the place has
  // no prize.
  if (!prize) return;
  claiming_ = true;
  eng::log::Info("competitions: prize of place {} claimed", record.Players[static_cast<size_t>(playerIndex)].Place);
  // ClaimRewards is static and owns the prize list, so it can go on after the popup closes on the
  // next line.
  ClaimRewards(std::move(*prize), MarkPrizeClaimed).Forget();
  Popup::Close();
}

void CompetitionPopup::Close() {
  if (claiming_ || isClosing()) return;
  // Set before anything else, so that neither a second close nor a claim can hand out the prize
  // again while the reward popup is up.
  claiming_ = true;
  std::optional<PlayerCompetitionData> own =
      CompetitionService::IsPlayerWinCompetition() ? CompetitionService::OwnPlayer() : std::nullopt;
  std::optional<std::vector<RewardItem>> prize = own ? CompetitionService::PrizeOfPlace(own->Place) : std::nullopt;
  if (!prize) {
    Popup::Close();
    return;
  }
  eng::log::Info("competitions: prize of place {} handed out on closing", own->Place);
  // Unlike ClaimReward, this keeps the popup open until the reward, and the cooldown popup if one
  // follows, has been dealt with.
  CloseAfterPrize(eng::Ref<CompetitionPopup>(this), std::move(*prize)).Forget();
}

eng::Task<void> CompetitionPopup::ClaimRewards(std::vector<RewardItem> rewards, std::function<void()> mark) {
  eng::Ref<BaseScene> host(HostScene());
  co_await ShowRewardPopup(host.get(), ToRewardPopupItems(rewards), std::move(mark));
  if (!CompetitionService::IsEnoughTimeToStartAgain()) co_return;
  // The scene can be gone by the time the reward popup has finished; the cooldown popup then opens
  // on the current host scene.
  if (!host) host = eng::Ref<BaseScene>(HostScene());
  Popup* wait = co_await OpenPopup(host.get(), kWaitPopup);
  if (wait) co_await wait->ExecuteDialog();
}

void CompetitionPopup::ShowHelpScreen() {
  eng::Ref<BaseScene> scene = parentScene;
  // The scene is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, while captures would die with this temporary lambda at the end of the statement.
  [](eng::Ref<BaseScene> s) -> eng::Task<void> {
    Popup* help = co_await OpenPopup(s.get(), kStartCompetitionPopup);
    if (help) co_await help->ExecuteDialog();
  }(scene).Forget();
}

// ---------------------------------------------------------------- invitation

std::string StartCompetitionPopup::LeftTimeText() {
  if (!CompetitionService::IsCompetitionRunning()) return "00:00";
  return CountdownTo(CompetitionService::GetCompetitionEndDate());
}

void StartCompetitionPopup::Start() {
  const bool joined = CompetitionService::IsCompetitionStarted();
  SetActive(playButton, joined);
  SetActive(startButton, !joined);
}

void StartCompetitionPopup::Update() {
  if (leftTimeLabel) leftTimeLabel->SetText(LeftTimeText());
}

namespace {

eng::Task<void> JoinFromInvitation(eng::Ref<StartCompetitionPopup> popup, eng::CancellationToken token) {
  Popup* opened = co_await ShowNetLoadingPanel();
  eng::Ref<Popup> panel(opened);
  bool joined = false;
  try {
    joined = co_await CompetitionService::JoinCompetition(std::to_string(UserProfileManager::UserProfileAvatar()),
                                                          std::to_string(UserProfileManager::UserProfileFrame()),
                                                          UserProfileManager::UserProfileName(), token);
    if (joined) {
      // The invitation and the loading panel stay, and `_blocked` with them, until the standings
      // dialog is done; only then are both closed.
      co_await OpenCompetitionPopupOnHost();
      ClosePopup(eng::Ref<Popup>(popup.get()));
      ClosePopup(panel);
      if (popup) popup->_blocked = false;
      co_return;
    }
  } catch (const eng::OperationCanceledException&) {
    co_return;  // the screen went away
  } catch (const std::exception& e) {
    eng::log::Error("competitions: joining failed: {}", e.what());
  }
  // Reached when the join was refused or threw. The popup is tested afterwards, so the loading
  // panel closes even if the invitation has gone.
  ClosePopup(panel);
  if (!popup) co_return;
  // Released before the notice is shown, so the player can try again without waiting for it to
  // end.
  popup->_blocked = false;
  co_await ShowNoInternet(popup->noInternetPanel, token);
}

}  // namespace

void StartCompetitionPopup::StartCompetition() {
  if (_blocked) return;
  _blocked = true;
  JoinFromInvitation(eng::Ref<StartCompetitionPopup>(this), DestroyToken()).Forget();
}

// ---------------------------------------------------------------- cooldown

std::string WaitToStartCompetitionPopup::LeftTimeText() {
  if (!CompetitionService::IsCompetitionRunning()) return "00:00";
  // Counts to the end of the cooldown, not to the end of the competition as the invitation does.
  return CountdownTo(CompetitionService::GetCooldownEndDate());
}

void WaitToStartCompetitionPopup::Update() {
  if (leftTimeLabel) leftTimeLabel->SetText(LeftTimeText());
}

// ---------------------------------------------------------------- level-start panel

void StartLevelCompetitionPanel::Start() {
  // There are three outcomes: a joined player gets the rows, one who may still join gets the join
  // panel, and in every other case the whole component is hidden at the end.
  if (CompetitionService::IsCompetitionAvailable() && CompetitionService::IsCompetitionRunning()) {
    const bool started = CompetitionService::IsCompetitionStarted();
    SetActive(competitionProgressPanel, started);
    if (started) {
      SetActive(competitionStartPanel, false);
      SetCompetitionProgress();
      return;
    }
    const bool canStart = CompetitionService::CanStartCompetition();
    SetActive(competitionStartPanel, canStart);
    if (canStart) return;
  }
  gameObject()->SetActive(false);
}

void StartLevelCompetitionPanel::FillRows() {
  const CompetitionResponse record = CompetitionService::GetCompetitionProgress();
  std::vector<PlayerCompetitionData> ranking = record.Players;
  // Sorted in a copy, because the rows keep the record's order and only their badges follow the
  // score. Scores 3, 7, 5 give the rows the badge indexes 2, 0, 1. Equal scores rank in record
  // order.
  std::stable_sort(ranking.begin(), ranking.end(),
                   [](const PlayerCompetitionData& a, const PlayerCompetitionData& b) { return a.Score > b.Score; });
  const std::string own = CompetitionService::PlayerId();
  const int max = CompetitionService::GetMaxProgress();
  for (size_t i = 0; i < competitionPlayersInfo.size(); ++i) {
    CompetitionPlayerInfo* row = competitionPlayersInfo[i].get();
    if (!row) continue;
    if (i >= record.Players.size()) {
      row->gameObject()->SetActive(false);
      continue;
    }
    row->gameObject()->SetActive(true);
    const PlayerCompetitionData& p = record.Players[i];
    const int a = IndexOf(p.Avatar);
    const int f = std::max(0, IndexOf(p.Frame));
    const std::string avatar = a < 0 ? noAvatarIcon : Pick(avatars, a, "avatar");
    const std::string frame = a < 0 ? noAvatarIcon : Pick(frames, f, "frame");
    // The search finds a match because `ranking` holds the same players; rows with the same id
    // would both get the badge of the first one found.
    int rank = 0;
    while (rank < static_cast<int>(ranking.size()) && ranking[static_cast<size_t>(rank)].Id != p.Id) ++rank;
    row->SetPlayerInfo(avatar, frame, !own.empty() && p.Id == own ? playerBackground : enemiesBackground, p.Name,
                       p.Score, max, Pick(positionBadges, rank, "rank badge"));
  }
}

namespace {

eng::Task<void> RefreshPanel(eng::Ref<StartLevelCompetitionPanel> panel, eng::CancellationToken token) {
  bool fetched = false;
  try {
    std::optional<CompetitionResponse> record =
        co_await CompetitionService::GetCompetitionProgress(CompetitionService::AccessToken(), token);
    // Stored before FillRows runs, since that reads the service's record and not this one.
    if (record) CompetitionService::UpdateCompetitionProgress(*record);
    fetched = record.has_value();
  } catch (const std::exception& e) {
    eng::log::Warn("competitions: the standings request failed: {}", e.what());
  }
  if (StartLevelCompetitionPanel* p = panel.get()) {
    // Remembered for OpenFromPanel. The rows are filled after a failure too, from the record
    // stored earlier.
    p->noInternet = !fetched;
    p->FillRows();
  }
}

eng::Task<void> OpenFromPanel(eng::Ref<StartLevelCompetitionPanel> panel, eng::CancellationToken token) {
  if (!panel) co_return;
  // Goes by the result of the last refresh and makes no request of its own: after a failed one the
  // notice is shown instead of the standings.
  if (panel->noInternet) {
    co_await ShowNoInternet(panel->noInternetPanel, token);
    co_return;
  }
  co_await OpenCompetitionPopupOnHost();
}

eng::Task<void> JoinFromPanel(eng::Ref<StartLevelCompetitionPanel> panel, eng::CancellationToken token) {
  Popup* opened = co_await ShowNetLoadingPanel();
  eng::Ref<Popup> loading(opened);
  try {
    const bool joined = co_await CompetitionService::JoinCompetition(
        std::to_string(UserProfileManager::UserProfileAvatar()), std::to_string(UserProfileManager::UserProfileFrame()),
        UserProfileManager::UserProfileName(), token);
    // A join that succeeds after the panel has gone falls through to the common end, which still
    // closes the loading panel.
    if (joined && panel) {
      SetActive(panel->competitionStartPanel, false);
      SetActive(panel->competitionProgressPanel, true);
      // Must finish before OpenFromPanel, which chooses between standings and notice by the
      // `noInternet` flag set here.
      co_await RefreshPanel(panel, token);
      co_await OpenFromPanel(panel, token);
      ClosePopup(loading);
      if (panel) panel->_blocked = false;
      co_return;
    }
  } catch (const eng::OperationCanceledException&) {
    co_return;  // the screen went away
  } catch (const std::exception& e) {
    eng::log::Error("competitions: joining failed: {}", e.what());
  }
  ClosePopup(loading);
  if (!panel) co_return;
  panel->_blocked = false;
  co_await ShowNoInternet(panel->noInternetPanel, token);
}

}  // namespace

void StartLevelCompetitionPanel::SetCompetitionProgress() {
  RefreshPanel(eng::Ref<StartLevelCompetitionPanel>(this), DestroyToken()).Forget();
}

void StartLevelCompetitionPanel::StartCompetition() {
  if (_blocked) return;
  _blocked = true;
  JoinFromPanel(eng::Ref<StartLevelCompetitionPanel>(this), DestroyToken()).Forget();
}

void StartLevelCompetitionPanel::OpenCompetitionPopup() {
  OpenFromPanel(eng::Ref<StartLevelCompetitionPanel>(this), DestroyToken()).Forget();
}

void NetLoaderPanel::Update() {
  // Scaled by the frame time, so the speed does not depend on the frame rate: half a second turns
  // it by 120.
  if (loader) loader->transform()->SetLocalRotation(loader->transform()->localRotation() - 240 * eng::Engine::Get().time().deltaTime());
}

// ---------------------------------------------------------------- the map's step

eng::Task<void> CheckCompetition(eng::CancellationToken token) {
  if (CompetitionService::IsCompetitionAvailable() && CompetitionService::IsCompetitionRunning() &&
      CompetitionService::CanStartCompetition() && !CompetitionService::PopupShown()) {
    Popup* invitation = co_await OpenPopup(MapScene(), kStartCompetitionPopup);
    if (invitation) co_await invitation->ExecuteDialog();
    // Recorded and saved after the dialog, so that later runs of this step skip the invitation
    // while the flag is set.
    CompetitionService::SetPopupShown(true);
    StoredKeys::Save();
  }
  if (token.IsCancellationRequested()) co_return;
  // Asked only now because the player may have joined in the invitation just shown.
  if (CompetitionService::IsCompetitionStarted()) {
    // Brings in the latest scores before the win and loss tests below, which decide whether the
    // standings open by themselves.
    co_await CompetitionService::RefreshCompetitionProgress(token);
    if (token.IsCancellationRequested()) co_return;
    if (CompetitionService::IsPlayerLooseCompetition() || CompetitionService::IsPlayerWinCompetition()) {
      Popup* standings = co_await OpenPopup(MapScene(), kCompetitionPopup);
      if (standings) co_await standings->ExecuteDialog();
      CompetitionService::StopCompetition(false);
      StoredKeys::Save();
    }
  }
  // Tidies up on each run that was not cancelled: a competition no longer running is stopped with
  // false, a joined one that is outdated with true. The save below covers both.
  if (!CompetitionService::IsCompetitionRunning()) {
    CompetitionService::StopCompetition(false);
  } else if (CompetitionService::IsCompetitionOutdated() && CompetitionService::IsCompetitionStarted()) {
    eng::log::Info("Competition stopped, because it's outdated");
    CompetitionService::StopCompetition(true);
  }
  StoredKeys::Save();
}
