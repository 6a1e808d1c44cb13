// The language, the clipboard and the services' defaults.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/AdProviders.h"
#include "engine/services/Ads.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Cloud.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/services/SystemLanguage.h"

namespace {

using namespace eng;

// Sets LANG and LANGUAGE for one test and puts them back afterwards.
class Locale : public ::testing::Test {
 protected:
  // The order matters: the destructor restores LANG from saved_[0] and LANGUAGE from saved_[1].
  // The values are copied because getenv's pointer may not survive a later setenv, and nullopt
  // keeps an unset variable apart from an empty one.
  Locale() {
    for (const char* name : {"LANG", "LANGUAGE"}) {
      const char* v = std::getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  ~Locale() override {
    OverrideSystemLanguage(std::nullopt);
    Set("LANG", saved_[0] ? saved_[0]->c_str() : nullptr);
    Set("LANGUAGE", saved_[1] ? saved_[1]->c_str() : nullptr);
  }
  // A null value removes the variable; any other replaces what is there.
  static void Set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(Locale, TheLanguageIsThePreferredLocalesElseLangElseEnglish) {
  struct Case {
    std::vector<std::string> preferred;
    const char* lang;
    Language expected;
  };
  // A preferred list that is not empty settles the matter even if its first language is
  // unsupported: pt_BR with LANG de_DE gives English, not German. Both es_ES and fr-CA show that
  // either separator works, and a bare "ru" needs no region.
  const Case cases[] = {
      {{"de_DE"}, "fr_FR.UTF-8", Language::German},
      {{"it_IT", "fr_FR"}, nullptr, Language::English},  // only the first counts
      {{"ru"}, nullptr, Language::Russian},
      {{}, "es_ES.UTF-8", Language::Spanish},
      {{}, "fr-CA", Language::French},
      {{}, "C", Language::English},
      {{}, nullptr, Language::English},
      {{"pt_BR"}, "de_DE", Language::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageFromPreferences(c.preferred, c.lang), c.expected) << (c.lang ? c.lang : "(unset)");

  // The system's own answer, read at each call.
  Set("LANGUAGE", nullptr);
  Set("LANG", "ru_RU.UTF-8");
  EXPECT_EQ(SystemLanguage(), Language::Russian);
  Set("LANG", "de_AT.UTF-8");
  EXPECT_EQ(SystemLanguage(), Language::German);
  Set("LANG", "C");
  EXPECT_EQ(SystemLanguage(), Language::English);
  OverrideSystemLanguage(Language::Spanish);
  EXPECT_EQ(SystemLanguage(), Language::Spanish);
  // The texts stand in the order English, French, German, Russian, Spanish. Get picks one at each
  // call, so the same object answers differently once the override changes.
  const LocalText buy{"Buy", "Acheter", "Kaufen", "Купить", "Comprar"};
  EXPECT_EQ(buy.Get(), "Comprar");
  // LANG is still "C" from above, so without the override the answer is English again.
  OverrideSystemLanguage(std::nullopt);
  EXPECT_EQ(buy.Get(), "Buy");
}

TEST(LanguageCodes, NameTheFiveLanguages) {
  for (Language l : {Language::English, Language::French, Language::German, Language::Russian, Language::Spanish})
    EXPECT_EQ(LanguageFromCode(LanguageCode(l)), l);
  // Codes match exactly: capitals, longer names and single letters give nullopt rather than
  // falling back to English.
  for (const char* bad : {"", "EN", "it", "french", "d"}) EXPECT_EQ(LanguageFromCode(bad), std::nullopt) << bad;
}

TEST(Clipboard, TheSystemClipboardKeepsItsTextWithoutAWindow) {
  SystemClipboard clipboard;
  EXPECT_EQ(clipboard.GetText(), "");
  clipboard.SetText("Ab3dE5gH7jK9mN1pQ3sT5vW7");
  EXPECT_EQ(clipboard.GetText(), "Ab3dE5gH7jK9mN1pQ3sT5vW7");
  // An empty text has to replace the old one, not be ignored.
  clipboard.SetText("");
  EXPECT_EQ(clipboard.GetText(), "");
}

TEST(Services, TheShippedOnesUntilATestSetsItsOwnAndNoneOutlivesTheEngine) {
  {
    // The inner block ends this engine before the next is made. The store, ad provider and crash
    // setting changed here must be back at their defaults in the second engine.
    Engine engine;
    Services& services = Services::Get();
    // Casting a pointer gives null for another type, where casting a reference would throw.
    EXPECT_NE(dynamic_cast<UnavailableStore*>(&services.store()), nullptr);
    EXPECT_EQ(services.ads().provider().name(), "card");
    EXPECT_NE(dynamic_cast<LocalCloud*>(&services.cloud()), nullptr);
    EXPECT_FALSE(services.crashReporter().collectionEnabled());
    services.crashReporter().SetCollectionEnabled(true);
    services.SetStore(std::make_unique<ScriptedStore>());
    services.SetClipboard(std::make_unique<MemoryClipboard>());
    services.clipboard().SetText("player");
    // "none" names a real provider object; null is what an unknown name gives, as the last check
    // shows.
    services.ads().SetProvider(MakeAdProvider("none"));
    EXPECT_EQ(services.clipboard().GetText(), "player");
  }
  Engine engine;
  Services& services = Services::Get();
  EXPECT_NE(dynamic_cast<UnavailableStore*>(&services.store()), nullptr);
  EXPECT_EQ(services.ads().provider().name(), "card");
  EXPECT_FALSE(services.crashReporter().collectionEnabled());
  for (const char* mode : {"fail", "none", "instant", "card"}) EXPECT_EQ(MakeAdProvider(mode)->name(), mode);
  EXPECT_EQ(MakeAdProvider("sometimes"), nullptr);
}

}  // namespace
