// The templates of the competition's screens, laid out for the 1080 x 1920 reference.

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "events/CompetitionScreens.h"
#include "events/EventScreens.h"
#include "framework/AnimatedButton.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"

namespace {

using namespace event_screens;
using economy_ui::Call;
using eng::Color;

// Builds the competition's popups, the loading panel and the start-level panel as trees of UI
// objects. Each screen builder makes a root with its screen component, adds pictures, labels and
// buttons through the shared helpers, and stores the parts that change later in the component's
// fields; labels left empty here get their text through those fields. RegisterCompetitionScreens
// ties each builder to a template path. Several parts that depend on the state of the race start
// hidden, so something has to show them when their moment comes.
const Color kInk = Color::Rgb(70, 50, 110);
const Color kGreen = Color::Rgb(120, 220, 120);

// Entry i is the sprite of avatar i, so the order has to stay that of the indices; Frames follows
// the same rule.
std::vector<std::string> Avatars() {
  std::vector<std::string> out;
  for (int i = 0; i < meta_art::kAvatarCount; ++i) out.push_back(meta_art::AvatarSprite(i));
  return out;
}
std::vector<std::string> Frames() {
  std::vector<std::string> out;
  for (int i = 0; i < meta_art::kFrameCount; ++i) out.push_back(meta_art::FrameSprite(i));
  return out;
}

// A dark strip with the no-internet notice, hidden.
eng::GameObject* NoInternetNotice(eng::GameObject* parent, eng::Vec2 size, eng::Vec2 at) {
  eng::Image* back = ui::Image("NoInternetPanel", parent, kWideBadge, size, at, Color::Rgb(60, 40, 90));
  eng::Text* t = ui::Text("Text", back->gameObject(), text::NoInternet(), 40, {size.x - 60, size.y - 20}, {},
                          Color::White(), true);
  // The fit uses the width of the text box, 30 less than the strip on either side: a notice 860
  // wide leaves 800 for its line.
  economy_ui::FitOnOneLine(t, size.x - 60, 26);
  back->gameObject()->SetActive(false);
  return back->gameObject();
}

eng::Text* Label(const char* name, eng::GameObject* parent, const std::string& s, int size, eng::Vec2 box,
                 eng::Vec2 at, Color c = kInk, eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
  eng::Text* t = ui::Text(name, parent, s, size, box, at, c, true, align);
  // Labels can lie over a button, as in ClaimButton; as a touch target the label would take the
  // tap meant for the button.
  t->raycastTarget = false;
  return t;
}

eng::Image* Picture(const char* name, eng::GameObject* parent, std::string_view sprite, eng::Vec2 size, eng::Vec2 at) {
  eng::Image* i = ui::Image(name, parent, sprite, size, at);
  i->raycastTarget = false;
  return i;
}

// The prize bubble over a row: up to four reward icons.
CompetitionPopupRewardInfo* RewardBubble(eng::GameObject* row) {
  // The component sits on the row and not on the bubble, so it can open the bubble while that is
  // hidden, and it stays with the row when BuildCompetitionPopup moves the bubble elsewhere.
  auto* info = row->AddComponent<CompetitionPopupRewardInfo>();
  eng::Image* bubble = Picture("RewardBubble", row, kBubble, {420, 150}, {250, 135});
  info->container = bubble->gameObject();
  for (int j = 0; j < 4; ++j) {
    // Centres at -150, -50, 50 and 150, so slots 90 wide have 10 between them. Slot j and icon j
    // are added in step, and one index serves both lists.
    eng::GameObject* slot = ui::Element("Reward" + std::to_string(j), bubble->gameObject(), {90, 90},
                                        {-150 + 100.f * static_cast<float>(j), 8});
    info->rewards.emplace_back(slot);
    info->rewardImage.emplace_back(Picture("Icon", slot, economy_ui::kCoinSprite, {86, 86}, {}));
  }
  bubble->gameObject()->SetActive(false);
  return info;
}

CompetitionMainScreenPlayerInfo* MainRow(CompetitionPopup* popup, eng::GameObject* parent, int index, float y) {
  const eng::Vec2 size{900, 180};
  eng::GameObject* root = ui::Element("Row" + std::to_string(index), parent, size, {0, y});
  auto* row = root->AddComponent<CompetitionMainScreenPlayerInfo>();
  // The two backgrounds cover the same area and are made before Info, so the avatar, name and bar
  // are drawn over whichever one is shown.
  row->enemyInfoPanel = Picture("EnemyInfoPanel", root, kRowOther, size, {})->gameObject();
  row->playerInfoPanel = Picture("PlayerInfoPanel", root, kRowOwn, size, {})->gameObject();
  eng::GameObject* info = ui::Element("Info", root, size);
  // The prize button, the winner badge and the claim button hang on the root, outside this list,
  // so switching the listed panels leaves them as they are.
  row->infoPanels = {row->enemyInfoPanel, row->playerInfoPanel, eng::Ref<eng::GameObject>(info)};
  row->image = Picture("Avatar", info, meta_art::AvatarSprite(0), {120, 120}, {-370, 0});
  row->frame = Picture("Frame", info, meta_art::FrameSprite(0), {146, 146}, {-370, 0});
  row->nameLabel = Label("Name", info, "", 42, {380, 60}, {-100, 42}, kInk, eng::TextAnchor::MiddleLeft);
  // Has to match the width of the Name box above.
  row->nameWidth = 380;
  PlainText(row->nameLabel.get());
  row->nameLabel->wrap = false;
  // The track is 400 long in a bar of 420, so 10 stay free at either end. It runs from -280 to
  // 120, which puts the halfway point at -280 + 200 = -80.
  row->progressTrackWidth = 400;
  row->progressSlider = event_screens::Bar(info, "Progress", {420, 36}, {-80, -34}, Color::Rgb(120, 200, 90));
  // The runner rides along the bar (centred at x = -80, 400 long) to the finish.
  row->userProgressImage = Picture("Runner", info, kRunner[0], {74, 74}, {-280, -34});
  // The x the runner was placed at; the two have to change together.
  row->progressTrackStart = -280;
  row->progressLabel = Label("ProgressText", info, "", 40, {130, 60}, {210, -34});
  row->rewardSprites.assign(std::begin(kRankBadge), std::end(kRankBadge));
  row->placesImageSprites.assign(std::begin(kPlaceBadge), std::end(kPlaceBadge));
  row->rewardButtonIconSprites = {meta_art::kChest, meta_art::kChest, meta_art::kChest};
  row->userProgressImageSprites.assign(std::begin(kRunner), std::end(kRunner));
  row->rewardInfo = RewardBubble(root);
  // The tap handler keeps its own Ref and tests it before the call, so a tap with no bubble left
  // does nothing.
  eng::Ref<CompetitionPopupRewardInfo> bubble = row->rewardInfo;
  AnimatedButton* prize = ui::Button("RewardImage", root, "", {130, 130}, {360, 0}, [bubble] {
    if (bubble) bubble->Open();
  }, kRankBadge[0]);
  row->rewardImage = prize->gameObject()->GetComponent<eng::Image>();
  // The prize button, this badge and the claim button are all centred at (360, 0). The badge and
  // the claim button start hidden; showing one without hiding the others makes them overlap.
  eng::GameObject* winner = ui::Element("WinnerInfo", root, {150, 150}, {360, 0});
  row->winnerRewardImage = Picture("WinnerReward", winner, meta_art::kChest, {120, 120}, {0, 6});
  row->winnerPlaceImage = Picture("WinnerPlace", winner, kPlaceBadge[0], {70, 70}, {48, -40});
  row->winnerInfo = winner;
  winner->SetActive(false);
  row->hasRewardButton = true;
  // The row's position, 0 to 4, is captured by value and tells ClaimReward which row was tapped.
  AnimatedButton* claim = ui::Button("ClaimButton", root, "", {170, 150}, {360, 0},
                                     [p = eng::Ref<CompetitionPopup>(popup), index] {
                                       if (p) p->ClaimReward(index);
                                     }, "UI/Button", kGreen);
  row->rewardImageButtonIcon = Picture("Icon", claim->gameObject(), meta_art::kChest, {90, 90}, {0, 22});
  eng::Text* claimText = Label("Text", claim->gameObject(), text::Claim(), 34, {160, 44}, {0, -44}, Color::White());
  economy_ui::FitOnOneLine(claimText, 150, 22);
  row->rewardButton = claim->gameObject();
  claim->gameObject()->SetActive(false);
  return row;
}

eng::GameObject* BuildCompetitionPopup(eng::GameObject* parent) {
  // Comes before the first picture, because the parts below name their sprites straight away.
  // Every screen builder registers the event art for itself, so the screens can be built in any
  // order.
  RegisterEventArt();
  meta_art::Register();
  const eng::Vec2 size{1000, 1600};
  auto* p = economy_ui::PopupFrame<CompetitionPopup>(parent, "CompetitionPopup", size, text::RaceTitle());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<CompetitionPopup>(p, &CompetitionPopup::Close));
  p->leftTimeCaption = Label("EndsIn", root, text::EndsIn(), 36, {600, 50}, {0, 610})->gameObject();
  p->leftTimeLabel = Label("LeftTime", root, "", 56, {600, 70}, {0, 560});
  p->avatars = Avatars();
  p->frames = Frames();
  p->noAvatarIcon = "Meta/NoAvatar";
  eng::GameObject* content = ui::Element("Content", root, size);
  p->content = content;
  // Rows 180 high at a step of 196 leave gaps of 16, with centres from 400 down to -384. The last
  // row ends at -474, above the result panels, whose top edge is at -500.
  for (int i = 0; i < 5; ++i) p->playerInfos.emplace_back(MainRow(p, content, i, 400 - 196.f * static_cast<float>(i)));
  // The bubbles over every row: on a layer of their own above the rows, where their rows put them.
  eng::GameObject* bubbles = ui::Element("Bubbles", content, size);
  for (int i = 0; i < 5; ++i) {
    // The row's component still reaches the bubble after the move, but hiding the row no longer
    // hides its bubble.
    eng::GameObject* bubble = p->playerInfos[static_cast<size_t>(i)]->rewardInfo->container.get();
    bubble->transform()->SetParent(bubbles->transform(), false);
    // Repeats the offset (250, 135) from RewardBubble on top of the row's y, since positions now
    // count from the centre of the Bubbles layer: the first bubble lands at y 535, the last at
    // -249. A new offset or row step has to be entered here as well.
    eng::RectTransform::Of(bubble)->SetAnchoredPosition({250, 400 - 196.f * static_cast<float>(i) + 135});
  }
  // The won and lost panels take the same strip below the rows, so at most one of them can be
  // shown at a time.
  eng::GameObject* won = ui::Element("RewardPanel", content, {900, 200}, {0, -600});
  Label("Title", won, text::YouWon(), 60, {900, 80}, {0, 40}, Color::Rgb(255, 200, 60));
  // The three lines lie on top of each other, so one at a time is to be shown; entry i holds
  // PlaceText(i).
  for (int i = 0; i < 3; ++i) {
    eng::Text* t = Label("Place", won, text::PlaceText(i), 46, {900, 64}, {0, -34}, kInk);
    p->rewardsTexts.emplace_back(t->gameObject());
  }
  won->SetActive(false);
  p->rewardPanel = won;
  eng::GameObject* lost = ui::Element("FailedPanel", content, {900, 200}, {0, -600});
  Label("Text", lost, text::YouLost(), 42, {860, 160}, {0, 0}, kInk);
  lost->SetActive(false);
  p->failedPanel = lost;
  AnimatedButton* help = ui::Button("HelpButton", root, "?", {100, 100}, {-size.x / 2 + 60, size.y / 2 - 50},
                                    Call<CompetitionPopup>(p, &CompetitionPopup::ShowHelpScreen));
  (void)help;
  return root;
}

