#pragma once
// What the live events' screens share: where their popups open (the in-level scene while it is on
// screen, else the level map), the network-loading panel, their texts in the five languages and
// the pictures drawn for them, and the one call that registers every event screen's template.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "engine/services/SystemLanguage.h"

class BaseScene;
class Popup;
namespace eng {
class Slider;
class Text;
}

namespace event_screens {

// The in-level scene while it is active, else the level map (the first other active scene).
BaseScene* HostScene();
// The level map: the first active scene controller that is not the in-level scene.
BaseScene* MapScene();

// Opens the popup template `name` on `scene`; null (logged) when there is no scene, no such
// template, or it did not open.
eng::Task<Popup*> OpenPopup(BaseScene* scene, std::string name);
// Opens "Popups/NetLoaderPanel" on the host scene and returns it once open (null when it cannot).
eng::Task<Popup*> ShowNetLoadingPanel();
// Closes a popup that may already have gone.
void ClosePopup(const eng::Ref<Popup>& popup);

// A player's name as the server sent it, as plain text of at most 20 characters.
std::string PlayerNameText(const std::string& name);
// A label that shows its text as typed, without colour tags.
void PlainText(eng::Text* label);
// A bar of `size` at `at` showing a value from 0 to `max` in `fill` (not draggable); the slider sits
// on the bar's own object, so hiding the slider hides the whole bar.
eng::Slider* Bar(eng::GameObject* parent, const char* name, eng::Vec2 size, eng::Vec2 at, eng::Color fill);

// The pictures of the event screens.
inline constexpr const char* kPlaceBadge[3] = {"Events/Place1", "Events/Place2", "Events/Place3"};
inline constexpr const char* kRunner[4] = {"Events/Runner0", "Events/Runner1", "Events/Runner2", "Events/Runner3"};
inline constexpr const char* kNoPrize = "Events/NoPrize";
inline constexpr const char* kFlag = "Events/Flag";
inline constexpr const char* kBubble = "Events/Bubble";
inline constexpr const char* kRoundBadge = "Events/RoundBadge";
inline constexpr const char* kDisc = "Events/Disc";  // white, to be tinted
inline constexpr const char* kWideBadge = "Events/WideBadge";
inline constexpr const char* kLoader = "Events/Loader";
inline constexpr const char* kRowOwn = "Events/RowOwn";
inline constexpr const char* kRowOther = "Events/RowOther";
inline constexpr const char* kRankBadge[5] = {"Events/Place1", "Events/Place2", "Events/Place3", "Events/Place4",
                                              "Events/Place5"};
void RegisterEventArt();

// The texts of the event screens.
namespace text {
std::string RaceTitle();
std::string RaceInvitation();
std::string Join();
std::string Play();
std::string NoInternet();
std::string Standings();
std::string YouWon();
std::string YouLost();
std::string Claim();
std::string PlaceText(int place);  // "1st place!" for 0
std::string NextRaceIn();
std::string EndsIn();
std::string Help();
std::string BonusRushRules();
std::string BonusRushStages();
std::string StarsLeagueTitle();
std::string StarsLeagueRules();
std::string StarsLeagueWelcomeTitle();
std::string StarsLeagueWelcome();
std::string StarsLeagueNoStage();
std::string LevelNumber(int level);
}  // namespace text

}  // namespace event_screens

// Registers the templates of the competition, bonus-rush and stars-league screens.
void RegisterEventScreens();
