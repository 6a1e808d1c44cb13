/*
 * Keeps the player's avatar, frame and name in the stored settings and runs the popups that show
 * and edit them, along with the sign-in and sign-out popups. Reads go through UserProfileManager,
 * which turns unusable stored values into "none chosen" or a fresh name. The edit popup works on a
 * draft: selections and typed names change only its own fields until OnSaveChanges writes them and
 * refreshes the map and the profile popup. Sign-in and sign-out requests are handed to
 * ProfileManager. The templates at the end build each popup and connect its buttons to these
 * methods.
 */
#include "game/UserProfile.h"

#include <algorithm>

#include "board/api/LiveEventsApi.h"
#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/SystemLanguage.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/StateManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

// Any index outside the set becomes -1, the mark for "none chosen": with a count of 6, 5 stays 5,
// while 6 and -3 both give -1.
int InRange(int index, int count) { return index >= 0 && index < count ? index : -1; }

// The profile popups close to the map when they stand over a level.
void ToTheMapFromALevel() {
  // Does nothing unless a level is active. The state change is started and not awaited, so the
  // popup's own closing goes on at once.
  if (screens::ActiveGameScene())
    if (StateManager* states = StateManager::Instance.get()) states->ChangeState("levels").Forget();
}

// A label that shows a name as it is: no tags read.
eng::Text* NameLabel(eng::GameObject* parent, const char* name, int size, eng::Vec2 box, eng::Vec2 at) {
  eng::Text* t = ui::Text(name, parent, "", size, box, at, economy_ui::kBody, true);
  // The name is typed by the player: "<b>Al" must appear with its brackets instead of turning the
  // label bold.
  t->richText = false;
  t->wrap = false;
  return t;
}

// The position in the list is the index that gets stored, so reordering the pictures would change
// what players have already chosen.
std::vector<std::string> Pictures(std::string (*sprite)(int), int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(sprite(i));
  return out;
}

// An index outside the list leaves the present picture alone. The sign is tested before the cast,
// since -1 as size_t would be a huge number.
void ShowPicture(eng::Image* image, const std::vector<std::string>& pictures, int index) {
  if (image && index >= 0 && static_cast<size_t>(index) < pictures.size()) image->SetSprite(pictures[static_cast<size_t>(index)]);
}

}  // namespace

// ---------------------------------------------------------------- the stored profile

eng::Ref<UserProfileManager> UserProfileManager::Instance;