eng::GameObject* BuildStartCompetitionPopup(eng::GameObject* parent) {
  RegisterEventArt();
  const eng::Vec2 size{940, 1180};
  auto* p = economy_ui::PopupFrame<StartCompetitionPopup>(parent, "StartCompetitionPopup", size, text::RaceTitle());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<StartCompetitionPopup>(p, &StartCompetitionPopup::Close));
  Picture("Flag", root, kFlag, {220, 220}, {0, 300});
  for (int i = 0; i < 3; ++i)
    Picture("Prize", root, kPlaceBadge[i], {120, 120}, {-150 + 150.f * static_cast<float>(i), 120});
  Label("Text", root, text::RaceInvitation(), 44, {820, 260}, {0, -70});
  Label("EndsIn", root, text::EndsIn(), 36, {600, 50}, {0, -225});
  p->leftTimeLabel = Label("LeftTime", root, "", 56, {600, 70}, {0, -275});
  AnimatedButton* start = ui::Button("StartButton", root, text::Join(), {460, 150}, {0, -430},
                                     Call<StartCompetitionPopup>(p, &StartCompetitionPopup::StartCompetition),
                                     "UI/Button", kGreen);
  p->startButton = start->gameObject();
  // Takes the same place as the start button, so one of the two has to be hidden. This one just
  // closes the popup, while the other runs StartCompetition.
  AnimatedButton* play = ui::Button("PlayButton", root, text::Play(), {460, 150}, {0, -430},
                                    Call<StartCompetitionPopup>(p, &StartCompetitionPopup::Close), "UI/Button", kGreen);
  p->playButton = play->gameObject();
  // Made last and so drawn over the rest: it reaches from -350 to -230 and covers the time left,
  // while the buttons, whose top edge is at -355, stay clear.
  p->noInternetPanel = NoInternetNotice(root, {860, 120}, {0, -290});
  return root;
}

