/*
 * Answers advertisement requests locally in three ways: a card on the screen with a countdown,
 * fixed replies chosen by a mode, and a recorder that only stores what was asked. A successful
 * show is reported as Shown, then Rewarded for a rewarded video watched to the end, then Closed.
 * The scripted provider sends all of these within Show, while the card sends Shown there and
 * leaves the rest to its component's close callback.
 */
#include "engine/services/AdProviders.h"

#include <cmath>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceUi.h"
#include "engine/services/SystemLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

const LocalText kAdvertisement{"Advertisement", "Publicité", "Werbung", "Реклама", "Anuncio"};
const LocalText kCloseIn{"Close in {}", "Fermer dans {}", "Schließen in {}", "Закрыть через {}", "Cerrar en {}"};
const LocalText kClose{"Close", "Fermer", "Schließen", "Закрыть", "Cerrar"};
const LocalText kWatchForReward{"Watch to the end to get your reward.", "Regardez jusqu'au bout pour votre récompense.",
                                "Bis zum Ende ansehen, um die Belohnung zu erhalten.",
                                "Досмотрите до конца, чтобы получить награду.",
                                "Mira hasta el final para obtener tu recompensa."};
const LocalText kRewardEarned{"Reward earned! Close to collect it.", "Récompense gagnée ! Fermez pour la récupérer.",
                              "Belohnung verdient! Schließen, um sie zu erhalten.",
                              "Награда получена! Закройте, чтобы забрать её.",
                              "¡Recompensa ganada! Cierra para recogerla."};
const LocalText kThanks{"Thank you for watching.", "Merci d'avoir regardé.", "Danke fürs Zuschauen.",
                        "Спасибо за просмотр.", "Gracias por mirar."};

AdInfo InfoOf(AdFormat format, std::string_view network, std::string_view instance) {
  return {std::string(ToString(format)), std::string(network), std::string(instance)};
}

ImpressionData ImpressionOf(const AdInfo& info) { return {info.adNetwork, info.adUnit, info.instanceName, 0, "undisclosed"}; }

// The full-screen card: counts down in real time, then offers its close button.
class AdCard final : public Component {
 public:
  AdFormat format = AdFormat::Interstitial;
  double remaining = CardAdProvider::kCountdownSeconds;
  std::function<void(bool watched)> onClose;  // once, when the player closes it or it is destroyed
  Ref<Text> countdown;
  Ref<Text> hint;
  Ref<GameObject> closeButton;

  void Close() {
    if (closed_) return;
    // Set before the callback and the destruction, so that a second click or the OnDestroy that
    // follows cannot report the closing again.
    closed_ = true;
    if (onClose) onClose(remaining <= 0);
    GameObject::Destroy(gameObject());
  }

 protected:
  void Update() override {
    // The frame that crosses zero still reaches Refresh, which swaps the countdown for the close
    // button; after that there is nothing left to update.
    if (remaining <= 0) return;
    // Unscaled time keeps the countdown running while the game's own time is slowed or stopped.
    remaining -= Engine::Get().time().unscaledDeltaTime();
    Refresh();
  }
  void OnDestroy() override {
    if (closed_) return;
    closed_ = true;
    // Destruction without Close counts as not watched, even when the countdown had already run
    // out, so it brings no reward.
    if (onClose) onClose(false);
  }

 public:
  void Refresh() {
    const bool done = remaining <= 0;
    if (countdown) {
      countdown->gameObject()->SetActive(!done);
      // Rounding up shows 5 with 4.2 seconds left and keeps 1 on display until the end; the max
      // absorbs the last frame's overshoot below zero. The format string depends on the language,
      // so it can only be checked at run time.
      countdown->SetText(fmt::format(fmt::runtime(kCloseIn.Get()), static_cast<int>(std::ceil(std::max(0.0, remaining)))));
    }
    if (closeButton) closeButton->SetActive(done);
    if (hint && format == AdFormat::RewardedVideo) hint->SetText(done ? kRewardEarned.Get() : kWatchForReward.Get());
    // An interstitial's hint keeps the text Show gave it and merely appears at the end, whereas a
    // rewarded video's hint is visible throughout and changes its words.
    if (hint && format == AdFormat::Interstitial) hint->gameObject()->SetActive(done);
  }

 private:
  bool closed_ = false;
};

}  // namespace

// ---------------------------------------------------------------- the card

CardAdProvider::~CardAdProvider() {
  // The engine may be gone before the provider, in which case there is no object left to destroy.
  // Otherwise a card still open reports Closed through its OnDestroy.
  if (Engine::TryGet()) GameObject::Destroy(card_.get());
}

void CardAdProvider::Load(AdFormat format) {
  // The card needs nothing from afar: every load succeeds.
  Send(Answer(format, AdAnswer::Kind::Loaded, InfoOf(format, kNetwork, "Card"), {}, std::nullopt));
}

