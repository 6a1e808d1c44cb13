/*
 * Builds the settings, rating and consent popups and handles their buttons. RegisterSettingsPopups
 * ties a template key to each Build function, which makes the frame, adds the widgets and stores
 * in the popup's refs those that change later. Start and the click handlers work through these
 * refs, so the builder has to fill them before the popup starts, and the handlers test them for
 * null. Lasting state is kept outside the popups: the switches show stored preferences, the rating
 * popup sets a stored key, and both ways to rate go through the shared RateHelper::Instance. The
 * builders call shop_art::Register first because the icons are then asked for by name.
 */
#include "game/SettingsPopups.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Art.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Cloud.h"
#include "engine/services/Links.h"
#include "engine/services/Services.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "framework/BaseScene.h"
#include "framework/SoundManager.h"
#include "framework/SpriteSwapper.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/DialogToolkit.h"
#include "game/EconomyUi.h"
#include "game/Screens.h"
#include "game/ShopArt.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

// Gives an empty string while nobody is signed in, so SetUserId blanks the label and CopyUserId
// puts an empty text on the clipboard.
std::string SignedInPlayerId() {
  const eng::Cloud& cloud = eng::Services::Get().cloud();
  return cloud.IsSignedIn() ? cloud.PlayerId() : std::string{};
}

// Sets the picture's state directly, without a click, so showing a stored value does not toggle
// the sound or music. A missing button, or one without a SpriteSwapper, is left as it is.
void ShowSwitch(AnimatedButton* button, bool on) {
  if (!button) return;
  if (auto* swapper = button->gameObject()->GetComponent<SpriteSwapper>()) swapper->SetEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------- version

std::string VersionNumberText::ApplicationVersion() { return "1.0.0"; }

// With the default BundleVersion "1" the result is "v 1.0.0 (1)".
std::string VersionNumberText::Text() const { return "v " + ApplicationVersion() + " (" + BundleVersion + ")"; }

// The text is read once, at the start: a BundleVersion changed after that reaches HelpUrl but not
// the label. The component has to sit on the same object as its eng::Text.
void VersionNumberText::Start() {
  if (auto* label = GetComponent<eng::Text>()) label->SetText(Text());
}

// ---------------------------------------------------------------- settings

void SettingsPopup::Start() {
  UpdateAdsFreeLabel();
  UpdateButtons();
}

// Without a manager in the scene the mark is hidden, the same as when the ads-free mode is off.
void SettingsPopup::UpdateAdsFreeLabel() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  if (adsFreeActivated) adsFreeActivated->SetActive(m && m->IsAdsFreeMode());
}

void SettingsPopup::UpdateButtons() {
  // Read with 0 when nothing is stored: a switch shows on only for a stored 1.
  ShowSwitch(soundButton.get(), eng::Prefs().GetInt("sound_enabled", 0) == 1);
  ShowSwitch(musicButton.get(), eng::Prefs().GetInt("music_enabled", 0) == 1);
  // These three are hidden on every call, whatever the sign-in state. The copy button is a child
  // of userIdLabel, so it goes with the label. The save and sign-out buttons share one place, {0,
  // -350}, so showing both would draw one over the other.
  if (saveProgressButton) saveProgressButton->SetActive(false);
  if (signoutButton) signoutButton->SetActive(false);
  if (userIdLabel) userIdLabel->gameObject()->SetActive(false);
  // The hidden label still gets its text, so it already holds the current id if something shows
  // it.
  SetUserId();
}

void SettingsPopup::SetUserId() {
  if (userIdLabel) userIdLabel->SetText(SignedInPlayerId());
}

void SettingsPopup::CopyUserId() { eng::Services::Get().clipboard().SetText(SignedInPlayerId()); }

// Changes the sound only. The picture is swapped by the separate listener that Switch adds to the
// button, and the next UpdateButtons sets it again from the stored value.
void SettingsPopup::OnSoundButtonPressed() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ToggleSound();
}

void SettingsPopup::OnMusicButtonPressed() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ToggleMusic();
}

// Build "1" makes the address end in "lumoraV1"; without a version component it ends in "lumoraV".
// The build goes in unescaped, so it should hold only characters that a URL query allows.
std::string SettingsPopup::HelpUrl() const {
  const std::string build = versionNumber ? versionNumber->BundleVersion : std::string{};
  return helpHost + "/BugReport.html?game=lumoraV" + build;
}