eng::GameObject* BuildWaitPopup(eng::GameObject* parent) {
  RegisterEventArt();
  const eng::Vec2 size{900, 760};
  auto* p = economy_ui::PopupFrame<WaitToStartCompetitionPopup>(parent, "WaitToStartCompetitionPopup", size,
                                                                text::RaceTitle());
  eng::GameObject* root = p->gameObject();
  economy_ui::FitTitle(root, size.x);
  economy_ui::CloseButton(root, size, Call<WaitToStartCompetitionPopup>(p, &WaitToStartCompetitionPopup::Close));
  Picture("Flag", root, kFlag, {160, 160}, {0, 130});
  Label("Caption", root, text::NextRaceIn(), 44, {800, 70}, {0, -10});
  p->leftTimeLabel = Label("LeftTime", root, "", 72, {600, 90}, {0, -90});
  ui::Button("OkButton", root, TranslatedText::GetOkText(), {360, 130}, {0, -250},
             Call<WaitToStartCompetitionPopup>(p, &WaitToStartCompetitionPopup::Close), "UI/Button", kGreen);
  return root;
}

eng::GameObject* BuildNetLoader(eng::GameObject* parent) {
  RegisterEventArt();
  // A plain element and not a PopupFrame: it has no title and no close button, so the player gets
  // no control here to dismiss it.
  eng::GameObject* root = ui::Element("NetLoaderPanel", parent, {520, 320});
  ui::Image("Background", root, "UI/Panel", {520, 320});
  auto* p = root->AddComponent<NetLoaderPanel>();
  p->loader = Picture("Loader", root, kLoader, {140, 140}, {0, 50});
  Label("Text", root, TranslatedText::GetLoadingText(), 44, {480, 70}, {0, -90});
  return root;
}

