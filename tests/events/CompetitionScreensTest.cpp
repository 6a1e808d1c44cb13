// The competition's screens on a headless game: the standings popup's rows from the stored record,
// its claim and close, the time labels, the prize bubble, the invitation and the level-start panel
// joining on the real server on loopback, and the no-internet notice when no answer comes.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EventsFixture.h"
#include "engine/net/FaultServer.h"
#include "engine/storage/Settings.h"
#include "events/CompetitionScreens.h"
#include "events/CompetitionService.h"
#include "game/MetaArt.h"
#include "game/Screens.h"
#include "game/UserProfile.h"
#include "server/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using test::EventsFixture;
using testing_support::FaultServer;
using testing_support::LoopbackServer;
using testing_support::RawListener;

// Built before the engine and stopped after it, so the client's open connections close first.
struct CompetitionScreenServers {
  // Comes first because the scripted server below is built from this one's certificate and key
  // files.
  LoopbackServer server{testing_support::EveryDayRules()};
  FaultServer scripted{server.certFile(), server.dir().File("server-key.pem"),
                       {"/start_competition", "/update_competition_progress", "/get_competition_progress"}};
};

// Runs the competition's screens frame by frame. Store puts a record in place as if the player had
// joined, while the join tests let the real server produce one. A test picks its server with
// Connect or NoServer, opens a popup or builds the panel, and runs frames until the request behind
// it has ended. The servers are the first base so that they outlive the engine.
class CompetitionScreens : public CompetitionScreenServers, public EventsFixture {
 protected:
  CompetitionScreens() {
    testing_support::BlockSigpipe();
    StoredKeys::SetNextLevel(10);
    StartEvents([](GameConfiguration& c) {
      // The flags begin with Sunday, so Monday and Thursday are off. With the 12:00 start, a
      // window opens on Tuesday at noon and ends on Thursday at noon.
      c.competitionDaysEnabling = {true, false, true, true, false, true, true};
      c.competitionStartTime = "12:00";
      c.competitionMaxProgress = 3;
      // Minutes: a competition stopped just now shows "1:00" on the cooldown label.
      c.competitionCooldown = 60;
      c.competitionStartLevel = 10;
      c.levelsCount = 24;
      // One list per prize place: 500 coins for the first, two bombs for the second and two
      // different rewards for the third. The fourth and fifth rows have no prize.
      c.competitionRewards = {{{DailyBonusType::Coins5, 500}}, {{DailyBonusType::Bomb, 2}},
                              {{DailyBonusType::Coins3, 150}, {DailyBonusType::Cross, 1}}};
    });
    // A fixed date keeps the days and hours on the labels independent of the day the tests run.
    SetUtc(7, 13);  // Tuesday 7 January 2025, a window runs until Thursday 12:00
    id = CompetitionService::PlayerId();
    Connect(server.Url(""));
  }
  void Connect(const std::string& url, std::chrono::milliseconds total = 3s) {
    CompetitionConnection::Settings s;
    s.serverUrl = url;
    s.trustedCertificates = server.certFile();
    s.connectTimeout = 1s;
    s.totalTimeout = total;
    CompetitionConnection::Get().Configure(s);
  }
  // Connections to a closed port are refused, and the shorter total keeps a failing request from
  // holding up the test.
  void NoServer() { Connect("https://127.0.0.1:" + std::to_string(RawListener::ClosedPort()), 1s); }
  void SetUtc(int day, int h, int mi = 0) {
    clock->SetUtc(eng::FromUtcCalendar(*eng::DateTime::FromParts(2025, 1, day, h, mi, 0)));
  }
  // Frames as the game loop runs them, with real time passing for the requests in flight.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine.Frame();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  template <class T>
  T* Open(const std::string& name) {
    eng::Task<T*> t = scene->OpenPopupAsync<T>(name, true);
    EXPECT_TRUE(RunUntil([&] { return t.IsCompleted(); }));
    engine.RunFrames(20);  // its opening animation
    return t.GetResult();
  }
  // The standings popup once its refresh has ended.
  CompetitionPopup* OpenStandings() {
    // An open popup is not yet a settled one, because its refresh still runs. Checking the rows
    // before refreshed() holds would race with the request.
    auto* p = Open<CompetitionPopup>("Popups/CompetitionPopup");
    EXPECT_TRUE(p && RunUntil([&] { return p->refreshed(); }));
    engine.RunFrames(20);  // the loading panel's shade fades out
    return p;
  }
  static PlayerCompetitionData Player(std::string pid, int score, int place, std::string avatar = "0",
                                      std::string frame = "0") {
    PlayerCompetitionData p;
    p.Id = pid;
    // The fixed prefix is part of the name the rows receive, so it counts towards the length when
    // a long name is cut.
    p.Name = "Name of " + pid;
    p.Score = score;
    p.Place = place;
    p.Avatar = std::move(avatar);
    p.Frame = std::move(frame);
    return p;
  }
  void Store(std::vector<PlayerCompetitionData> players) {
    CompetitionResponse r;
    r.PlayersCount = static_cast<int>(players.size());
    r.Players = std::move(players);
    // Storing the record also makes it the fresh cache. Tests that need a request to go out move
    // the clock past a minute first.
    CompetitionService::UpdateCompetitionProgress(r);
    // A stored record alone does not mark the player as taking part; this flag does.
    StoredKeys::CompetitionStarted.Set(1);
  }
  static bool Active(eng::GameObject* root, const std::string& name) {
    eng::GameObject* go = test::FindNamed(root, name);
    return go && go->activeInHierarchy();
  }
  // Tells a missing image or sprite apart from a wrong one by returning a text that no picture
  // has, so the comparison fails without reading through null.
  static std::string SpriteOf(const eng::Ref<eng::Image>& image) {
    return image && image->sprite() ? image->sprite()->name() : "<none>";
  }
  int ServerRequests(const std::string& path) {
    int n = 0;
    for (const std::string& line : server.LogLines()) n += line.find(path) != std::string::npos;
    return n;
  }
  int Coins() { return StoredKeys::Coins(); }