void SettingsPopup::OnHelpButtonPressed() { eng::Services::Get().links().Open(HelpUrl()); }

// Opens the store through the helper but, unlike RateUsPopup::Rate, leaves
// StoredKeys::AppAlreadyRated alone and keeps the popup open.
void SettingsPopup::RateUs() {
  if (RateHelper* helper = RateHelper::Instance.get())
    helper->RateUs();
  else
    eng::log::Warn("settings: there is no rating helper in the scene");
}

void SettingsPopup::ExternalLogout() {
  eng::Ref<BaseScene> scene = parentScene;
  // The scene is a parameter, not a capture: a coroutine copies its by-value parameters into its
  // frame, while captures stay in the lambda object, which is gone at the end of this statement.
  // Forget lets the click handler return without waiting for the confirmation popup to close.
  [](eng::Ref<BaseScene> where) -> eng::Task<void> {
    co_await screens::OpenAndWait(where.get(), "Popups/LogoutConfirmationPopup");
  }(scene).Forget();
}

// Reached from the close button and from a click on the background, so a second press while the
// popup is closing must not call Close again.
void SettingsPopup::OnCloseButtonPressed() {
  if (!isClosing()) Close();
}

// ---------------------------------------------------------------- rating

eng::Ref<RateHelper> RateHelper::Instance;

// A second helper removes itself and returns before touching Instance, so callers keep reaching
// the first one. The comparison with this lets a repeated call on the registered helper pass.
void RateHelper::Awake() {
  if (Instance && Instance.get() != this) {
    eng::GameObject::Destroy(this);
    return;
  }
  Instance = this;
}

// The market scheme is handled by the store app on Android, not by a web browser.
void RateHelper::RateUs() { eng::Services::Get().links().Open("market://details?id=" + packageId); }

// The closing test comes first, so a quick second press does not open the store twice. The key is
// set on the press itself, even when there is no helper: nothing here learns whether a rating was
// given.
void RateUsPopup::Rate() {
  if (isClosing()) return;
  if (RateHelper* helper = RateHelper::Instance.get()) helper->RateUs();
  StoredKeys::AppAlreadyRated.Set(1);
  Close();
}

void RateUsPopup::OnCloseButtonPressed() {
  if (!isClosing()) Close();
}

// ---------------------------------------------------------------- consent

void ConsentPopup::Start() { UpdateButton(); }

// Runs at the start and on each change of the toggle. A popup without a toggle counts as not
// agreed, and its continue button stays hidden.
void ConsentPopup::UpdateButton() {
  if (button) button->SetActive(toggle && toggle->isOn());
}

// Does nothing when there is no configuration or when it carries no link.
void ConsentPopup::OpenLinks() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (config && config->termsAndPolicyLink) eng::Services::Get().links().Open(*config->termsAndPolicyLink);
}

// Tests the toggle again instead of relying on the button being hidden, so a call from elsewhere
// cannot get past the agreement either.
void ConsentPopup::OnContinuePressed() {
  if (isClosing() || !toggle || !toggle->isOn()) return;
  Close();
}

// ---------------------------------------------------------------- templates