CompetitionPlayerInfo* CompactRow(eng::GameObject* parent, int index, float y) {
  const eng::Vec2 size{800, 62};
  // The background is itself the root of the row, so hiding it hides the whole row.
  eng::Image* back = Picture("Row", parent, kRowOther, size, {0, y});
  back->gameObject()->SetName("Row" + std::to_string(index));
  auto* row = back->gameObject()->AddComponent<CompetitionPlayerInfo>();
  row->backgroundImage = back;
  eng::GameObject* go = back->gameObject();
  row->positionBadgeImage = Picture("Badge", go, kRankBadge[0], {56, 56}, {-360, 0});
  row->image = Picture("Avatar", go, meta_art::AvatarSprite(0), {50, 50}, {-290, 0});
  row->frameImage = Picture("Frame", go, meta_art::FrameSprite(0), {60, 60}, {-290, 0});
  // Spans -230 to 190, between the avatar frame, which ends at -260, and the progress text, which
  // begins at 250.
  row->nameLabel = Label("Name", go, "", 34, {420, 56}, {-20, 0}, kInk, eng::TextAnchor::MiddleLeft);
  row->nameLabel->wrap = false;
  PlainText(row->nameLabel.get());
  row->progressLabel = Label("Progress", go, "", 34, {140, 56}, {320, 0});
  return row;
}

