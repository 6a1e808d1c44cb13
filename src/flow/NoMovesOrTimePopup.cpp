/*
 * Gives a player whose level ran out a way to go on, for coins or a rewarded video, or else leads
 * out through a warning, a special offer and the lose popup. SetGameScene ties the popup to its
 * level and prices the coin button, while Start subscribes to the ads and the coin balance. The
 * ways out share ended_, raised before the popup closes, so a second press or a late reward does
 * nothing. What was used up, paid continues and the video, is kept on the GameScene and not here,
 * so a reopened popup still knows it.
 */
#include "flow/NoMovesOrTimePopup.h"

#include <algorithm>

#include "board/api/LiveEventsApi.h"
#include "board/hud/HudBuilder.h"
#include "board/model/Level.h"
#include "board/scene/GameScene.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Ads.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "framework/AnimatedButton.h"
#include "framework/PlaySound.h"
#include "framework/SoundManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/CoinsSystem.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/MetaArt.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

constexpr const char* kTemplate = "Popups/NoMovesOrTimePopup";

void Sound(const char* name) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

// Falls back to loading a configuration when there is no manager or it holds none, so the result
// is not null either way.
std::shared_ptr<const GameConfiguration> SharedConfig() {
  if (ZiraziRoravManager* manager = ZiraziRoravManager::instance.get(); manager && manager->config) return manager->config;
  return std::make_shared<const GameConfiguration>(GameConfiguration::Load());
}

}  // namespace

// Searches for a GameScene when none was set or the one set is gone. The result can still be null,
// so callers have to test it.
GameScene* NoMovesOrTimePopup::gameScene() const {
  if (GameScene* scene = gameScene_.get()) return scene;
  return screens::Find<GameScene>();
}

// False also when the scene or its level is missing, so the continue paths stop there just as on a
// level with another kind of limit.
bool NoMovesOrTimePopup::MovesLevel() const {
  const GameScene* scene = gameScene();
  return scene && scene->level && scene->level->limitType == LimitType::Moves;
}

// The price follows extraMovesUsedIndex and stays at the last entry once the list runs out. With
// costs of {10, 20, 30}, index 1 gives 20, and index 5 is cut to 2 and gives 30. A negative index
// or a missing scene counts as 0; no configuration or an empty list gives a price of 0.
int NoMovesOrTimePopup::Price() const {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  const GameScene* scene = gameScene();
  if (!config || config->extraMovesCost.empty()) return 0;
  const int last = static_cast<int>(config->extraMovesCost.size()) - 1;
  const int used = scene ? std::max(0, scene->extraMovesUsedIndex) : 0;
  return config->extraMovesCost[static_cast<size_t>(std::min(used, last))];
}

void NoMovesOrTimePopup::SetGameScene(GameScene* scene) {
  gameConfig = SharedConfig();
  // Has to be set before the next line: MovesLevel and Price both read the level and the used
  // count through it.
  gameScene_ = scene;
  if (MovesLevel() && costText) costText->SetText(std::to_string(Price()));
}

void NoMovesOrTimePopup::Start() {
  if (!gameConfig) gameConfig = SharedConfig();
  eng::Ads& ads = eng::Services::Get().ads();
  // The subscriptions capture this reference and test it on each event, because an event can
  // arrive when the popup is already destroyed.
  eng::Ref<NoMovesOrTimePopup> self(this);
  available_ = ads.rewardedAvailable.Subscribe([self](const eng::AdInfo& info) {
    eng::log::Info("onAdAvailableEvent {}", info.instanceName);
    if (self) self->OnAdAvailableEvent();
  });
  unavailable_ = ads.rewardedUnavailable.Subscribe([self](const eng::Unit&) {
    if (self) self->OnAdUnavailableEvent();
  });
  rewarded_ = ads.rewarded.Subscribe([self](const eng::RewardedEvent& event) {
    eng::log::Info("RewardedVideoAdRewardedEvent {}", event.placement.name);
    if (self) self->OnAdRewardedEvent();
  });
  ShowVideoButton();
  UpdateSeasonPassOffer();
  if (numCoinsText) numCoinsText->SetText(TranslatedText::GroupedNumber(StoredKeys::Coins()));
  if (CoinsSystem* coins = CoinsSystem::Get())
    coins_ = coins->CoinsChanged().Subscribe([self](const int& balance) {
      if (self) self->OnCoinsChanged(balance);
    });
}