  std::string id;
};

TEST_F(CompetitionScreens, RowsShowTheStoredRecordWithPlacesByScoreThenServerPlaceAndThePictureFallbacks) {
  NoServer();  // the fetch fails: the stored record is shown, no notice
  Store({Player("rival", 3, 2, "1", "2"), Player(id, 3, 1, "-1", "3"), Player("slow", 1, 3, "abc", "-4")});
  CompetitionPopup* p = OpenStandings();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Shown<NetLoaderPanel>(), nullptr) << "the loading panel closed";
  EXPECT_TRUE(p->content->activeSelf());
  // Rows follow the order of the stored players, not the ranking: the own player is stored second
  // and so sits in row 1 although ranked first.
  auto row = [&](int i) { return p->playerInfos[static_cast<size_t>(i)].get(); };

  // The own player, first by the lower server place at an equal score: claim button, no bar.
  EXPECT_TRUE(row(1)->playerInfoPanel->activeSelf());
  EXPECT_FALSE(row(1)->enemyInfoPanel->activeSelf());
  EXPECT_TRUE(row(1)->rewardButton->activeSelf());
  EXPECT_FALSE(row(1)->progressSlider->gameObject()->activeSelf());
  // An avatar of -1 shows the "no avatar" picture and overrides the frame as well, even though
  // frame 3 was given. Only -1 is treated this way here: other unusable text falls back to number
  // 0.
  EXPECT_EQ(SpriteOf(row(1)->image), "Meta/NoAvatar");
  EXPECT_EQ(SpriteOf(row(1)->frame), "Meta/NoAvatar");
  EXPECT_EQ(SpriteOf(row(1)->rewardImage), "Events/Place1");
  // The rival at the goal on the second place: the winner's badge instead of the place picture.
  EXPECT_TRUE(row(0)->winnerInfo->activeSelf());
  EXPECT_FALSE(row(0)->rewardImage->gameObject()->activeSelf());
  EXPECT_EQ(SpriteOf(row(0)->winnerPlaceImage), "Events/Place2");
  EXPECT_EQ(SpriteOf(row(0)->image), meta_art::AvatarSprite(1));
  EXPECT_EQ(SpriteOf(row(0)->frame), meta_art::FrameSprite(2));
  EXPECT_FALSE(row(0)->rewardButton->activeSelf());
  // Avatar text that is no number: avatar 0; a negative frame: frame 0.
  EXPECT_EQ(SpriteOf(row(2)->image), meta_art::AvatarSprite(0));
  EXPECT_EQ(SpriteOf(row(2)->frame), meta_art::FrameSprite(0));
  EXPECT_EQ(row(2)->progressLabel->text(), "1/3");
  EXPECT_EQ(row(2)->nameLabel->text(), "Name of slow");
  EXPECT_TRUE(row(2)->progressSlider->gameObject()->activeSelf());
  EXPECT_TRUE(row(2)->rewardInfo->initialized) << "the third place carries its prize";
  // Rows without a player.
  for (int i : {3, 4}) {
    EXPECT_FALSE(row(i)->infoPanels[2]->activeSelf());
    EXPECT_FALSE(row(i)->rewardButton->activeSelf());
    EXPECT_FALSE(row(i)->rewardInfo->initialized);
  }
  // Won: the panel with the own place's text only.
  EXPECT_TRUE(p->rewardPanel->activeSelf());
  EXPECT_FALSE(p->failedPanel->activeSelf());
  // The texts are indexed by place minus one, so the first place shows entry 0.
  EXPECT_TRUE(p->rewardsTexts[0]->activeSelf());
  EXPECT_FALSE(p->rewardsTexts[1]->activeSelf());
  // The window is open until Thursday, yet the label no longer counts down once the player has
  // won.
  EXPECT_EQ(p->leftTimeLabel->text(), "finished");
  Screenshot("competition-won.png");
}