void UserProfileManager::Awake() {
  eng::GameObject::DontDestroyOnLoad(gameObject());
  // The first live manager stays. A later one destroys its own object and returns before it can
  // replace Instance.
  if (UserProfileManager* live = Instance.get(); live && live != this) {
    eng::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
}

// Range checks are made on reading: a missing key (-1) and an index past the present set both read
// as none chosen.
int UserProfileManager::UserProfileAvatar() { return InRange(StoredKeys::UserAvatar.Get(), meta_art::kAvatarCount); }
// Written as given and not flushed; the caller needs a later StoredKeys::Save(), which
// SetUserProfileName makes for an accepted name.
void UserProfileManager::SetUserProfileAvatar(int index) { StoredKeys::UserAvatar.Set(index); }
int UserProfileManager::UserProfileFrame() { return InRange(StoredKeys::UserFrame.Get(), meta_art::kFrameCount); }
void UserProfileManager::SetUserProfileFrame(int index) { StoredKeys::UserFrame.Set(index); }

// Drops control characters, trims spaces at both ends and limits the length: "  Al", a tab, then
// "ex " becomes "Alex". Returns an empty string when nothing but spaces and control characters was
// typed, which callers treat as "no name". Cleaning a clean name again changes nothing, so stored
// names can pass through here on every read.
std::string UserProfileManager::CleanName(std::string_view typed) {
  std::string kept;
  // Unsigned on purpose: the bytes of non-ASCII letters are 0x80 and above, and as signed chars
  // they would be negative and fail the test against 0x20.
  for (unsigned char c : typed)
    if (c >= 0x20 && c != 0x7F) kept += static_cast<char>(c);
  const size_t first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
  // At most kNameLength characters (UTF-8 code points), cut between two of them.
  size_t chars = 0, cut = 0;
  for (; cut < kept.size(); ++cut) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "É" is C3 89, so C3
    // counts as one and 89 is passed over. The loop therefore stops only on the first byte of the
    // character that is one too many, and a shorter name runs to its end uncut.
    if ((static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80) continue;
    if (chars == kNameLength) break;
    ++chars;
  }
  kept.resize(cut);
  // The cut can fall just after a space inside a longer name, so the end is trimmed once more.
  const size_t last = kept.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : kept.substr(0, last + 1);
}

// Reading can also write: when the stored name is missing or cleans to nothing, a name such as
// "user4821" is made, stored and saved at once, so later reads return the same one. The result is
// never empty.
std::string UserProfileManager::UserProfileName() {
  std::string name = CleanName(StoredKeys::Username.Get());
  if (!name.empty()) return name;
  name = "user" + std::to_string(eng::Engine::Get().random().Range(1, 1'000'000));
  StoredKeys::Username.Set(name);
  StoredKeys::Save();
  return name;
}

void UserProfileManager::SetUserProfileName(std::string_view name) {
  const std::string clean = CleanName(name);
  // A name that cleans to nothing is ignored: the old one stays, and nothing is saved by this
  // call.
  if (clean.empty()) return;
  StoredKeys::Username.Set(clean);
  StoredKeys::Save();
}

// ---------------------------------------------------------------- profile popup

void UserProfilePopup::Start() {
  UpdateProfile();
  CountStars();
  // Without a manager the label keeps the "0" it was built with.
  if (cupsAchievement)
    if (ZiraziRoravManager* manager = ZiraziRoravManager::instance.get())
      cupsAchievement->SetText(std::to_string(manager->StarsLeagueCups()));
  ShowAmazonRaceWins();
}

// Runs on opening and again after the edit popup saves, so it must set everything an edit can
// change.
void UserProfilePopup::UpdateProfile() {
  ShowPicture(avatar.get(), avatars, UserProfileManager::UserProfileAvatar());
  const int f = UserProfileManager::UserProfileFrame();
  if (frame) {
    // The template gives the portrait the first frame's picture, so with no frame chosen the image
    // has to be hidden and not just left unset.
    frame->gameObject()->SetActive(f >= 0);
    ShowPicture(frame.get(), frames, f);
  }
  if (username) username->SetText(UserProfileManager::UserProfileName());
}

void UserProfilePopup::CountStars() {
  int stars = 0;
  // The furthest open level is left out of the sum: with NextLevel at 4 and stars 3, 2 and 3 on
  // levels 1 to 3, the total is 8. At 1 the loop does not run and the total is 0.
  for (int level = 1; level < StoredKeys::NextLevel(); ++level) stars += StoredKeys::LevelStars(level);
  if (starsAchievement) starsAchievement->SetText(std::to_string(stars));
}

void UserProfilePopup::ShowAmazonRaceWins() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (!amazonRacesWins) return;
  // The cell stays hidden until the player's next level reaches the level where competitions
  // start, and also while there is no configuration to tell that level.
  if (!config || StoredKeys::NextLevel() < config->competitionStartLevel) {
    amazonRacesWins->SetActive(false);
    return;
  }
  amazonRacesWins->SetActive(true);
  const ILiveEvents* events = ILiveEvents::Get();
  if (amazonRacesWinsCount) amazonRacesWinsCount->SetText(std::to_string(events ? events->CompetitionWinCount() : 0));
}

void UserProfilePopup::OnEditButtonPressed() { ShowEditProfileAsync().Forget(); }

eng::Task<void> UserProfilePopup::ShowEditProfileAsync() {
  // Nothing follows the wait: OnSaveChanges refreshes this popup itself, so closing the editor
  // without saving needs no redraw.
  co_await screens::OpenAndWait(parentScene.get(), "Popups/UserProfileEditPopup");
}

void UserProfilePopup::Close() {
  // A repeated press while the popup is closing must not ask for the state change a second time.
  if (isClosing()) return;
  ToTheMapFromALevel();
  Popup::Close();
}

// ---------------------------------------------------------------- edit popup