// Hides the button once the scene's video continue is used, and otherwise shows it just while a
// rewarded video is ready. Runs at the start and again whenever a video becomes available.
void NoMovesOrTimePopup::ShowVideoButton() {
  const GameScene* scene = gameScene();
  if (!extraMovesForAds || (scene && scene->adsExtraMovesUsed)) {
    if (extraMovesForAds) extraMovesForAds->SetActive(false);
    return;
  }
  extraMovesForAds->SetActive(eng::Services::Get().ads().IsRewardedVideoAvailable());
}

// Runs at the start and again after the offer closes, so a pass activated meanwhile takes the
// button away. Without live events the button is hidden.
void NoMovesOrTimePopup::UpdateSeasonPassOffer() {
  const ILiveEvents* events = ILiveEvents::Get();
  if (seasonPassOffer)
    seasonPassOffer->SetActive(events && events->IsSeasonStarted() && !events->IsPassActivated());
}

void NoMovesOrTimePopup::OnSeasonPassOfferPressed() {
  const ILiveEvents* events = ILiveEvents::Get();
  if (ended_ || offeringPass_ || !events || events->IsPassActivated()) return;
  // Keeps a second press from opening another offer while the first is awaited; OfferSeasonPass
  // lowers it again.
  offeringPass_ = true;
  OfferSeasonPass(this, parentScene).Forget();
}

// Takes the popup and the scene as references by value, which live in the coroutine's frame,
// instead of relying on this across the wait.
eng::Task<void> NoMovesOrTimePopup::OfferSeasonPass(eng::Ref<NoMovesOrTimePopup> self, eng::Ref<BaseScene> scene) {
  // The offer, its congratulation and step 1's premium rewards open over this popup.
  if (ILiveEvents* events = ILiveEvents::Get()) co_await events->OfferSeasonPass(scene.get());
  // The popup may have been destroyed while the offer was open, and then none of its members may
  // be touched.
  if (!self) co_return;
  self->offeringPass_ = false;
  self->UpdateSeasonPassOffer();
}

// ---------------------------------------------------------------- continue for coins

void NoMovesOrTimePopup::OnPlayButtonPressed() {
  if (ended_ || !MovesLevel()) return;
  GameScene* scene = gameScene();
  CoinsSystem* coins = CoinsSystem::Get();
  const int price = Price();
  if (!scene || !coins) return;
  // Too few coins: nothing is charged and the price step stays. ended_ goes up only if the shop
  // can open, since OpenCoinsPopup closes this popup and later brings a new one; otherwise the
  // popup stays usable.
  if (StoredKeys::Coins() < price) {
    Sound("Button");
    if (dynamic_cast<GameScene*>(parentScene.get())) {
      ended_ = true;
      OpenCoinsPopup().Forget();
    }
    return;
  }
  // One charge and one step of the price per continue, however often the button is pressed.
  ended_ = true;
  // The price was read before the index moves on, so the charge and the analytics entry below
  // agree. With costs of {10, 20}, the first continue pays 10 and the next popup asks 20.
  coins->SpendCoins(price);
  ++scene->extraMovesUsedIndex;
  Sound("GetCoins");
  Close();
  scene->Continue(gameConfig ? gameConfig->numExtraMoves : 0);
  LumoraAnalytics::ItemSpent(SinkResourceType::ExtraMoves, price, LumoraAnalytics::TCOutOfMoves);
}