TEST_F(CompetitionScreens, AnEmptyRowOnAPrizePlaceKeepsItsPrizeAndNamesFromTheServerArePlainAndShort) {
  NoServer();
  Store({Player(id, 1, 1), Player("<color=red>Mallory the very long named</color>", 0, 2)});
  CompetitionPopup* p = OpenStandings();
  ASSERT_NE(p, nullptr);
  CompetitionMainScreenPlayerInfo* rival = p->playerInfos[1].get();
  // Names are cut to 20 characters: "Name of " takes 8, the tag 11, and one letter of the name is
  // left.
  EXPECT_EQ(rival->nameLabel->text(), "Name of <color=red>M");
  // With rich text off, a tag sent as part of a name is displayed as text and cannot style the
  // label.
  EXPECT_FALSE(rival->nameLabel->richText);
  // Two players are stored, so the third row is empty, but it still stands for a prize place and
  // shows what can be won there.
  EXPECT_TRUE(p->playerInfos[2]->rewardInfo->initialized);
  EXPECT_FALSE(p->rewardPanel->activeSelf());
  // The own score of 1 is below the goal of 3 and nobody else has reached it, so the competition
  // is neither won nor lost.
  EXPECT_FALSE(p->failedPanel->activeSelf());
  EXPECT_EQ(p->leftTimeLabel->text(), "1 day") << "Thursday 12:00 is 1 day 23 hours away";
  Screenshot("competition-running.png");
}

TEST_F(CompetitionScreens, ABadStandingsAnswerKeepsTheStoredRecordOnScreenAndClosesTheLoadingPanel) {
  Store({Player(id, 2, 1), Player("rival", 1, 2)});
  Advance(61);  // past the answer's cache
  Connect(scripted.Url(""), 1s);
  // One answer succeeds but is not JSON, the other is an error status. The first failure does not
  // renew the cache, so the second pass sends a request as well.
  for (const FaultServer::Reply& answer : {FaultServer::Reply{200, "<html>maintenance</html>"},
                                           FaultServer::Reply{500, R"({"error":"boom"})"}}) {
    scripted.Script("/get_competition_progress", answer);
    CompetitionPopup* p = OpenStandings();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Shown<NetLoaderPanel>(), nullptr);
    EXPECT_TRUE(p->content->activeSelf());
    EXPECT_EQ(p->playerInfos[0]->progressLabel->text(), "2/3");
    EXPECT_TRUE(p->playerInfos[0]->playerInfoPanel->activeSelf());
    EXPECT_FALSE(p->playerInfos[2]->infoPanels[2]->activeSelf());
    EXPECT_EQ(CompetitionService::OwnPlayer()->Score, 2) << "the stored record stays";
    // Each pass closes its popup and lets the closing animation run, so that the next pass opens
    // and checks a new one.
    p->Close();
    engine.RunFrames(40);
  }
}

