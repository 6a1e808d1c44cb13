#pragma once
// The device's language, as the game's texts choose it: the first of the system's preferred
// locales (SDL_GetPreferredLocales), else the LANG variable, read anew at every call. Only the five
// languages of the game are told apart; any other counts as English. An override (the `--lang`
// option, tests) replaces the lookup while it is set.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class Language { English, French, German, Russian, Spanish };

Language SystemLanguage();
void OverrideSystemLanguage(std::optional<Language> language);
std::optional<Language> SystemLanguageOverride();

// The language a locale name stands for ("de_DE.UTF-8", "ru", "es-ES", "French_France.1252");
// English for anything else, "C" and "POSIX" included.
Language LanguageFromLocale(std::string_view locale);
// The rule above on given inputs: the first preferred locale, else `lang` (null when unset).
Language LanguageFromPreferences(const std::vector<std::string>& preferredLocales, const char* lang);

// The language part of the device's locale as the lookup above reads it, in lower case ("uk" for
// "uk_UA.UTF-8"), for the few texts that tell apart a language the game has no texts in; the
// override's code while one is set.
std::string SystemLanguagePart();

// Two-letter codes: "en", "fr", "de", "ru", "es".
std::optional<Language> LanguageFromCode(std::string_view code);
std::string_view LanguageCode(Language language);

// One text in the five languages, picked by SystemLanguage().
struct LocalText {
  const char* english;
  const char* french;
  const char* german;
  const char* russian;
  const char* spanish;
  std::string Get() const;
};

}  // namespace eng