eng::GameObject* BuildStartLevelPanel(eng::GameObject* parent) {
  RegisterEventArt();
  meta_art::Register();
  const eng::Vec2 size{860, 480};
  eng::GameObject* root = ui::Element("StartLevelCompetitionPanel", parent, size);
  ui::Image("Background", root, kRowOther, size)->raycastTarget = false;
  auto* panel = root->AddComponent<StartLevelCompetitionPanel>();
  panel->avatars = Avatars();
  panel->frames = Frames();
  panel->positionBadges.assign(std::begin(kRankBadge), std::end(kRankBadge));
  panel->playerBackground = kRowOwn;
  panel->enemiesBackground = kRowOther;
  panel->noAvatarIcon = "Meta/NoAvatar";
  Picture("Flag", root, kFlag, {70, 70}, {-370, 196});
  eng::Text* title = Label("Title", root, text::RaceTitle(), 46, {640, 70}, {0, 196});
  economy_ui::FitOnOneLine(title, 640, 30);

  // The invitation and the progress side fill the same area, so one of them has to be hidden; the
  // panel starts with the invitation.
  eng::GameObject* start = ui::Element("CompetitionStartPanel", root, size);
  Label("Text", start, text::RaceInvitation(), 38, {780, 200}, {0, 40});
  ui::Button("StartButton", start, text::Join(), {380, 120}, {0, -160},
             Call<StartLevelCompetitionPanel>(panel, &StartLevelCompetitionPanel::StartCompetition), "UI/Button",
             kGreen);
  panel->competitionStartPanel = start;

  eng::GameObject* progress = ui::Element("CompetitionProgressPanel", root, size);
  // Rows 62 high at a step of 66 leave gaps of 4. The first one's top edge, 130 + 31 = 161, meets
  // the lower edge of the title's box, so the rows cannot move up without touching it.
  for (int i = 0; i < 5; ++i)
    panel->competitionPlayersInfo.emplace_back(CompactRow(progress, i, 130 - 66.f * static_cast<float>(i)));
  ui::Button("OpenButton", progress, text::Standings(), {340, 86}, {0, -196},
             Call<StartLevelCompetitionPanel>(panel, &StartLevelCompetitionPanel::OpenCompetitionPopup), "UI/Button",
             kGreen);
  panel->competitionProgressPanel = progress;
  progress->SetActive(false);
  // A child of the root and not of either side, so it can appear over the invitation as well as
  // over the standings.
  panel->noInternetPanel = NoInternetNotice(root, {800, 110}, {0, -60});
  return root;
}

}  // namespace

// Hands over the builder functions and builds nothing itself. The paths are the keys of the
// templates, so a renamed one has to change wherever the screen is asked for.
void RegisterCompetitionScreens() {
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Popups/CompetitionPopup", BuildCompetitionPopup);
  t.Register("Popups/StartCompetitionPopup", BuildStartCompetitionPopup);
  t.Register("Popups/WaitToStartCompetitionPopup", BuildWaitPopup);
  t.Register("Popups/NetLoaderPanel", BuildNetLoader);
  t.Register("Events/StartLevelCompetitionPanel", BuildStartLevelPanel);
}