TEST_F(CompetitionScreens, ALossShowsItsPanelAndForgetsTheRecord) {
  NoServer();
  // Three rivals have reached the goal of 3 and take all three prize places. The own score of 2
  // can no longer win, which makes this a loss while the window is still open.
  Store({Player("a", 3, 1), Player("b", 3, 2), Player("c", 3, 3), Player(id, 2, 4)});
  CompetitionPopup* p = OpenStandings();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->failedPanel->activeSelf());
  EXPECT_FALSE(p->rewardPanel->activeSelf());
  // The record is dropped as soon as the loss is shown, not when the popup closes. The rows must
  // therefore keep their own values.
  EXPECT_FALSE(StoredKeys::CompetitionProgress.Has());
  EXPECT_EQ(p->playerInfos[3]->progressLabel->text(), "2/3") << "the rows stay as they were shown";
  Screenshot("competition-lost.png");
  p->Close();
  engine.RunFrames(40);
  EXPECT_EQ(Shown<CompetitionPopup>(), nullptr);
}

TEST_F(CompetitionScreens, TheClaimButtonPaysThePrizeOfTheServersPlaceOnceThenTheCooldownCountsDown) {
  NoServer();
  // Ranked first by score, but the server placed the player second: the second prize is paid.
  Store({Player(id, 3, 2), Player("b", 2, 1)});
  CompetitionPopup* p = OpenStandings();
  ASSERT_NE(p, nullptr);
  // Counted before the claim, so the later comparison measures the two bombs of the second prize.
  const int bombs = manager->GetBoosterCount(BoosterType::Bomb);
  // The argument 0 does not select the first prize. The stored server place of 2 does, although
  // the own score ranks highest.
  p->ClaimReward(0);
  // No frame runs between these calls, so the second press and the close both meet a claim that is
  // still under way. Neither may pay again.
  p->ClaimReward(0);  // a second press
  p->Close();         // and a close meanwhile
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  EXPECT_EQ(manager->GetBoosterCount(BoosterType::Bomb), bombs + 2);
  EXPECT_EQ(CompetitionService::GetWinCount(), 1);
  EXPECT_FALSE(CompetitionService::IsCompetitionStarted());
  // Paying out also ends the competition and removes its record, so a later opening has no prize
  // left to claim.
  EXPECT_FALSE(StoredKeys::CompetitionProgress.Has());
  CloseRewardPopup();
  EXPECT_EQ(manager->GetBoosterCount(BoosterType::Bomb), bombs + 2) << "paid once";
  ASSERT_TRUE(WaitFor([&] { return Shown<WaitToStartCompetitionPopup>() != nullptr; }))
      << "a next competition can come: the cooldown popup";
  auto* wait = Shown<WaitToStartCompetitionPopup>();
  engine.RunFrames(20);
  // The stop has just happened on a clock that stands still, so the full 60 minutes are left.
  EXPECT_EQ(wait->leftTimeLabel->text(), "1:00");
  Screenshot("competition-cooldown.png");
  EXPECT_EQ(Shown<CompetitionPopup>(), nullptr);
}

TEST_F(CompetitionScreens, ClosingAWonCompetitionPaysTheOwnPrizeOnceAndClosesAfterTheRewards) {
  NoServer();
  // The own player is stored second but holds place 1, so closing must pay the first prize of 500
  // coins, not the one belonging to the row's position.
  Store({Player("b", 1, 2), Player(id, 3, 1)});
  CompetitionPopup* p = OpenStandings();
  ASSERT_NE(p, nullptr);
  const int coins = Coins();
  p->Close();
  // The first close is still paying out, so this one must neither pay again nor take the popup
  // away early.
  p->Close();
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_NE(Shown<CompetitionPopup>(), nullptr) << "open until the rewards are closed";
  CloseRewardPopup();
  ASSERT_TRUE(WaitFor([&] { return Shown<WaitToStartCompetitionPopup>() != nullptr; }));
  Shown<WaitToStartCompetitionPopup>()->Close();
  ASSERT_TRUE(WaitFor([&] { return Shown<CompetitionPopup>() == nullptr; }));
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_EQ(CompetitionService::GetWinCount(), 1);
}