void CardAdProvider::Show(AdFormat format, const AdPlacement& placement) {
  using namespace service_ui;
  (void)placement;
  const AdInfo info = InfoOf(format, kNetwork, "Card");
  GameObject* root = MakeOverlayCanvas("AdvertisementCard", 30000);
  MakeCover(root, {0.07f, 0.07f, 0.11f, 1});
  auto* card = root->AddComponent<AdCard>();
  card->format = format;

  GameObject* top = MakeElement("Top", root, {1000, 120}, {0, -150}, {0.5f, 1});
  MakeLabel("Title", top, kAdvertisement.Get(), 72, {1000, 120}, {}, {0.85f, 0.85f, 0.9f, 1}, true);
  GameObject* panel = MakeImage("Content", root, "UI/Panel", {860, 980}, {0, 90})->gameObject();
  MakeImage("Icon", panel, "App/Icon", {460, 460}, {0, 150});
  card->hint = MakeLabel("Hint", panel, "", 48, {740, 260}, {0, -280}, {0.22f, 0.2f, 0.3f, 1});
  card->hint->SetText(format == AdFormat::RewardedVideo ? kWatchForReward.Get() : kThanks.Get());
  GameObject* bottom = MakeElement("Bottom", root, {1000, 160}, {0, 260}, {0.5f, 0});
  card->countdown = MakeLabel("Countdown", bottom, "", 60, {1000, 120}, {}, {0.85f, 0.85f, 0.9f, 1}, true);
  // The button's handler tests this reference before using it, so a click arriving after the card
  // has gone does nothing.
  Ref<AdCard> self = card;
  card->closeButton = MakeButton("Close", bottom, kClose.Get(), {480, 150}, {}, false, [self] {
                        if (self) self->Close();
                      })->gameObject();

  // The callback holds the sink itself and not the provider, so a card that outlives its provider
  // can still report its closing.
  std::shared_ptr<AdSink> sink = sink_;
  card->onClose = [sink, format, info](bool watched) {
    if (!sink) return;
    // The reward goes out before Closed, so whoever handles Closed can already know whether one
    // was earned.
    if (watched && format == AdFormat::RewardedVideo) sink->Send(Answer(format, AdAnswer::Kind::Rewarded, info, {}, std::nullopt));
    sink->Send(Answer(format, AdAnswer::Kind::Closed, info, {}, std::nullopt));
  };
  // Sets the starting state before the first Update: with time left, the countdown shows and the
  // close button is hidden.
  card->Refresh();
  card_ = root;
  // Sent last, when the card is complete and card_ already refers to it.
  Send(Answer(format, AdAnswer::Kind::Shown, info, {}, ImpressionOf(info)));
}

// ---------------------------------------------------------------- scripted

std::string_view ScriptedAdProvider::name() const {
  switch (mode_) {
    case Mode::Instant: return "instant";
    case Mode::NoFill: return "none";
    case Mode::FailToShow: return "fail";
    case Mode::Silent: break;
  }
  return "silent";
}

void ScriptedAdProvider::Load(AdFormat format) {
  const AdInfo info = InfoOf(format, name(), "Scripted");
  if (mode_ == Mode::Silent) return;
  // Only this mode fails a load. FailToShow loads normally, so that its failure comes from Show.
  if (mode_ == Mode::NoFill)
    Send(Answer(format, AdAnswer::Kind::LoadFailed, info, {AdError::kNoFill, "no advertisement to show"}, std::nullopt));
  else
    Send(Answer(format, AdAnswer::Kind::Loaded, info, {}, std::nullopt));
}

void ScriptedAdProvider::Show(AdFormat format, const AdPlacement& placement) {
  (void)placement;
  const AdInfo info = InfoOf(format, name(), "Scripted");
  switch (mode_) {
    case Mode::Silent: return;
    case Mode::NoFill:
      // Loads never succeed in this mode, so a show is refused as not ready, unlike the playing
      // error of the next case.
      Send(Answer(format, AdAnswer::Kind::ShowFailed, info, {AdError::kNoAdReady, "no advertisement to show"}, std::nullopt));
      return;
    case Mode::FailToShow:
      Send(Answer(format, AdAnswer::Kind::ShowFailed, info, {AdError::kShowFailed, "the advertisement failed to play"},
            std::nullopt));
      return;
    // The whole life of an advertisement is sent before Show returns, in the same order as the
    // card's answers.
    case Mode::Instant:
      Send(Answer(format, AdAnswer::Kind::Shown, info, {}, ImpressionOf(info)));
      if (format == AdFormat::RewardedVideo) Send(Answer(format, AdAnswer::Kind::Rewarded, info, {}, std::nullopt));
      Send(Answer(format, AdAnswer::Kind::Closed, info, {}, std::nullopt));
      return;
  }
}

// ---------------------------------------------------------------- manual

void ManualAdProvider::Load(AdFormat format) {
  // The lock lets requests be recorded on one thread while another reads them. No answer is sent
  // from here.
  std::lock_guard<std::mutex> lock(mutex_);
  // The flag tells the two kinds of request apart: false for a load, true for a show.
  requests_.push_back({format, false, {}});
}

void ManualAdProvider::Show(AdFormat format, const AdPlacement& placement) {
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.push_back({format, true, placement});
}

// Setting a key twice keeps both entries, in the order of the calls.
void ManualAdProvider::SetMetaData(const std::string& key, const std::string& value) { metaData.emplace_back(key, value); }

std::vector<ManualAdProvider::Request> ManualAdProvider::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Returns a copy made under the lock, so the caller can walk through it while new requests
  // arrive.
  return requests_;
}

// Gives null for any other mode, "silent" included, so the caller must test the result.
std::unique_ptr<AdProvider> MakeAdProvider(std::string_view mode) {
  if (mode == "card") return std::make_unique<CardAdProvider>();
  if (mode == "instant") return std::make_unique<ScriptedAdProvider>(ScriptedAdProvider::Mode::Instant);
  if (mode == "none") return std::make_unique<ScriptedAdProvider>(ScriptedAdProvider::Mode::NoFill);
  if (mode == "fail") return std::make_unique<ScriptedAdProvider>(ScriptedAdProvider::Mode::FailToShow);
  return nullptr;
}

}  // namespace eng