namespace {

using namespace economy_ui;

// Makes a 200 x 200 button that first shows the `on` picture, whatever is stored;
// SettingsPopup::Start then puts the right one in place through ShowSwitch. The SpriteSwapper
// added here is the component ShowSwitch looks for.
AnimatedButton* Switch(const char* name, eng::GameObject* parent, eng::Vec2 at, const char* on, const char* off,
                       std::function<void()> onClick) {
  AnimatedButton* button = ui::Button(name, parent, "", {200, 200}, at, std::move(onClick), on);
  auto* swapper = button->gameObject()->AddComponent<SpriteSwapper>();
  swapper->enabledSprite = eng::Sprites::Get(on);
  swapper->disabledSprite = eng::Sprites::Get(off);
  // The picture changes with the press, as the switch's own swap action.
  eng::Ref<SpriteSwapper> ref(swapper);
  // The listener keeps a Ref and tests it at each press, because it belongs to the button and not
  // to the swapper.
  button->onClick.AddListener([ref] {
    if (ref) ref->SwapSprite();
  });
  return button;
}

// The button's own label stays empty, and a separate one is made to the right of the icon. It is
// handed back through `text`, which must not be null, so that the caller can translate it.
AnimatedButton* IconButton(const char* name, eng::GameObject* parent, const char* icon, const std::string& label,
                           eng::Vec2 at, std::function<void()> onClick, eng::Text** text) {
  AnimatedButton* button = ui::Button(name, parent, "", {560, 130}, at, std::move(onClick), "UI/Button",
                                      eng::Color::White());
  // The icon ignores pointer hits, so a press on it counts for the button. Measured from the
  // button's centre, the icon covers -260 to -160 and the label -140 to 240, inside the button's
  // -280 to 280.
  ui::Image("Icon", button->gameObject(), icon, {100, 100}, {-210, 0})->raycastTarget = false;
  *text = ui::Text("Label", button->gameObject(), label, 50, {380, 100}, {50, 0}, eng::Color::White(), true);
  (*text)->shadowOffset = {0, -3};
  return button;
}

eng::GameObject* BuildSettingsPopup(eng::GameObject* parent) {
  shop_art::Register();
  const eng::Vec2 size{920, 1120};
  auto* p = PopupFrame<SettingsPopup>(parent, "SettingsPopup", size, "Settings");
  eng::GameObject* root = p->gameObject();
  // The title is looked up by name among the children PopupFrame made, and skipped if there is
  // none. It may be 920 - 200 = 720 units wide, which leaves 100 free on each side.
  if (eng::Transform* title = root->transform()->Find("Title"))
    shop_art::TranslateAndFit(title->gameObject()->GetComponent<eng::Text>(), "Paramètres", "Einstellungen",
                              "Настройки", "Ajustes", size.x - 200);
  CloseButton(root, size, Call<SettingsPopup>(p, &SettingsPopup::OnCloseButtonPressed));
  p->soundButton = Switch("SoundButton", root, {-150, 300}, "UI/SoundOn", "UI/SoundOff",
                          Call<SettingsPopup>(p, &SettingsPopup::OnSoundButtonPressed));
  p->musicButton = Switch("MusicButton", root, {150, 300}, "UI/MusicOn", "UI/MusicOff",
                          Call<SettingsPopup>(p, &SettingsPopup::OnMusicButtonPressed));
  // The ads-free mark.
  eng::GameObject* adsFree = ui::Element("AdsFreeActivated", root, {700, 110}, {0, 130});
  ui::Image("Icon", adsFree, shop_art::kNoAds, {100, 100}, {-280, 0})->raycastTarget = false;
  shop_art::TranslateAndFit(ui::Text("Label", adsFree, "No ads activated", 48, {560, 100}, {50, 0},
                                                  kTitle, true),
                                         "Sans publicité activé", "Werbefrei aktiviert", "Реклама отключена",
                                         "Sin anuncios activado", 540);
  // The parent element is kept, not the label, so that UpdateAdsFreeLabel shows or hides the icon
  // and the text together.
  p->adsFreeActivated = adsFree;
  // One variable serves two buttons: each IconButton call overwrites it, so a label has to be
  // translated before the next button is made.
  eng::Text* label = nullptr;
  IconButton("HelpButton", root, shop_art::kHelp, "Help", {0, -30}, Call<SettingsPopup>(p, &SettingsPopup::OnHelpButtonPressed),
             &label);
  shop_art::TranslateAndFit(label, "Aide", "Hilfe", "Помощь", "Ayuda", 360);
  IconButton("RateButton", root, shop_art::kRate, "Rate us", {0, -190}, Call<SettingsPopup>(p, &SettingsPopup::RateUs),
             &label);
  shop_art::TranslateAndFit(label, "Notez-nous", "Bewerten", "Оценить", "Valóranos", 360);
  // Hidden when the popup starts: saving to an account and signing out are not offered.
  eng::Text* saveLabel = nullptr;
  p->saveProgressButton =
      IconButton("SaveProgressButton", root, shop_art::kCopy, "Save progress", {0, -350},
                 Call<SettingsPopup>(p, &SettingsPopup::ExternalLogin), &saveLabel)
          ->gameObject();
  shop_art::TranslateAndFit(saveLabel, "Sauvegarder", "Speichern", "Сохранить", "Guardar", 360);
  eng::Text* signoutLabel = nullptr;
  p->signoutButton = IconButton("SignoutButton", root, shop_art::kCopy, "Sign out", {0, -350},
                                Call<SettingsPopup>(p, &SettingsPopup::ExternalLogout), &signoutLabel)
                         ->gameObject();
  shop_art::TranslateAndFit(signoutLabel, "Déconnexion", "Abmelden", "Выйти", "Cerrar sesión", 360);
  p->userIdLabel = ui::Text("UserId", root, "", 34, {800, 60}, {0, -440}, kBody);
  // An invisible button of the label's own size makes the whole id line clickable. Its colour has
  // alpha 0, so only the id is seen.
  ui::Button("CopyUserIdButton", p->userIdLabel->gameObject(), "", {800, 60}, {}, Call<SettingsPopup>(p, &SettingsPopup::CopyUserId),
             "UI/White", eng::Color(1, 1, 1, 0))
      ->transform()
      ->SetAsFirstSibling();
  eng::Text* version = ui::Text("Version", root, "", 36, {600, 60}, {0, -500}, kBody);
  // Added to the label's own object because VersionNumberText::Start looks for the eng::Text
  // there. HelpUrl takes the build number from this same component.
  p->versionNumber = version->gameObject()->AddComponent<VersionNumberText>();
  return root;
}

eng::GameObject* BuildRateUsPopup(eng::GameObject* parent) {
  shop_art::Register();
  const eng::Vec2 size{880, 900};
  auto* p = PopupFrame<RateUsPopup>(parent, "RateUsPopup", size, "Enjoying the game?");
  eng::GameObject* root = p->gameObject();
  if (eng::Transform* title = root->transform()->Find("Title"))
    shop_art::TranslateAndFit(title->gameObject()->GetComponent<eng::Text>(), "Le jeu vous plaît\u00A0?",
                              "Gefällt dir das Spiel?", "Нравится игра?", "¿Te gusta el juego?", size.x - 200);
  CloseButton(root, size, Call<RateUsPopup>(p, &RateUsPopup::OnCloseButtonPressed));
  // The centres lie at -280, -140, 0, 140 and 280, so stars 120 wide stand 20 apart. They are
  // decoration and take no clicks; the popup does not ask for a number of stars.
  for (int i = 0; i < 5; ++i)
    ui::Image("Star", root, "UI/StarOn", {120, 120}, {-280.f + 140.f * static_cast<float>(i), 170})->raycastTarget = false;
  // Only translated, not passed to TranslateAndFit, which would shrink this sentence to fit a
  // single line; the box is 200 high to hold several.
  TranslatedText::Translate(ui::Text("Text", root, "Give us five stars in the store: it helps us a lot!", 48,
                                     {760, 200}, {0, -30}, kBody),
                            "Donnez-nous cinq étoiles dans le store\u00A0: cela nous aide beaucoup\u00A0!",
                            "Gib uns fünf Sterne im Store: Das hilft uns sehr!",
                            "Поставь нам пять звёзд в магазине: это очень нам поможет!",
                            "Danos cinco estrellas en la tienda: ¡nos ayuda mucho!");
  AnimatedButton* rate = ui::Button("RateButton", root, "Rate", {440, 150}, {0, -280},
                                    Call<RateUsPopup>(p, &RateUsPopup::Rate), "UI/Button", kGreen);
  if (auto* label = rate->gameObject()->GetComponentInChildren<eng::Text>())
    shop_art::TranslateAndFit(label, "Noter", "Bewerten", "Оценить", "Valorar", 400);
  return root;
}

eng::GameObject* BuildConsentPopup(eng::GameObject* parent) {
  shop_art::Register();
  const eng::Vec2 size{920, 1200};
  // No CloseButton is added here, unlike in the other two popups: the popup's own way out is the
  // continue button, which needs the tick.
  auto* p = PopupFrame<ConsentPopup>(parent, "ConsentPopup", size, "Welcome!");
  eng::GameObject* root = p->gameObject();
  if (eng::Transform* title = root->transform()->Find("Title"))
    shop_art::TranslateAndFit(title->gameObject()->GetComponent<eng::Text>(), "Bienvenue\u00A0!", "Willkommen!",
                              "Добро пожаловать!", "¡Bienvenido!", size.x - 200);
  TranslatedText::Translate(
      ui::Text("Text", root,
               "Before you play, please read and accept our terms of use and privacy policy. We use your data to "
               "keep your progress and to show advertisements.",
               44, {800, 380}, {0, 250}, kBody),
      "Avant de jouer, veuillez lire et accepter nos conditions d'utilisation et notre politique de "
      "confidentialité. Nous utilisons vos données pour garder votre progression et afficher des publicités.",
      "Bitte lies und akzeptiere vor dem Spielen unsere Nutzungsbedingungen und Datenschutzerklärung. Wir nutzen "
      "deine Daten, um deinen Fortschritt zu speichern und Werbung zu zeigen.",
      "Перед игрой прочитай и прими наши условия использования и политику конфиденциальности. Мы используем твои "
      "данные, чтобы сохранять прогресс и показывать рекламу.",
      "Antes de jugar, lee y acepta nuestras condiciones de uso y la política de privacidad. Usamos tus datos para "
      "guardar tu progreso y mostrar anuncios.");
  AnimatedButton* link = ui::Button("TermsButton", root, "Terms of use and privacy policy", {760, 110}, {0, 0},
                                    Call<ConsentPopup>(p, &ConsentPopup::OpenLinks), "UI/White", eng::Color(1, 1, 1, 0));
  // The button's background is transparent, so the blue text alone marks it as a link. The long
  // wording may shrink to size 26 and no further, instead of the default 24.
  if (auto* label = link->gameObject()->GetComponentInChildren<eng::Text>()) {
    label->SetColor(eng::Color::Rgb(40, 110, 220));
    shop_art::TranslateAndFit(label, "Conditions d'utilisation et confidentialité", "Nutzungsbedingungen und Datenschutz",
                              "Условия и конфиденциальность", "Condiciones de uso y privacidad", 720, 26);
  }
  // The agreement: a box ticked by a click, with its text.
  eng::Image* box = ui::Image("Toggle", root, shop_art::kCheckBox, {110, 110}, {-330, -170});
  auto* toggle = box->gameObject()->AddComponent<eng::Toggle>();
  eng::Image* mark = ui::Image("CheckMark", box->gameObject(), shop_art::kCheckMark, {100, 100});
  // The mark covers the box, so it ignores pointer hits and leaves the click to the box that
  // carries the toggle.
  mark->raycastTarget = false;
  toggle->graphic = mark;
  // Sets the unticked start without raising onValueChanged. The continue button gets its first
  // state from ConsentPopup::Start instead.
  toggle->SetIsOnWithoutNotify(false);
  // The new value is ignored because UpdateButton reads the toggle itself, through the popup's
  // ref.
  toggle->onValueChanged.AddListener([ref = eng::Ref<ConsentPopup>(p)](bool) {
    if (ref) ref->UpdateButton();
  });
  auto* click = box->gameObject()->AddComponent<Brimlace::ToggleUI>();
  click->toggle = toggle;
  toggle->onValueChanged.AddListener([ref = eng::Ref<Brimlace::ToggleUI>(click)](bool) {
    if (ref) ref->ToggleisOnPlaySoundEffect();
  });
  // Without this ref UpdateButton would keep the continue button hidden even after a tick.
  p->toggle = toggle;
  shop_art::TranslateAndFit(ui::Text("ToggleLabel", root, "I agree", 50, {560, 110}, {30, -170}, kTitle,
                                                  true, eng::TextAnchor::MiddleLeft),
                                         "J'accepte", "Ich stimme zu", "Я согласен", "Acepto", 540);
  AnimatedButton* cont = ui::Button("ContinueButton", root, TranslatedText::GetContinueText(), {480, 150}, {0, -400},
                                    Call<ConsentPopup>(p, &ConsentPopup::OnContinuePressed), "UI/Button", kGreen);
  // GetContinueText supplies the wording, so no translations are attached here; the label is only
  // fitted, to 440 of the button's 480 units.
  if (auto* label = cont->gameObject()->GetComponentInChildren<eng::Text>()) FitOnOneLine(label, 440);
  p->button = cont->gameObject();
  return root;
}

}  // namespace

// Hands over the functions only: a popup is built when its template is used. This has to run
// before the first of the three is opened by its key.
void RegisterSettingsPopups() {
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register(screens::kSettingsPopup, BuildSettingsPopup);
  t.Register(screens::kRateUsPopup, BuildRateUsPopup);
  t.Register(screens::kConsentPopup, BuildConsentPopup);
}