TEST_F(CompetitionScreens, TimeLabelsReadTheWindowTheCooldownAndTheLanguage) {
  NoServer();
  const struct {
    const char* name;
    int day, h, mi;
    eng::Language lang;
    std::string standings, invitation, cooldown;
  } cases[] = {
      {"no window (Monday)", 6, 13, 0, eng::Language::English, "00:00", "00:00", "00:00"},
      {"two days left", 7, 11 + 1, 0, eng::Language::English, "2 days", "2 days", "0:00"},
      {"one day and a bit", 8, 6, 0, eng::Language::English, "1 day", "1 day", "0:00"},
      {"5 hours 7 minutes", 9, 6, 53, eng::Language::English, "5:07", "5:07", "0:00"},
      {"Russian, 2 days", 7, 11 + 1, 0, eng::Language::Russian, "2 дня", "2 дня", "0:00"},
  };
  // The cooldown counts from a stop just now: 60 minutes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUtc(c.day, c.h, c.mi);
    eng::OverrideSystemLanguage(c.lang);
    // Inside the loop the stop lies two hours back, which puts the end of the 60 minute cooldown
    // an hour in the past. The label must stay at zero and not turn negative.
    StoredKeys::CompetitionEndTime.Set(std::to_string(eng::UtcCalendar(clock->UtcNow()).ticks() - 2 * 3600 * eng::DateTime::kTicksPerSecond));
    EXPECT_EQ(CompetitionPopup::LeftTimeText(), c.standings);
    EXPECT_EQ(StartCompetitionPopup::LeftTimeText(), c.invitation);
    EXPECT_EQ(WaitToStartCompetitionPopup::LeftTimeText(), c.cooldown) << "the cooldown ended an hour ago";
  }
  // The override would outlast the loop, so English is restored before the last check.
  eng::OverrideSystemLanguage(eng::Language::English);
  SetUtc(7, 13);
  StoredKeys::CompetitionEndTime.Set(std::to_string(eng::UtcCalendar(clock->UtcNow()).ticks()));
  EXPECT_EQ(WaitToStartCompetitionPopup::LeftTimeText(), "1:00");
}

TEST_F(CompetitionScreens, ThePrizeBubbleOpensForFiveSecondsAndASecondTapHidesIt) {
  NoServer();
  Store({Player(id, 1, 1)});
  CompetitionPopup* p = OpenStandings();
  ASSERT_NE(p, nullptr);
  // The third row has no player, but its place carries two rewards, which fills two of the
  // bubble's slots and leaves the next one hidden.
  CompetitionPopupRewardInfo* bubble = p->playerInfos[2]->rewardInfo.get();
  ASSERT_TRUE(bubble->initialized);
  EXPECT_TRUE(bubble->rewards[0]->activeSelf());
  EXPECT_TRUE(bubble->rewards[1]->activeSelf()) << "two rewards for the third place";
  EXPECT_FALSE(bubble->rewards[2]->activeSelf());
  EXPECT_EQ(SpriteOf(bubble->rewardImage[1]), "Gem/YellowCandyVerticalStriped");
  // A real click on the prize picture also checks that the picture is wired to the bubble. The
  // later taps call Open directly.
  test::InjectClickOn(engine, p->playerInfos[2]->rewardImage->gameObject());
  engine.RunFrames(30);
  EXPECT_TRUE(bubble->container->activeSelf());
  Screenshot("competition-bubble.png");
  engine.RunFrames(120);  // about 2.5 s in
  // Open works as a toggle: called on a visible bubble, it hides it.
  bubble->Open();         // a second tap hides it
  EXPECT_FALSE(bubble->container->activeSelf());
  bubble->Open();  // and opened again: the first timer still runs out at 5 s
  // At 60 frames a second the bubble has been timed for 150 frames before it is reopened, and 200
  // more make 350, about 5.8 seconds. That is past the first timer's 5 seconds but just 3.3
  // seconds after reopening, so it is the old timer that hides it.
  engine.RunFrames(200);
  EXPECT_FALSE(bubble->container->activeSelf());
  // A row without a prize does not open.
  p->playerInfos[4]->rewardInfo->Open();
  // Open does nothing on a row whose prize was never set, so an empty bubble cannot appear.
  EXPECT_FALSE(p->playerInfos[4]->rewardInfo->container->activeSelf());
}

