/*
 * Finds which of the five languages the device uses and picks texts by it. The override is looked
 * at first, then the first preferred locale from SDL, then LANG; the locale name is cut to its
 * language part and matched. Nothing but the override is kept between calls, so a LocalText built
 * at program start still follows a later change.
 */
#include "engine/services/SystemLanguage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace eng {

namespace {

std::optional<Language>& Override() {
  static std::optional<Language> language;
  return language;
}

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  // SDL ends the list with an entry whose language is null. The country may be null too: "fr" with
  // "CA" becomes "fr_CA", "fr" alone stays "fr".
  for (const SDL_Locale* l = list; l->language; ++l) {
    std::string name = l->language;
    if (l->country) name += std::string("_") + l->country;
    out.push_back(std::move(name));
  }
  // The list is one allocation, so a single free releases it; the names were copied above.
  SDL_free(list);
  return out;
}

}  // namespace

Language LanguageFromLocale(std::string_view locale) {
  // The language part: up to the territory, the code set or the modifier.
  std::string lang;
  for (char c : locale) {
    // "de_DE.UTF-8" stops at '_' and leaves "de"; "French_France.1252" leaves "french", hence the
    // long names below.
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lang == "fr" || lang == "fra" || lang == "fre" || lang == "french") return Language::French;
  if (lang == "de" || lang == "deu" || lang == "ger" || lang == "german") return Language::German;
  if (lang == "ru" || lang == "rus" || lang == "russian") return Language::Russian;
  if (lang == "es" || lang == "spa" || lang == "spanish") return Language::Spanish;
  return Language::English;
}

Language LanguageFromPreferences(const std::vector<std::string>& preferredLocales, const char* lang) {
  // Only the first locale counts: "it_IT" before "fr_FR" gives English, not French. LANG is not
  // consulted when the list has an entry.
  if (!preferredLocales.empty()) return LanguageFromLocale(preferredLocales.front());
  return LanguageFromLocale(lang ? lang : "");
}

Language SystemLanguage() {
  if (Override()) return *Override();
  return LanguageFromPreferences(PreferredLocales(), std::getenv("LANG"));
}

// Unlike SystemLanguage, this does not map to the five languages: "uk_UA" gives "uk" here and
// English there. Long names stay long ("french"), and the result is empty when no locale is known.
std::string SystemLanguagePart() {
  if (Override()) return std::string(LanguageCode(*Override()));
  const std::vector<std::string> preferred = PreferredLocales();
  const char* lang = std::getenv("LANG");
  const std::string locale = !preferred.empty() ? preferred.front() : std::string(lang ? lang : "");
  std::string part;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return part;
}

void OverrideSystemLanguage(std::optional<Language> language) { Override() = language; }
std::optional<Language> SystemLanguageOverride() { return Override(); }

std::optional<Language> LanguageFromCode(std::string_view code) {
  // An exact match on the short code: "FR" or "fr_FR" gives nothing.
  for (Language l : {Language::English, Language::French, Language::German, Language::Russian, Language::Spanish})
    if (code == LanguageCode(l)) return l;
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  switch (language) {
    case Language::French: return "fr";
    case Language::German: return "de";
    case Language::Russian: return "ru";
    case Language::Spanish: return "es";
    // English leaves the switch and shares the final return with any value outside the
    // enumeration.
    case Language::English: break;
  }
  return "en";
}

std::string LocalText::Get() const {
  switch (SystemLanguage()) {
    case Language::French: return french;
    case Language::German: return german;
    case Language::Russian: return russian;
    case Language::Spanish: return spanish;
    case Language::English: break;
  }
  return english;
}

}  // namespace eng
