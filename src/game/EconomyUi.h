#pragma once
// What the economy's popups are built from: the popup frame (panel, title, the popups' animator),
// button handlers that do nothing once their popup has gone, and the pictures of coins, the money
// box, rewarded videos and reward items (drawn at start like the rest of the art).

#include <functional>
#include <string>

#include "board/model/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/Rewards.h"

namespace eng {
class Slider;
class Text;
}

namespace economy_ui {

inline const eng::Color kTitle = eng::Color::Rgb(90, 60, 140);
inline const eng::Color kBody = eng::Color::Rgb(70, 60, 100);
inline const eng::Color kGreen = eng::Color::Rgb(120, 220, 120);
inline const eng::Color kOrange = eng::Color::Rgb(255, 170, 70);

inline constexpr const char* kCoinSprite = "Economy/Coin";
inline constexpr const char* kMoneyBoxSprite = "Economy/MoneyBox";
inline constexpr const char* kVideoSprite = "Economy/Video";
inline constexpr const char* kDayCellSprite = "Economy/DayCell";
inline constexpr const char* kDayCellActiveSprite = "Economy/DayCellActive";
inline constexpr const char* kTickSprite = "Economy/Tick";

// Draws the pictures once.
void RegisterEconomyArt();

// The picture of a reward item, and of a reward kind (coin packs show the coin).
const char* RewardSprite(RewardPopupItemType type);
const char* RewardSprite(DailyBonusType type);

// The popup's root of `size` under `parent`: panel, title and the popups' animator, carrying a
// new component T.
template <class T>
T* PopupFrame(eng::GameObject* parent, const char* name, eng::Vec2 size, const std::string& title);
eng::GameObject* PopupRoot(eng::GameObject* parent, const char* name, eng::Vec2 size, const std::string& title);

// A click handler that calls the popup's member while the popup exists.
template <class P>
std::function<void()> Call(P* popup, void (P::*fn)()) {
  eng::Ref<P> ref(popup);
  return [ref, fn] {
    if (P* p = ref.get()) (p->*fn)();
  };
}

// A bar showing a value between 0 and `max` (not draggable) of `size` at `at`, filled in `fill`.
eng::Slider* Bar(eng::GameObject* parent, const char* name, eng::Vec2 size, eng::Vec2 at, eng::Color fill,
                 float max = 1);

// Makes the label's font smaller, down to `smallest`, until its text fits on one line of `width`
// canvas units (long words of some languages would wrap a title or a button's label otherwise).
void FitOnOneLine(eng::Text* label, float width, int smallest = 30);
// The same for the popup's title, in the room beside the close button.
void FitTitle(eng::GameObject* popupRoot, float popupWidth);

// The round close button at the popup's top right corner.
void CloseButton(eng::GameObject* root, eng::Vec2 popupSize, std::function<void()> onClick);

template <class T>
T* PopupFrame(eng::GameObject* parent, const char* name, eng::Vec2 size, const std::string& title) {
  return PopupRoot(parent, name, size, title)->AddComponent<T>();
}

}  // namespace economy_ui

// Registers the economy's popups: "Popups/MoneyboxPopup", "Popups/MoneyboxRewardPopup",
// "Popups/DailyBonusPopup", "Popups/RewardedAdsPopup" and "Popups/AlertPopup".
void RegisterEconomyPopups();