TEST_F(CompetitionScreens, TheInvitationJoinsOnTheServerWithOneRequestPerDoubleTapAndOpensTheStandings) {
  UserProfileManager::SetUserProfileName("Zoë");
  auto* invitation = Open<StartCompetitionPopup>("Popups/StartCompetitionPopup");
  ASSERT_NE(invitation, nullptr);
  engine.RunFrames(2);
  EXPECT_TRUE(invitation->startButton->activeSelf());
  EXPECT_FALSE(invitation->playButton->activeSelf());
  Screenshot("competition-invitation.png");
  invitation->StartCompetition();
  // The second tap comes before any frame has run, so the popup itself has to ignore it while the
  // join is pending. The server's log confirms a single request.
  invitation->StartCompetition();
  ASSERT_TRUE(RunUntil([&] { return Shown<CompetitionPopup>() && Shown<CompetitionPopup>()->refreshed(); }));
  engine.RunFrames(2);
  EXPECT_EQ(ServerRequests("/start_competition"), 1);
  EXPECT_TRUE(CompetitionService::IsCompetitionStarted());
  EXPECT_NE(Shown<NetLoaderPanel>(), nullptr) << "the loading panel stays under the standings";
  CompetitionPopup* standings = Shown<CompetitionPopup>();
  int own = 0, shown = 0;
  for (const auto& row : standings->playerInfos) {
    shown += row->infoPanels[2]->activeSelf();
    // A row counts as the player's own only when it is visible, since a hidden row may still have
    // its inner panel switched on.
    own += row->playerInfoPanel->activeSelf() && row->infoPanels[2]->activeSelf();
  }
  EXPECT_EQ(shown, 5) << "the player and the simulated field";
  EXPECT_EQ(own, 1);
  Screenshot("competition-joined.png");
  standings->Close();
  ASSERT_TRUE(WaitFor([&] { return !Shown<StartCompetitionPopup>() && !Shown<NetLoaderPanel>(); }))
      << "the invitation and the loading panel close with the standings";
}

TEST_F(CompetitionScreens, NoAnswerToAJoinShowsTheNoticeForFiveSecondsAndAPressAfterItJoins) {
  // Both passes must end in the same notice: one gets no connection, the other a successful status
  // whose body is not a record.
  for (const bool garbage : {false, true}) {
    SCOPED_TRACE(garbage ? "an answer that is no record" : "no server");
    if (garbage) {
      Connect(scripted.Url(""));
      scripted.Script("/start_competition", {200, "<html>busy</html>"});
    } else {
      NoServer();
    }
    auto* invitation = Open<StartCompetitionPopup>("Popups/StartCompetitionPopup");
    ASSERT_NE(invitation, nullptr);
    invitation->StartCompetition();
    ASSERT_TRUE(RunUntil([&] { return invitation->noInternetPanel->activeSelf(); }));
    // The popup has to accept presses again, or the player could not retry after the notice.
    EXPECT_FALSE(invitation->_blocked);
    EXPECT_EQ(Shown<NetLoaderPanel>(), nullptr);
    EXPECT_FALSE(CompetitionService::IsCompetitionStarted());
    EXPECT_EQ(test::TextOf(invitation->noInternetPanel.get(), "Text"), "No internet connection. Try again later.");
    if (!garbage) Screenshot("competition-no-internet.png");
    // 310 frames are a little over 5 seconds at 60 frames a second, just past the time the notice
    // stays up.
    engine.RunFrames(310);
    EXPECT_FALSE(invitation->noInternetPanel->activeSelf());
    invitation->Close();
    engine.RunFrames(40);
  }
  // The server is back: the same popup joins.
  Connect(server.Url(""));
  auto* invitation = Open<StartCompetitionPopup>("Popups/StartCompetitionPopup");
  invitation->StartCompetition();
  ASSERT_TRUE(RunUntil([&] { return Shown<CompetitionPopup>() != nullptr; }));
  EXPECT_TRUE(CompetitionService::IsCompetitionStarted());
}

