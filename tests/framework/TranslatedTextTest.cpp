/*
 * Checks which language TranslatedText picks and which words it returns for it. The language comes
 * from the process's locale variables each time a text is asked for, unless ForceLanguage has set
 * one, and anything unsupported falls back to English. Both sources are state shared by the whole
 * process, so the fixture saves the variables, clears them for the test, and on the way out drops
 * the forced language and puts the variables back. The tests go from parsing locale names, through
 * the single getters, to labels in a running engine, plural forms and a sweep over the screens'
 * texts.
 */
#include "framework/TranslatedText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

using Lang = TranslatedText::Language;

// Sets the locale variables for one test and puts the old ones back afterwards.
class Texts : public ::testing::Test {
 protected:
  Texts() {
    for (const char* name : kVariables) {
      const char* v = std::getenv(name);
      // Saved in the order of kVariables, since the destructor pairs the two by index. A variable
      // that was not set is kept as nullopt, apart from one with a value, so that it can be unset
      // again.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    SetLocale("", "", "");
  }
  ~Texts() override {
    // The forced language is static and would outlive this fixture, deciding the language in later
    // tests that rely on the locale.
    TranslatedText::ForceLanguage(std::nullopt);
    for (size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }

  static void Set(const char* name, const char* value) {
    // Null and empty both unset the variable, so a case can leave one out by passing either.
    if (value && *value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  static void SetLocale(const char* all, const char* messages, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_MESSAGES", messages);
    Set("LANG", lang);
    // LANGUAGE is cleared every time because it is read as a fallback after LANG; a value from the
    // machine running the tests could otherwise decide the cases.
    Set("LANGUAGE", nullptr);
  }

  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(Texts, TheLanguageIsTheLocalesLanguagePart) {
  // The part before the separator decides, whether that is an underscore or a hyphen, and its case
  // does not matter: "FR" and "es-MX" both match. The long form "French_France.1252" is accepted
  // too. "russ" and "fy_NL" guard against loose matching: beginning like a known language, or
  // sharing a first letter with one, is not enough.
  const std::pair<const char*, Lang> cases[] = {
      {"fr_FR.UTF-8", Lang::French},   {"de_DE", Lang::German},         {"ru_RU.UTF-8", Lang::Russian},
      {"es_ES@euro", Lang::Spanish},   {"es-MX", Lang::Spanish},        {"FR", Lang::French},
      {"French_France.1252", Lang::French}, {"it_IT.UTF-8", Lang::English}, {"pt_BR", Lang::English},
      {"en_GB.UTF-8", Lang::English},  {"C", Lang::English},            {"POSIX", Lang::English},
      {"", Lang::English},             {"fy_NL", Lang::English},        {"russ", Lang::English}};
  for (const auto& [locale, lang] : cases) EXPECT_EQ(TranslatedText::LanguageFromLocale(locale), lang) << locale;
}

TEST_F(Texts, TheDeviceLanguageIsReadAtEveryUseFromThePreferredLocale) {
  // The system's preferred locale comes from LANG here (then LANGUAGE); LC_ALL and LC_MESSAGES,
  // which set the C library's formats, do not choose the game's language.
  struct Case {
    const char *all, *messages, *lang;
    Lang expected;
  };
  // LANG decides in each row. In the third, LC_ALL asks for Russian and LC_MESSAGES for German,
  // yet the answer is French; in the fifth, an LC_ALL of "C" does not hide the Spanish LANG.
  const Case cases[] = {{"", "", "fr_FR.UTF-8", Lang::French},
                        {"", "de_DE.UTF-8", "fr_FR.UTF-8", Lang::French},
                        {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", Lang::French},
                        {"", "", "it_IT.UTF-8", Lang::English},
                        {"C", "", "es_ES.UTF-8", Lang::Spanish},
                        {"", "", "C", Lang::English},
                        {"", "", "", Lang::English}};
  for (const Case& c : cases) {
    // Sets all the variables again in each pass, so nothing carries over from the case before.
    SetLocale(c.all, c.messages, c.lang);
    EXPECT_EQ(TranslatedText::GetLanguage(), c.expected) << c.all << "|" << c.messages << "|" << c.lang;
  }
  TranslatedText::ForceLanguage(Lang::Spanish);
  EXPECT_EQ(TranslatedText::GetLanguage(), Lang::Spanish);
  EXPECT_EQ(TranslatedText::GetLevelText(), "Nivel");
  // Passing nullopt hands the choice back to the locale. The last case above resolved to English,
  // so English is what returns in place of the forced Spanish.
  TranslatedText::ForceLanguage(std::nullopt);
  EXPECT_EQ(TranslatedText::GetLanguage(), Lang::English);
}

TEST_F(Texts, EachGetterAnswersInTheDeviceLanguage) {
  struct Case {
    // A std::function lets getters without parameters be listed by name, while those that take a
    // number are wrapped in a lambda that fixes it.
    std::function<std::string()> get;
    const char* locale;
    std::string expected;
  };
  // The strings are compared exactly, including details that are easy to lose: the trailing space
  // that joins a text to what follows, the color tags, the carriage return in the coin box text
  // and the no-break space before the French exclamation mark. Some rows record words that stay
  // English on purpose of the table, such as "Special Offer" under a Russian locale.
  const Case cases[] = {
      {TranslatedText::GetSelectTilebText, "en_US.UTF-8", "Select a cell:"},
      {TranslatedText::GetSelectTilebText, "fr_FR.UTF-8", "Sélectionnez une cellule:"},
      {TranslatedText::GetSelectTilebText, "de_DE.UTF-8", "Wählen Sie eine Zelle aus:"},
      {TranslatedText::GetSelectTilebText, "ru_RU.UTF-8", "Выберите ячейку:"},
      {TranslatedText::GetSelectTilebText, "es_ES.UTF-8", "Seleccione una celda:"},
      {TranslatedText::GetSelectTilebText, "it_IT.UTF-8", "Select a cell:"},
      {TranslatedText::GetRegeneratingLevelText, "en_US.UTF-8", "Regenerating level"},
      {TranslatedText::GetRegeneratingLevelText, "ru_RU.UTF-8", "Перемешиваем камешки"},
      {TranslatedText::GetRegeneratingLevelText, "es_ES.UTF-8", "Nivel de regeneración"},
      {TranslatedText::GetBombTitleText, "de_DE.UTF-8", "Bombe"},
      {TranslatedText::GetLevelText, "de_DE.UTF-8", "Level"},
      {TranslatedText::GetLoseEventsProgressMainText, "en_US.UTF-8", "You will lose your progress in "},
      {TranslatedText::GetLoseEventsProgressMainText, "fr_FR.UTF-8", "Vous perdrez votre progression dans "},
      {TranslatedText::GetMagicStreakColoredText, "ru_RU.UTF-8", "<color=#FDF2BA>Наградах Тарвисы</color> "},
      {TranslatedText::GetMagicStreakColoredText, "es_ES.UTF-8", "<color=#FDF2BA>Jungle Streak</color> "},
      {TranslatedText::GetBonusRushColoredText, "de_DE.UTF-8", "<color=#FDF2BA>Bonus Rush</color> "},
      {TranslatedText::GetBonusRushColoredText, "ru_RU.UTF-8", "<color=#FDF2BA>Гонке за бонусами</color> "},
      {TranslatedText::GetMoneyBoxIsFullText, "en_US.UTF-8",
       "Coin Box is full!\r\n Open it now to get coins for the best price!"},
      {TranslatedText::GetStarsLeagueRewardsTitleText, "fr_FR.UTF-8", "Récompenses de la Stars League\u00A0!"},
      {TranslatedText::GetInitOfferName, "ru_RU.UTF-8", "Special Offer"},
      {[] { return TranslatedText::GetStageNumberText(12); }, "es_ES.UTF-8", "Etapa 12"},
      {[] { return TranslatedText::GetStageNumberText(3); }, "en_US.UTF-8", "Stage 3"},
  };
  for (const Case& c : cases) {
    // The locale changes between calls in one process, so a getter that remembered its first
    // language would fail from the second language on.
    SetLocale("", "", c.locale);
    EXPECT_EQ(c.get(), c.expected) << c.locale;
  }
}

TEST_F(Texts, OffersAndShopItemsByTheirConfiguredNames) {
  SetLocale("", "", "fr_FR.UTF-8");
  EXPECT_EQ(TranslatedText::GetSpecialOfferName("LuxuryBundle"), "Pack de luxe");
  EXPECT_EQ(TranslatedText::GetSpecialOfferName("BasicBundle"), "Bundle de base");
  EXPECT_EQ(TranslatedText::GetSpecialOfferName("InitOffer"), "Special Offer");
  // The lookup is case-sensitive: this differs from "InitOffer" in its first letter only and does
  // not get that offer's name.
  EXPECT_EQ(TranslatedText::GetSpecialOfferName("initOffer"), "");
  EXPECT_EQ(TranslatedText::GetSpecialOfferName(""), "");
  EXPECT_EQ(TranslatedText::GetSpecialItemDescriptionText("disableAd"), "Désactiver les annonces");
  // An item without a description gets its own configured name back, so the shop still has
  // something to show.
  EXPECT_EQ(TranslatedText::GetSpecialItemDescriptionText("doubleCoins"), "doubleCoins");
}

TEST_F(Texts, ALabelTakesItsTranslationWhenItFirstRuns) {
  eng::Engine engine;
  auto label = [](const char* text, const char* french, const char* german) {
    // The scope closes when the lambda returns, after the label's text and translations are in
    // place and before the caller runs a frame.
    eng::BuildScope scope;
    eng::GameObject* go = eng::GameObject::Create("Label");
    go->AddComponent<eng::Text>()->SetText(text);
    auto* t = go->AddComponent<TranslatedText>();
    t->French = french;
    t->German = german;
    // Every label carries the Russian text, but just the Russian case may show it. That catches a
    // label that takes whichever translation it finds filled in.
    t->RussianText = "Играть";
    return go->GetComponent<eng::Text>();
  };
  struct Case {
    const char* locale;
    const char* french;
    std::string expected;
  };
  const Case cases[] = {{"fr_FR.UTF-8", "Jouer", "Jouer"},
                        {"fr_FR.UTF-8", "", "Play"},  // no translation: the scene's text stays
                        {"de_DE.UTF-8", "Jouer", "Play"},
                        {"ru_RU.UTF-8", "Jouer", "Играть"},
                        {"it_IT.UTF-8", "Jouer", "Play"}};
  for (const Case& c : cases) {
    SetLocale("", "", c.locale);
    // A new label is built for each case because a label translates itself once; one from an
    // earlier pass would keep the text it has.
    eng::Text* text = label("Play", c.french, "");
    EXPECT_EQ(text->text(), "Play");  // not before it runs
    engine.Frame();
    EXPECT_EQ(text->text(), c.expected) << c.locale;
    // Text set later by code stays.
    text->SetText("Later");
    // This second frame would overwrite "Later" if the translation were applied on every frame and
    // not just on the first.
    engine.Frame();
    EXPECT_EQ(text->text(), "Later");
  }
}

// The word for moves takes the number's form: one and many, and Russian's one, few and many.
TEST_F(Texts, TheOutOfMovesOfferCountsItsMovesInEachLanguage) {
  struct Case {
    Lang lang;
    int moves;
    const char* text;
  };
  // Russian goes by the last digits, not by size. 21 ends in 1 and takes the same form as 1, and
  // 22 the same as 3, but 11 and 12 are exceptions and take the form of 5. A plain test for "equal
  // to 1" would pass the other languages' rows and fail at 21.
  const Case cases[] = {
      {Lang::English, 1, "Play on with 1 more move?"},
      {Lang::English, 5, "Play on with 5 more moves?"},
      {Lang::French, 1, "Continuer avec 1 coup de plus ?"},
      {Lang::French, 3, "Continuer avec 3 coups de plus ?"},
      {Lang::German, 1, "Mit 1 weiteren Zug weiterspielen?"},
      {Lang::German, 5, "Mit 5 weiteren Zügen weiterspielen?"},
      {Lang::Spanish, 1, "¿Seguir jugando con 1 movimiento más?"},
      {Lang::Spanish, 5, "¿Seguir jugando con 5 movimientos más?"},
      {Lang::Russian, 1, "Продолжить ещё на 1 ход?"},
      {Lang::Russian, 3, "Продолжить ещё на 3 хода?"},
      {Lang::Russian, 5, "Продолжить ещё на 5 ходов?"},
      {Lang::Russian, 11, "Продолжить ещё на 11 ходов?"},
      {Lang::Russian, 12, "Продолжить ещё на 12 ходов?"},
      {Lang::Russian, 21, "Продолжить ещё на 21 ход?"},
      {Lang::Russian, 22, "Продолжить ещё на 22 хода?"},
  };
  for (const Case& c : cases) {
    // Forcing the language keeps these cases independent of the locale variables. The fixture's
    // destructor clears it, also when an expectation fails.
    TranslatedText::ForceLanguage(c.lang);
    EXPECT_EQ(TranslatedText::GetPlayOnWithMoreMovesText(c.moves), c.text);
  }
}

}  // namespace

namespace {

// The texts of the economy's screens and the level popups: each has its five languages; a text
// equal to the English one is a word those languages share.
TEST_F(Texts, TheScreensTextsAreTranslatedIntoEveryLanguage) {
  struct Text {
    const char* name;
    std::function<std::string()> get;
    // A language whose letter is not listed must have wording of its own, so a new text needs an
    // entry here only when a translation really matches the English.
    const char* sameAsEnglishIn = "";  // letters of the languages where the word is the same
  };
  const Text texts[] = {
      {"Ok", TranslatedText::GetOkText, "fd"},
      {"Buy", TranslatedText::GetBuyText},
      {"PurchasesUnavailable", TranslatedText::GetPurchasesUnavailableText},
      {"RewardsTitle", TranslatedText::GetRewardsTitleText},
      {"TapToContinue", TranslatedText::GetTapToContinueText},
      {"MoneyBoxTitle", TranslatedText::GetMoneyBoxTitleText, "f"},
      {"DailyBonusTitle", TranslatedText::GetDailyBonusTitleText},
      {"Day", TranslatedText::GetDayText},
      {"Collect", TranslatedText::GetCollectText},
      {"FreeRewardsTitle", TranslatedText::GetFreeRewardsTitleText},
      {"WatchVideosDescription", TranslatedText::GetWatchVideosDescriptionText},
      {"WatchVideo", TranslatedText::GetWatchVideoText},
      {"Loading", TranslatedText::GetLoadingText},
      {"BonusRushTitle", TranslatedText::GetBonusRushTitleText, "fds"},
      {"LevelComplete", TranslatedText::GetLevelCompleteText},
      {"NextLevel", TranslatedText::GetNextLevelText},
      {"Replay", TranslatedText::GetReplayText},
      {"LevelFailed", TranslatedText::GetLevelFailedText},
      {"TryAgain", TranslatedText::GetTryAgainText},
      {"OutOfMoves", TranslatedText::GetOutOfMovesText},
      {"PlayOnWithMoves", [] { return TranslatedText::GetPlayOnWithMoreMovesText(5); }},
      {"Continue", TranslatedText::GetContinueText},
      {"GiveUp", TranslatedText::GetGiveUpText},
      {"YourGoals", TranslatedText::GetYourGoalsText},
      {"Score", TranslatedText::GetScoreText, "f"},
      {"ReachPoints", [] { return TranslatedText::GetReachPointsText(1200); }},
      {"BoosterTitle", TranslatedText::GetBoosterTitleText, "fd"},
      {"BoosterOffer", [] { return TranslatedText::GetBoosterOfferText(3, "X", 100); }},
      {"CoinsHeld", [] { return TranslatedText::GetCoinsHeldText(40); }},
      {"NotEnoughCoins", [] { return TranslatedText::GetNotEnoughCoinsText(40); }},
      {"Play", TranslatedText::GetPlayText},
  };
  // English is left out because it is the baseline that the others are compared with.
  const std::pair<char, Lang> others[] = {
      {'f', Lang::French}, {'d', Lang::German}, {'r', Lang::Russian}, {'s', Lang::Spanish}};
  for (const Text& t : texts) {
    TranslatedText::ForceLanguage(Lang::English);
    // Taken as a copy before the language changes, since the same getter is called again for each
    // of the other languages.
    const std::string english = t.get();
    EXPECT_FALSE(english.empty()) << t.name;
    for (const auto& [letter, lang] : others) {
      TranslatedText::ForceLanguage(lang);
      const std::string text = t.get();
      EXPECT_FALSE(text.empty()) << t.name << " " << letter;
      // The comparison is strict both ways. For "Ok" with "fd", French and German must equal the
      // English text, while Russian and Spanish must differ. So a forgotten translation fails, and
      // so does a listed letter whose text has since become different.
      const bool same = std::string(t.sameAsEnglishIn).find(letter) != std::string::npos;
      EXPECT_EQ(text == english, same) << t.name << " " << letter << ": " << text;
    }
  }
  // Numbers and names go where each language puts them.
  TranslatedText::ForceLanguage(Lang::Spanish);
  // The arguments are the count, the name and the price, in that order: 2, "Mazo" and 150 become
  // "2 x Mazo por 150 monedas". The name is inserted as given and not translated.
  EXPECT_EQ(TranslatedText::GetBoosterOfferText(2, "Mazo", 150), "2 x Mazo por 150 monedas");
}

}  // namespace