void UserProfileEditPopup::Start() {
  // The draft starts from the stored profile. With no avatar stored, the placeholder picture stays
  // and no button is marked.
  const int a = UserProfileManager::UserProfileAvatar();
  if (a >= 0) {
    ShowPicture(avatar.get(), avatars, a);
    editedAvatar = a;
    UpdateMarkState(a);
  }
  const int f = UserProfileManager::UserProfileFrame();
  if (frame) frame->gameObject()->SetActive(f >= 0);
  if (f >= 0) {
    ShowPicture(frame.get(), frames, f);
    editedFrame = f;
    UpdateFrameMarkState(f);
  }
  editedUsername = UserProfileManager::UserProfileName();
  // Set without notifying, so that filling the field is not taken for an edit by the player.
  if (inputText) inputText->SetTextWithoutNotify(editedUsername);
  eng::Ref<UserProfileEditPopup> self(this);
  // The position of a button in its list is the index it selects, so the buttons must stand in the
  // same order as the pictures. Each listener keeps its own copy of the index and checks that the
  // popup still exists.
  for (size_t i = 0; i < avatarObjects.size(); ++i)
    if (auto* b = avatarObjects[i] ? avatarObjects[i]->GetComponent<AnimatedButton>() : nullptr)
      b->onClick.AddListener([self, i] {
        if (self) self->OnAvatarSelected(static_cast<int>(i));
      });
  for (size_t i = 0; i < frameObjects.size(); ++i)
    if (auto* b = frameObjects[i] ? frameObjects[i]->GetComponent<AnimatedButton>() : nullptr)
      b->onClick.AddListener([self, i] {
        if (self) self->OnFrameSelected(static_cast<int>(i));
      });
}

void UserProfileEditPopup::OnAvatarSelected(int index) {
  ShowPicture(avatar.get(), avatars, index);
  editedAvatar = index;
  // With no frame chosen yet, the first one is previewed around the new avatar. editedFrame stays
  // -1 here; OnSaveChanges turns it into 0, so the saved frame is the one previewed.
  if (editedFrame == -1 && frame && !frames.empty()) {
    frame->SetSprite(frames.front());
    frame->gameObject()->SetActive(true);
  }
  UpdateMarkState(index);
}

void UserProfileEditPopup::OnFrameSelected(int index) {
  ShowPicture(frame.get(), frames, index);
  if (frame) frame->gameObject()->SetActive(true);
  editedFrame = index;
  UpdateFrameMarkState(index);
}

namespace {
// Switches on the mark of the button at the index and switches off the others, so at most one is
// marked. The mark is expected as the button's first child, where PictureButton puts it; a button
// without children is skipped.
void Mark(const std::vector<eng::Ref<eng::Image>>& buttons, int index) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    eng::Image* b = buttons[i].get();
    if (!b || b->transform()->childCount() == 0) continue;
    b->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) == index);
  }
}
}  // namespace

void UserProfileEditPopup::UpdateMarkState(int index) { Mark(avatarObjects, index); }
void UserProfileEditPopup::UpdateFrameMarkState(int index) { Mark(frameObjects, index); }

// Both pages stay built and only their visibility and the tab pictures change, so selections made
// on one page survive a visit to the other.
void UserProfileEditPopup::AvatarTabSelected() {
  if (framesRoot) framesRoot->SetActive(false);
  if (avatarsRoot) avatarsRoot->SetActive(true);
  if (avatarTabButton) avatarTabButton->SetSprite(selectedButton);
  if (frameTabButton) frameTabButton->SetSprite(defaultButton);
}

void UserProfileEditPopup::FrameTabSelected() {
  if (avatarsRoot) avatarsRoot->SetActive(false);
  if (framesRoot) framesRoot->SetActive(true);
  if (frameTabButton) frameTabButton->SetSprite(selectedButton);
  if (avatarTabButton) avatarTabButton->SetSprite(defaultButton);
}

void UserProfileEditPopup::OnUsernameEntered(std::string newUsername) {
  const std::string clean = UserProfileManager::CleanName(newUsername);
  // An entry with nothing usable is refused, and the field goes back to the stored name.
  if (clean.empty()) {
    if (inputText) inputText->SetTextWithoutNotify(UserProfileManager::UserProfileName());
    return;
  }
  editedUsername = clean;
  // The field is rewritten only when cleaning changed the text: "  Ana " is replaced by "Ana",
  // while "Ana" is left alone.
  if (inputText && inputText->text() != clean) inputText->SetTextWithoutNotify(clean);
}

void UserProfileEditPopup::OnSaveChanges() {
  // An avatar is not saved without a frame: avatar 3 with frame -1 is stored as avatar 3 with
  // frame 0.
  if (editedFrame == -1 && editedAvatar != -1) editedFrame = 0;
  // The frame and the avatar first, so that the name's save keeps all three.
  UserProfileManager::SetUserProfileFrame(editedFrame);
  UserProfileManager::SetUserProfileAvatar(editedAvatar);
  UserProfileManager::SetUserProfileName(editedUsername);
  // Either view may be absent, so each is redrawn only if found. The edit popup itself stays open
  // after saving.
  if (ILevelMapView* map = screens::Find<ILevelMapView>()) map->UpdateUserProfileAvatar();
  if (UserProfilePopup* profile = screens::Find<UserProfilePopup>()) profile->UpdateProfile();
}