// Places the panel directly on the scene's canvas instead of opening it as a popup. The inherited
// set-up supplies the servers, the window and the helpers.
class LevelStartPanel : public CompetitionScreens {
 protected:
  StartLevelCompetitionPanel* Build() {
    eng::GameObject* go = engine.templates().Instantiate(screens::kStartLevelCompetitionPanel, scene->canvas.get());
    // The panel decides what to show once it runs, so it needs frames before its state can be
    // checked.
    engine.RunFrames(2);
    return go ? go->GetComponent<StartLevelCompetitionPanel>() : nullptr;
  }
};

TEST_F(LevelStartPanel, ShowsTheJoinPanelTheRowsOrNothingByTheCompetitionsState) {
  NoServer();
  // Each row changes one condition on top of the reset made in the loop. The joined row has to
  // stay last, because the loop does not undo the record and the started flag that Store sets.
  const struct {
    const char* name;
    std::function<void()> set;
    bool shown, join, rows;
  } cases[] = {
      {"no window", [&] { SetUtc(6, 13); }, false, false, false},
      {"below the start level", [&] { StoredKeys::SetNextLevel(9); }, false, false, false},
      {"too few levels left", [&] { StoredKeys::SetNextLevel(22); }, false, false, false},
      {"in the cooldown", [&] { StoredKeys::CompetitionEndTime.Set(std::to_string(eng::UtcCalendar(clock->UtcNow()).ticks())); }, false, false, false},
      {"can join", [] {}, true, true, false},
      {"joined", [&] { Store({Player(id, 0, 1)}); }, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUtc(7, 13);
    StoredKeys::SetNextLevel(10);
    // A stop time left by the cooldown row would keep the panel hidden in the rows after it.
    StoredKeys::CompetitionEndTime.Delete();
    c.set();
    StartLevelCompetitionPanel* panel = Build();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(panel->competitionStartPanel->activeSelf(), c.join);
      EXPECT_EQ(panel->competitionProgressPanel->activeSelf(), c.rows);
    }
    // The panel is removed before the next row, so that two of them never share the canvas.
    eng::GameObject::Destroy(panel->gameObject());
    engine.RunFrames(1);
  }
}

TEST_F(LevelStartPanel, RowsKeepTheReceivedOrderAndRankTiesInItWithTheFallbackPictures) {
  NoServer();
  // Players a and b tie at 1 point, and the server placed b ahead. The standings popup would
  // follow the server's place, but this panel follows the received order and gives a the second
  // badge.
  Store({Player("a", 1, 3, "2", "1"), Player(id, 2, 1, "-1", "4"), Player("b", 1, 2, "x", "-2")});
  Advance(61);  // past the answer's cache
  StartLevelCompetitionPanel* panel = Build();
  // Waits for the failed request to be noted. Until then the button at the end of the test would
  // not know that the connection is missing.
  ASSERT_TRUE(RunUntil([&] { return panel->noInternet; }));
  auto row = [&](int i) { return panel->competitionPlayersInfo[static_cast<size_t>(i)].get(); };
  EXPECT_EQ(row(0)->nameLabel->text(), "Name of a");
  EXPECT_EQ(SpriteOf(row(0)->positionBadgeImage), "Events/Place2") << "a tie keeps the order received";
  EXPECT_EQ(SpriteOf(row(2)->positionBadgeImage), "Events/Place3");
  EXPECT_EQ(SpriteOf(row(1)->positionBadgeImage), "Events/Place1");
  EXPECT_EQ(SpriteOf(row(1)->backgroundImage), "Events/RowOwn");
  EXPECT_EQ(SpriteOf(row(0)->backgroundImage), "Events/RowOther");
  EXPECT_EQ(SpriteOf(row(1)->image), "Meta/NoAvatar");
  EXPECT_EQ(SpriteOf(row(1)->frameImage), "Meta/NoAvatar");
  EXPECT_EQ(SpriteOf(row(2)->image), meta_art::AvatarSprite(0));
  EXPECT_EQ(SpriteOf(row(2)->frameImage), meta_art::FrameSprite(0));
  EXPECT_EQ(row(1)->progressLabel->text(), "2/3");
  // Rows without a player are switched off whole, while the standings popup keeps its empty rows
  // and hides their content.
  EXPECT_FALSE(row(3)->gameObject()->activeSelf());
  EXPECT_FALSE(row(4)->gameObject()->activeSelf());
  Screenshot("level-start-competition-rows.png");
  // The last request brought nothing: the standings button shows the notice instead.
  panel->OpenCompetitionPopup();
  engine.RunFrames(2);
  EXPECT_TRUE(panel->noInternetPanel->activeSelf());
  EXPECT_EQ(Shown<CompetitionPopup>(), nullptr);
  engine.RunFrames(310);
  EXPECT_FALSE(panel->noInternetPanel->activeSelf());
}