// Closes this popup, waits for the shop and then opens a new popup on the same scene. Everything
// needed after the wait is copied into locals before Close, as the popup may be gone by then; no
// member is used from there on.
eng::Task<void> NoMovesOrTimePopup::OpenCoinsPopup() {
  eng::Ref<GameScene> scene(dynamic_cast<GameScene*>(parentScene.get()));
  if (!scene) co_return;
  const int rush = tempBonusRushCount;
  Close();
  LumoraAnalytics::SetPurchaseLocation(LumoraAnalytics::TCOutOfMoves);
  co_await screens::OpenAndWait(scene.get(), screens::kShopPopup);
  // The level may have been left while the shop was open; then there is nothing to offer a
  // continue for.
  if (!scene) co_return;
  // A fresh offer with the new balance and the same price (nothing was paid).
  INoMovesOrTimePopup* again = nullptr;
  try {
    again = co_await scene->OpenPopupAsync<INoMovesOrTimePopup>(kTemplate, true);
  } catch (const std::exception& e) {
    eng::log::Error("the out-of-moves popup cannot open again: {}", e.what());
  }
  if (!again || !scene) co_return;
  // The new popup starts with its own state, so the rush count is handed over for its exit
  // warning. SetGameScene then fills in the price.
  again->SetTempBonusRushCount(rush);
  again->SetGameScene(scene.get());
}

void NoMovesOrTimePopup::OnCoinsChanged(int numCoins) {
  if (numCoinsText) numCoinsText->SetText(TranslatedText::GroupedNumber(numCoins));
  // Two yoyo loops of 0.12 s swell the coin to 1.3 and bring it back to the scale it started from.
  if (coinParticles) eng::ScaleTo(coinParticles->transform(), 1.3f, 0.12f).SetLoops(2, eng::LoopType::Yoyo);
  if (auto* sound = GetComponent<PlaySound>()) sound->Play("CoinsPopButton");
}

// ---------------------------------------------------------------- continue for a video

void NoMovesOrTimePopup::OnPlayForAdButtonPressed() {
  // Only starts the video. ended_ stays down, so the popup remains usable if no reward follows;
  // the continue itself comes through OnAdRewardedEvent.
  if (ended_) return;
  eng::Services::Get().ads().ShowRewardedVideo();
}

// Widget work is posted to the main thread instead of being done inside the ad callback. The
// reference is tested again in the posted function, since the popup can go away between the two.
void NoMovesOrTimePopup::OnAdAvailableEvent() {
  eng::Ref<NoMovesOrTimePopup> self(this);
  eng::Engine::Get().mainThread().Post([self] {
    if (self) self->ShowVideoButton();
  });
}

void NoMovesOrTimePopup::OnAdUnavailableEvent() {
  eng::Ref<NoMovesOrTimePopup> self(this);
  eng::Engine::Get().mainThread().Post([self] {
    if (!self || !self->extraMovesForAds) return;
    const GameScene* scene = self->gameScene();
    if (!scene || !scene->adsExtraMovesUsed) self->extraMovesForAds->SetActive(false);
  });
}

void NoMovesOrTimePopup::OnAdRewardedEvent() {
  eng::Ref<NoMovesOrTimePopup> self(this);
  // ended_ and the scene's flag are checked when the posted handler runs, not here, so a continue
  // or an exit that came first wins over the reward.
  eng::Engine::Get().mainThread().Post([self] {
    if (self) self->RewardedVideoAdRewardedEventHandler().Forget();
  });
}

eng::Task<void> NoMovesOrTimePopup::RewardedVideoAdRewardedEventHandler() {
  GameScene* scene = gameScene();
  // The video continue comes once per attempt and only while this popup still offers it.
  if (ended_ || !scene || scene->adsExtraMovesUsed) co_return;
  LumoraAnalytics::AdComplete(true, kAdNetwork, PlacementId, LumoraAnalytics::TCOutOfMoves);
  // Set before the continue, so a second reward event stops at the check above, in this popup or
  // in a later one on the same scene.
  scene->adsExtraMovesUsed = true;
  LumoraAnalytics::ItemSpent(SinkResourceType::ExtraAdMoves, 0, LumoraAnalytics::TCOutOfMoves);
  if (!MovesLevel()) co_return;
  ended_ = true;
  Close();
  scene->Continue(gameConfig ? gameConfig->numExtraMovesAds : 0);
}