// Closing does not write the draft, so changes made since the last OnSaveChanges are dropped.
void UserProfileEditPopup::Close() {
  if (isClosing()) return;
  ToTheMapFromALevel();
  Popup::Close();
}

// ---------------------------------------------------------------- sign-in screens

void LoginPopup::Start() {
  if (eng::SystemLanguage() == eng::Language::Russian && AppleButton)
    if (auto* image = AppleButton->GetComponent<eng::Image>()) image->SetSprite(ruAppleSignIn);
  // Sign in with Apple is not offered in any language.
  if (AppleButton) AppleButton->SetActive(false);
}

void LoginPopup::AppleLogin() {
  if (ProfileManager* profile = screens::Find<ProfileManager>()) profile->ExternalLoginApple();
}

// The result template hides neither picture and leaves the title empty, so this has to be called
// for the popup to show one definite result.
void LoginResultPopup::SetStatus(bool success) {
  if (successUI) successUI->SetActive(success);
  if (failUI) failUI->SetActive(!success);
  if (!title) return;
  title->SetText(success ? TranslatedText::GetDisableAdDescriptionTitleText() : TranslatedText::GetFailedLogInTitle());
  // The size goes back to 72 before fitting, so a second call does not start from what the
  // previous text needed. The limit of 620 leaves room at the sides of the 820 wide popup.
  title->SetFontSize(72);
  economy_ui::FitOnOneLine(title.get(), 620);
}

// The sign-out is started without being awaited, and the popup closes at once, also when no
// ProfileManager is found.
void LogoutConfirmationPopup::ExternalLogout() {
  if (ProfileManager* profile = screens::Find<ProfileManager>()) profile->ExternalLogOut().Forget();
  Close();
}

// ---------------------------------------------------------------- templates

namespace {

// An avatar in its frame, as the profile popups show it.
void Portrait(eng::GameObject* parent, eng::Vec2 at, float size, eng::Ref<eng::Image>& avatar, eng::Ref<eng::Image>& frame) {
  // The popups' Start methods replace these first pictures where a choice is stored. The frame is
  // 1.12 times the avatar: a 230 avatar gets a 257.6 frame, 13.8 wider on each side.
  avatar = ui::Image("Avatar", parent, meta_art::AvatarSprite(-1), {size, size}, at);
  avatar->raycastTarget = false;
  frame = ui::Image("Frame", parent, meta_art::FrameSprite(0), {size * 1.12f, size * 1.12f}, at);
  frame->raycastTarget = false;
}

eng::GameObject* Achievement(eng::GameObject* parent, const char* name, eng::Vec2 at, const std::string& icon,
                             eng::Ref<eng::Text>& count, const char* caption, const char* fr, const char* de,
                             const char* ru, const char* es) {
  // Returns the whole cell so that a caller can hide it with its caption, as the races cell needs;
  // the count label goes out through the reference for the popup to fill on Start.
  eng::GameObject* cell = ui::Element(name, parent, {260, 300}, at);
  ui::Image("Back", cell, economy_ui::kDayCellSprite, {250, 290})->raycastTarget = false;
  ui::Image("Icon", cell, icon, {120, 120}, {0, 60})->raycastTarget = false;
  count = ui::Text("Count", cell, "0", 56, {240, 70}, {0, -30}, economy_ui::kBody, true);
  TranslatedText::Translate(ui::Text("Caption", cell, caption, 34, {240, 90}, {0, -100}, economy_ui::kBody), fr, de, ru, es);
  return cell;
}

// Builds a picture with its selection mark, hidden until Mark shows it. The click handler is left
// empty because the edit popup's Start adds one that knows the index.
eng::Image* PictureButton(eng::GameObject* parent, const std::string& name, const std::string& sprite, eng::Vec2 at) {
  AnimatedButton* b = ui::Button(name, parent, "", {170, 170}, at, nullptr, sprite);
  eng::Image* mark = ui::Image("Mark", b->gameObject(), meta_art::kSelection, {180, 180});
  mark->raycastTarget = false;
  // Moved to the front of the children because Mark switches whatever stands at child 0. At 180
  // against the button's 170, it shows as a rim of 5 on each side.
  mark->transform()->SetAsFirstSibling();
  mark->gameObject()->SetActive(false);
  return b->gameObject()->GetComponent<eng::Image>();
}

}  // namespace