TEST_F(LevelStartPanel, JoinsOnTheServerOnceSwitchesToTheRowsAndOpensTheStandings) {
  StartLevelCompetitionPanel* panel = Build();
  ASSERT_TRUE(panel->competitionStartPanel->activeSelf());
  Screenshot("level-start-competition-join.png");
  panel->StartCompetition();
  // Pressed again before a frame has run; the panel must send one start for both presses.
  panel->StartCompetition();
  ASSERT_TRUE(RunUntil([&] { return Shown<CompetitionPopup>() && Shown<CompetitionPopup>()->refreshed(); }));
  EXPECT_EQ(ServerRequests("/start_competition"), 1);
  EXPECT_FALSE(panel->competitionStartPanel->activeSelf());
  EXPECT_TRUE(panel->competitionProgressPanel->activeSelf());
  // A successful join clears the way for the standings button, which would otherwise answer with
  // the notice.
  EXPECT_FALSE(panel->noInternet);
  int rows = 0;
  for (const auto& r : panel->competitionPlayersInfo) rows += r->gameObject()->activeSelf();
  EXPECT_EQ(rows, 5);
  // The panel stays blocked while the standings are open, so further presses cannot open a second
  // popup. Closing them releases it.
  EXPECT_TRUE(panel->_blocked) << "until the standings close";
  Shown<CompetitionPopup>()->Close();
  ASSERT_TRUE(WaitFor([&] { return !panel->_blocked; }));
  EXPECT_EQ(Shown<NetLoaderPanel>(), nullptr);
}

TEST_F(CompetitionScreens, TheMapsStepInvitesOnceAndShowsADecidedCompetitionThenStopsIt) {
  NoServer();
  // The task lasts as long as the popup it opens, so the test keeps it and checks that it ends
  // after the close. The map's next step can then wait for it.
  eng::Task<void> first = ILiveEvents::Get()->CheckCompetition({});
  ASSERT_TRUE(RunUntil([&] { return Shown<StartCompetitionPopup>() != nullptr; }));
  Shown<StartCompetitionPopup>()->Close();
  ASSERT_TRUE(RunUntil([&] { return first.IsCompleted(); }));
  EXPECT_TRUE(CompetitionService::PopupShown());
  // The window is still open and the player has not joined, so it is the stored "shown" mark that
  // keeps the invitation away this time.
  eng::Task<void> again = ILiveEvents::Get()->CheckCompetition({});
  ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
  EXPECT_EQ(Shown<StartCompetitionPopup>(), nullptr) << "shown once";

  // Three rivals at the goal of 3 against an own score of 1 make a decided loss, and Store marks
  // the player as joined.
  Store({Player("a", 3, 1), Player("b", 3, 2), Player("c", 3, 3), Player(id, 1, 4)});
  eng::Task<void> decided = ILiveEvents::Get()->CheckCompetition({});
  ASSERT_TRUE(RunUntil([&] { return Shown<CompetitionPopup>() && Shown<CompetitionPopup>()->refreshed(); }));
  EXPECT_TRUE(Shown<CompetitionPopup>()->failedPanel->activeSelf());
  Shown<CompetitionPopup>()->Close();
  ASSERT_TRUE(RunUntil([&] { return decided.IsCompleted(); }));
  // Checked after the task has ended, because the competition must be stopped once its result was
  // shown. Otherwise the map would show the same result again.
  EXPECT_FALSE(CompetitionService::IsCompetitionStarted());
}

}  // namespace