// ---------------------------------------------------------------- exit

void NoMovesOrTimePopup::OnExitButtonPressed() {
  if (ended_) return;
  const ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  const int streak = manager ? manager->runtimeWinStreakStep() : 0;
  const int rush = tempBonusRushCount;
  // The first press only warns, and only if a win streak or rush count above zero is at stake. It
  // lowers firstExitTry, so the next press goes on to leave. With nothing to lose, the first press
  // leaves at once.
  if (firstExitTry && (streak > 0 || rush > 0)) {
    if (winStreakIcon) winStreakIcon->gameObject()->SetActive(streak > 0);
    if (bonusRushIcon) bonusRushIcon->gameObject()->SetActive(rush > 0);
    std::string text = TranslatedText::GetLoseEventsProgressMainText();
    if (streak > 0) {
      // Streak 1 takes the icon at index 0, and a streak past the list keeps the last one: with
      // the template's ten icons, streak 12 gives min(12, 10) - 1 = 9. The tests for a positive
      // streak and a filled list keep the index from going below 0.
      if (winStreakIcon && !winStreakRewardIcons.empty())
        winStreakIcon->SetSprite(winStreakRewardIcons[static_cast<size_t>(
            std::min<int>(streak, static_cast<int>(winStreakRewardIcons.size())) - 1)]);
      text += TranslatedText::GetMagicStreakColoredText();
    }
    if (rush > 0) {
      if (earnedBonusRushText) earnedBonusRushText->SetText(std::to_string(rush));
      if (streak > 0) text += "& ";
      text += TranslatedText::GetBonusRushColoredText();
    }
    if (warningLoseEventsText) warningLoseEventsText->SetText(text);
    firstExitTry = false;
    // The warning panel sits in nearly the same place, so the two texts would overlap.
    if (buyMovesTextObject) buyMovesTextObject->SetActive(false);
    if (eng::GameObject* panel = warningLoseEventsProgressPanel.get()) {
      panel->SetActive(true);
      eng::ScaleTo(panel->transform(), eng::Vec3{1, 1, 1}, 1.4f).SetEase(eng::Ease::OutElastic);
    }
    return;
  }
  // From here no continue is possible: the buttons and a late reward are refused even while an
  // offer is open over this popup.
  ended_ = true;
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  // The order decides which offer wins when several could show. The first and the last share the
  // same condition and the same record of being shown, and differ in which of the two is
  // available.
  if (m && m->CouldShowOfferAfterFail() && m->IsInitOfferAvailable()) {
    OpenFailOffer("Popups/InitOfferPopup", &ZiraziRoravManager::OfferWasShowed);
  } else if (m && m->CouldShowDontGiveUpOfferAfterFail()) {
    OpenFailOffer("Popups/DontGiveUpOfferPopup", &ZiraziRoravManager::DontGiveUpOfferWasShowed);
  } else if (m && m->CouldShowOfferAfterFail() && m->IsAdvancedInitOfferAvailable()) {
    OpenFailOffer("Popups/AdvancedOfferPopup", &ZiraziRoravManager::OfferWasShowed);
  } else {
    ExitFromNoMovesPopup();
  }
}