void RegisterProfilePopups() {
  using namespace economy_ui;
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Popups/UserProfilePopup", [](eng::GameObject* parent) {
    // The art is registered before any of its sprites is used below.
    meta_art::Register();
    const eng::Vec2 size{920, 1020};
    auto* p = PopupFrame<UserProfilePopup>(parent, "UserProfilePopup", size, TranslatedText::GetProfileTitleText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    CloseButton(root, size, Call<UserProfilePopup>(p, &UserProfilePopup::Close));
    p->avatars = Pictures(meta_art::AvatarSprite, meta_art::kAvatarCount);
    p->frames = Pictures(meta_art::FrameSprite, meta_art::kFrameCount);
    Portrait(root, {0, 200}, 230, p->avatar, p->frame);
    ui::Button("EditButton", root, "", {110, 110}, {170, 130}, Call<UserProfilePopup>(p, &UserProfilePopup::OnEditButtonPressed),
               meta_art::kEdit);
    p->username = NameLabel(root, "Username", 60, {800, 90}, {0, 20});
    Achievement(root, "Stars", {-280, -230}, "UI/StarOn", p->starsAchievement, "Stars", "Étoiles", "Sterne", "Звёзды",
                "Estrellas");
    Achievement(root, "Cups", {0, -230}, meta_art::kCup, p->cupsAchievement, "Cups", "Coupes", "Pokale", "Кубки", "Copas");
    p->amazonRacesWins = Achievement(root, "RacesWins", {280, -230}, meta_art::kMedal, p->amazonRacesWinsCount, "Races won",
                                     "Courses gagnées", "Rennen gewonnen", "Победы в гонках", "Carreras ganadas");
    return root;
  });
  t.Register("Popups/UserProfileEditPopup", [](eng::GameObject* parent) {
    meta_art::Register();
    const eng::Vec2 size{940, 1440};
    auto* p = PopupFrame<UserProfileEditPopup>(parent, "UserProfileEditPopup", size, TranslatedText::GetEditProfileTitleText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    CloseButton(root, size, Call<UserProfileEditPopup>(p, &UserProfileEditPopup::Close));
    p->avatars = Pictures(meta_art::AvatarSprite, meta_art::kAvatarCount);
    p->frames = Pictures(meta_art::FrameSprite, meta_art::kFrameCount);
    Portrait(root, {0, 440}, 200, p->avatar, p->frame);
    // The name field.
    eng::Image* box = ui::Image("NameField", root, "UI/White", {640, 100}, {0, 270}, eng::Color::Rgb(235, 230, 250));
    auto* field = box->gameObject()->AddComponent<eng::InputField>();
    field->textComponent = NameLabel(box->gameObject(), "Text", 50, {600, 90}, {});
    // The field limits typing, but CleanName still applies its own limit in whole characters to
    // whatever arrives.
    field->characterLimit = static_cast<int>(UserProfileManager::kNameLength);
    eng::Ref<UserProfileEditPopup> ref(p);
    field->onEndEdit.AddListener([ref](std::string typed) {
      if (ref) ref->OnUsernameEntered(std::move(typed));
    });
    p->inputText = field;
    // The two tabs and their pages.
    p->selectedButton = "UI/Button";
    p->defaultButton = meta_art::kGreyButton;
    AnimatedButton* avatarsTab = ui::Button("AvatarTab", root, "", {360, 120}, {-190, 120},
                                            Call<UserProfileEditPopup>(p, &UserProfileEditPopup::AvatarTabSelected));
    TranslatedText::Translate(ui::Text("Label", avatarsTab->gameObject(), "Avatars", 46, {340, 100}, {}, eng::Color::White(), true),
                              "Avatars", "Avatare", "Аватары", "Avatares");
    AnimatedButton* framesTab = ui::Button("FrameTab", root, "", {360, 120}, {190, 120},
                                           Call<UserProfileEditPopup>(p, &UserProfileEditPopup::FrameTabSelected),
                                           meta_art::kGreyButton);
    TranslatedText::Translate(ui::Text("Label", framesTab->gameObject(), "Frames", 46, {340, 100}, {}, eng::Color::White(), true),
                              "Cadres", "Rahmen", "Рамки", "Marcos");
    p->avatarTabButton = avatarsTab->gameObject()->GetComponent<eng::Image>();
    p->frameTabButton = framesTab->gameObject()->GetComponent<eng::Image>();
    eng::GameObject* avatarsPage = ui::Element("Avatars", root, {760, 420}, {0, -140});
    eng::GameObject* framesPage = ui::Element("Frames", root, {760, 420}, {0, -140});
    // Three columns and two rows: button 0 stands at (-230, 105) and button 4 at (0, -105). Both
    // picture lists must hold at least six entries, since they are indexed without a check.
    for (int i = 0; i < 6; ++i) {
      const eng::Vec2 at{(i % 3 - 1) * 230.f, i < 3 ? 105.f : -105.f};
      p->avatarObjects.emplace_back(PictureButton(avatarsPage, "Avatar" + std::to_string(i), p->avatars[static_cast<size_t>(i)], at));
      p->frameObjects.emplace_back(PictureButton(framesPage, "Frame" + std::to_string(i), p->frames[static_cast<size_t>(i)], at));
    }
    // The popup opens on the avatars, so the frames page starts hidden and its tab was built grey,
    // matching what AvatarTabSelected sets.
    framesPage->SetActive(false);
    p->avatarsRoot = avatarsPage;
    p->framesRoot = framesPage;
    AnimatedButton* save = ui::Button("SaveButton", root, "", {460, 150}, {0, -500},
                                      Call<UserProfileEditPopup>(p, &UserProfileEditPopup::OnSaveChanges), "UI/Button", kGreen);
    TranslatedText::Translate(ui::Text("Label", save->gameObject(), "Save", 60, {420, 120}, {}, eng::Color::White(), true),
                              "Enregistrer", "Speichern", "Сохранить", "Guardar");
    return root;
  });
  t.Register("Popups/LoginPopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{860, 700};
    auto* p = PopupFrame<LoginPopup>(parent, "LoginPopup", size, TranslatedText::GetSignInTitleText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    CloseButton(root, size, Call<LoginPopup>(p, &LoginPopup::CloseAfterSignIn));
    p->AppleButton = ui::Button("AppleButton", root, "Sign in with Apple", {600, 140}, {0, 40},
                                Call<LoginPopup>(p, &LoginPopup::AppleLogin))->gameObject();
    p->GoogleButton = ui::Button("GoogleButton", root, "Google", {600, 140}, {0, -140}, nullptr)->gameObject();
    p->ruAppleSignIn = "UI/Button";
    return root;
  });
  t.Register("Popups/LoginResultPopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{820, 640};
    auto* p = PopupFrame<LoginResultPopup>(parent, "LoginResultPopup", size, "");
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    // The title is found by its name in the frame that PopupFrame builds, and the result is used
    // unchecked, so that child must keep the name "Title".
    p->title = root->transform()->Find("Title")->gameObject()->GetComponent<eng::Text>();
    p->successUI = ui::Image("Success", root, kTickSprite, {200, 200}, {0, 40})->gameObject();
    p->failUI = ui::Image("Fail", root, "Hud/Cross", {200, 200}, {0, 40})->gameObject();
    ui::Button("OkButton", root, TranslatedText::GetOkText(), {400, 140}, {0, -200},
               Call<LoginResultPopup>(p, &LoginResultPopup::OnOkPressed), "UI/Button", kGreen);
    return root;
  });
  t.Register("Popups/LogoutConfirmationPopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{820, 560};
    auto* p = PopupFrame<LogoutConfirmationPopup>(parent, "LogoutConfirmationPopup", size,
                                                  TranslatedText::GetSignOutQuestionText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    ui::Button("ConfirmButton", root, TranslatedText::GetOkText(), {320, 140}, {-180, -120},
               Call<LogoutConfirmationPopup>(p, &LogoutConfirmationPopup::ExternalLogout), "UI/Button", kGreen);
    AnimatedButton* cancel = ui::Button("CancelButton", root, "", {320, 140}, {180, -120},
                                        Call<LogoutConfirmationPopup>(p, &LogoutConfirmationPopup::OnCancelPressed),
                                        meta_art::kGreyButton);
    // The cancel button carries a picture in place of a label, so it needs no translation.
    ui::Image("Icon", cancel->gameObject(), "UI/Close", {90, 90})->raycastTarget = false;
    return root;
  });
}