// Opens the named offer, or ends the level at once when there is no scene or the template is not
// registered. The shown argument is the manager's method that records this kind of offer.
void NoMovesOrTimePopup::OpenFailOffer(const char* offer, void (ZiraziRoravManager::*shown)()) {
  GameScene* scene = gameScene();
  if (!scene || !eng::Engine::Get().templates().Has(offer)) {
    eng::log::Warn("{}: no such offer to show after the failed level; the level ends", offer);
    ExitFromNoMovesPopup();
    return;
  }
  // The offer opens over this popup, which stays; the offer's close calls ExitFromNoMovesPopup.
  OpenOffer(eng::Ref<NoMovesOrTimePopup>(this), eng::Ref<GameScene>(scene), offer).Forget();
  // Reached only past the check above, so an offer without a template is not recorded as shown.
  if (ZiraziRoravManager* m = ZiraziRoravManager::instance.get()) (m->*shown)();
}

// The offer's name is a std::string by value, so the coroutine owns it across the wait and can
// still log it after a failure.
eng::Task<void> NoMovesOrTimePopup::OpenOffer(eng::Ref<NoMovesOrTimePopup> self, eng::Ref<GameScene> scene,
                                              std::string offer) {
  try {
    if (scene) co_await scene->OpenPopupAsync<Popup>(offer, true);
  } catch (const std::exception& e) {
    eng::log::Error("{} could not open: {}", offer, e.what());
    // With no offer open, nothing would call the exit later, and ended_ already blocks this
    // popup's buttons, so the level has to be ended here.
    if (self) self->ExitFromNoMovesPopup();
  }
}

void NoMovesOrTimePopup::ExitFromNoMovesPopup() {
  // The exit can be asked for from several places, among them the close of an offer. Once the
  // popup is closing, a further call does nothing, so the attempt and the failure are counted once
  // and one lose popup opens.
  if (isClosing()) return;
  ended_ = true;
  GameScene* scene = gameScene();
  LumoraAnalytics::IncLevelAttempts();
  if (scene && scene->gameBoard) LumoraAnalytics::LevelFailed(scene->gameBoard->boosterUsing);
  Close();
  if (scene) scene->OpenLosePopup().Forget();
}

// ---------------------------------------------------------------- template

void RegisterNoMovesOrTimePopup() {
  using namespace economy_ui;
  eng::Engine::Get().templates().Register(kTemplate, [](eng::GameObject* parent) {
    const eng::Vec2 size{920, 1180};
    auto* p = PopupFrame<NoMovesOrTimePopup>(parent, "NoMovesOrTimePopup", size, TranslatedText::GetOutOfMovesText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    root->AddComponent<PlaySound>();
    const GameConfiguration* config = ZiraziRoravManager::Configuration();
    // These two numbers only label the texts and buttons, with 5 and 3 standing in when there is
    // no configuration. The moves granted are read from gameConfig at the continue.
    const int moves = config ? config->numExtraMoves : 5;
    const int adMoves = config ? config->numExtraMovesAds : 3;
    // The balance at the top.
    eng::GameObject* balance = ui::Image("Balance", root, "UI/White", {300, 80}, {0, 330}, eng::Color::Rgb(90, 60, 140))->gameObject();
    eng::Image* coin = ui::Image("Coin", balance, kCoinSprite, {90, 90}, {-130, 0});
    coin->raycastTarget = false;
    p->coinParticles = coin->gameObject();
    p->numCoinsText = ui::Text("NumCoins", balance, "0", 48, {200, 80}, {30, 0}, eng::Color::White(), true);
    p->buyMovesTextObject =
        ui::Text("BuyMovesText", root, TranslatedText::GetPlayOnWithMoreMovesText(moves), 52, {780, 150}, {0, 170}, kBody)
            ->gameObject();
    // The exit warning in the same place, hidden and scaled down until it shows.
    eng::GameObject* warning = ui::Element("WarningPanel", root, {800, 210}, {0, 165});
    ui::Image("Back", warning, "UI/White", {800, 210}, {}, eng::Color::Rgb(120, 70, 170))->raycastTarget = false;
    p->winStreakIcon = ui::Image("WinStreakIcon", warning, WinStreakIconSprite(1), {90, 90}, {-320, 45});
    p->bonusRushIcon = ui::Image("BonusRushIcon", warning, kBonusRushIconSprite, {90, 90}, {-320, -50});
    // A child of the icon, so hiding the icon for a rush count of 0 hides the number with it.
    p->earnedBonusRushText = ui::Text("EarnedBonusRush", p->bonusRushIcon->gameObject(), "", 40, {100, 50}, {0, -46},
                                      eng::Color::White(), true);
    p->earnedBonusRushText->outlineWidth = 3;
    p->warningLoseEventsText =
        ui::Text("WarningText", warning, "", 44, {600, 200}, {60, 0}, eng::Color::White(), true);
    p->warningLoseEventsProgressPanel = warning;
    warning->transform()->SetLocalScale({0.2f, 0.2f, 1});
    warning->SetActive(false);
    // Step n lands at index n - 1, the order OnExitButtonPressed relies on when it picks the
    // streak's icon.
    for (int step = 1; step <= 10; ++step) p->winStreakRewardIcons.push_back(WinStreakIconSprite(step));

    AnimatedButton* play = ui::Button("PlayButton", root, "", {600, 160}, {0, -70},
                                      Call<NoMovesOrTimePopup>(p, &NoMovesOrTimePopup::OnPlayButtonPressed), "UI/Button", kGreen);
    ui::Text("Moves", play->gameObject(), "+" + std::to_string(moves), 64, {200, 100}, {-170, 0}, eng::Color::White(), true)
        ->shadowOffset = {0, -4};
    // The coin lies over the button; not being a raycast target, it leaves the press to the button
    // beneath.
    ui::Image("Coin", play->gameObject(), kCoinSprite, {90, 90}, {40, 0})->raycastTarget = false;
    // Empty until SetGameScene writes the price, which depends on the level's scene.
    p->costText = ui::Text("Cost", play->gameObject(), "", 60, {220, 100}, {190, 0}, eng::Color::White(), true);
    p->costText->shadowOffset = {0, -4};
    AnimatedButton* video = ui::Button("PlayForAdButton", root, "", {600, 160}, {0, -255},
                                       Call<NoMovesOrTimePopup>(p, &NoMovesOrTimePopup::OnPlayForAdButtonPressed), "UI/Button",
                                       eng::Color::Rgb(110, 190, 255));
    ui::Text("Moves", video->gameObject(), "+" + std::to_string(adMoves), 64, {200, 100}, {-170, 0}, eng::Color::White(), true)
        ->shadowOffset = {0, -4};
    ui::Image("Video", video->gameObject(), kVideoSprite, {110, 110}, {90, 0})->raycastTarget = false;
    p->extraMovesForAds = video->gameObject();
    // The season pass's premium offer, in the corner beside the balance.
    meta_art::Register();
    AnimatedButton* pass = ui::Button("SeasonPassOffer", root, "", {150, 150}, {-330, 330},
                                      Call<NoMovesOrTimePopup>(p, &NoMovesOrTimePopup::OnSeasonPassOfferPressed),
                                      meta_art::kSeasonStar);
    eng::Text* passLabel = ui::Text("Label", pass->gameObject(),
                                    eng::LocalText{"Premium", "Premium", "Premium", "Премиум", "Premium"}.Get(), 34,
                                    {190, 50}, {0, -92}, kTitle, true);
    passLabel->raycastTarget = false;
    FitOnOneLine(passLabel, 180);
    p->seasonPassOffer = pass->gameObject();
    // Hidden until UpdateSeasonPassOffer, called from Start, finds a started season whose pass is
    // not activated.
    pass->gameObject()->SetActive(false);
    AnimatedButton* exitButton = ui::Button("ExitButton", root, TranslatedText::GetGiveUpText(), {420, 130}, {0, -430},
               Call<NoMovesOrTimePopup>(p, &NoMovesOrTimePopup::OnExitButtonPressed), "UI/Button", kOrange);
    FitOnOneLine(exitButton->gameObject()->GetComponentInChildren<eng::Text>(), 360);
    return root;
  });
}
