/*
 * Gives the season pass popups their wording and turns a price into text. Each text function
 * builds its five translations on the spot and hands them to Pick, so nothing is cached and a
 * changed language shows at the next call. The functions share no state and can be called in any
 * order. PriceText stands apart: it rounds on decimal digits rather than on the binary value, and
 * its result has the same form in each language.
 */
#include "events/SeasonPassTexts.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/services/SystemLanguage.h"

namespace season_pass_texts {

namespace {

// The five texts go by position: English, French, German, Russian, Spanish. Nothing here checks
// that order, so two swapped entries still compile and show the wrong language.
std::string Pick(const eng::LocalText& t) { return t.Get(); }

}  // namespace

std::string Title() { return Pick({"Season pass", "Passe saison", "Saisonpass", "Сезонный пропуск", "Pase de temporada"}); }
std::string Free() { return Pick({"Free", "Gratuit", "Gratis", "Бесплатно", "Gratis"}); }
std::string Premium() { return Pick({"Premium", "Premium", "Premium", "Премиум", "Premium"}); }
std::string Activate() { return Pick({"Get premium", "Obtenir premium", "Premium holen", "Купить премиум", "Obtener premium"}); }
std::string Activated() { return Pick({"Premium active", "Premium actif", "Premium aktiv", "Премиум активен", "Premium activo"}); }
std::string PassLevel() { return Pick({"Level", "Niveau", "Stufe", "Уровень", "Nivel"}); }
std::string Claim() { return Pick({"Claim", "Prendre", "Holen", "Забрать", "Recoger"}); }

std::string FreeLocked() {
  return Pick({"Collect more stars to unlock this reward.", "Gagnez plus d'étoiles pour débloquer cette récompense.",
               "Sammle mehr Sterne, um diese Belohnung freizuschalten.",
               "Соберите больше звёзд, чтобы открыть эту награду.",
               "Consigue más estrellas para desbloquear esta recompensa."});
}
std::string PassLocked() {
  return Pick({"Get the premium pass to unlock this reward.", "Obtenez le passe premium pour débloquer cette récompense.",
               "Hol dir den Premium-Pass, um diese Belohnung freizuschalten.",
               "Купите премиум-пропуск, чтобы открыть эту награду.",
               "Obtén el pase premium para desbloquear esta recompensa."});
}
// The colon belongs to each translation because French puts a space before it; a caller that adds
// its own would double it.
std::string ChestContents() { return Pick({"Inside:", "Contenu :", "Inhalt:", "Внутри:", "Contiene:"}); }

std::string OfferTitle() { return Pick({"Premium pass", "Passe premium", "Premium-Pass", "Премиум-пропуск", "Pase premium"}); }
std::string OfferText() {
  return Pick({"Unlock the premium rewards of every step this season and play without ads.",
               "Débloquez les récompenses premium de chaque palier cette saison et jouez sans publicité.",
               "Schalte die Premium-Belohnungen jeder Stufe dieser Saison frei und spiele ohne Werbung.",
               "Откройте премиум-награды всех уровней сезона и играйте без рекламы.",
               "Desbloquea las recompensas premium de cada nivel esta temporada y juega sin anuncios."});
}
std::string OfferBalance() { return Pick({"Your coins", "Vos pièces", "Deine Münzen", "Ваши монеты", "Tus monedas"}); }
std::string Buy() { return Pick({"Buy", "Acheter", "Kaufen", "Купить", "Comprar"}); }
std::string CongratulationTitle() {
  return Pick({"Congratulations!", "Félicitations !", "Glückwunsch!", "Поздравляем!", "¡Enhorabuena!"});
}
std::string CongratulationText() {
  return Pick({"The premium pass is yours for this season. Its rewards are ready to claim.",
               "Le passe premium est à vous pour cette saison. Ses récompenses vous attendent.",
               "Der Premium-Pass gehört dir für diese Saison. Seine Belohnungen warten auf dich.",
               "Премиум-пропуск ваш до конца сезона. Его награды ждут вас.",
               "El pase premium es tuyo esta temporada. Sus recompensas te esperan."});
}
std::string Continue() { return Pick({"Continue", "Continuer", "Weiter", "Продолжить", "Continuar"}); }
std::string HelpTitle() { return Pick({"How it works", "Comment ça marche", "So funktioniert's", "Как это работает", "Cómo funciona"}); }

// A number outside 1 to 4 falls to the last text. That serves 5, but 0 or 6 also gets the season
// sentence rather than an empty string.
std::string HelpStep(int n) {
  switch (n) {
    case 1:
      return Pick({"Win levels to earn stars.", "Gagnez des niveaux pour obtenir des étoiles.",
                   "Gewinne Level, um Sterne zu sammeln.", "Проходите уровни, чтобы получать звёзды.",
                   "Gana niveles para conseguir estrellas."});
    case 2:
      return Pick({"Stars fill the pass level by level.", "Les étoiles remplissent le passe palier après palier.",
                   "Sterne füllen den Pass Stufe um Stufe.", "Звёзды заполняют пропуск уровень за уровнем.",
                   "Las estrellas llenan el pase nivel a nivel."});
    case 3:
      return Pick({"Every level you reach gives a free reward.", "Chaque palier atteint offre une récompense gratuite.",
                   "Jede erreichte Stufe bringt eine Gratis-Belohnung.",
                   "Каждый достигнутый уровень даёт бесплатную награду.",
                   "Cada nivel alcanzado da una recompensa gratis."});
    case 4:
      return Pick({"The premium pass adds a second reward to each level.",
                   "Le passe premium ajoute une seconde récompense à chaque palier.",
                   "Der Premium-Pass gibt jeder Stufe eine zweite Belohnung.",
                   "Премиум-пропуск добавляет каждому уровню вторую награду.",
                   "El pase premium añade una segunda recompensa a cada nivel."});
    default:
      return Pick({"A new season starts every month.", "Une nouvelle saison commence chaque mois.",
                   "Jeden Monat beginnt eine neue Saison.", "Каждый месяц начинается новый сезон.",
                   "Cada mes empieza una nueva temporada."});
  }
}

std::string TutorialFreeReward() {
  return Pick({"Your first reward is ready. Tap it!", "Votre première récompense est prête. Touchez-la !",
               "Deine erste Belohnung ist bereit. Tippe darauf!", "Первая награда готова. Нажмите на неё!",
               "Tu primera recompensa está lista. ¡Tócala!"});
}
std::string TutorialProgress() {
  return Pick({"Stars from won levels fill this bar. Tap it to learn more.",
               "Les étoiles des niveaux gagnés remplissent cette barre. Touchez-la pour en savoir plus.",
               "Sterne aus gewonnenen Leveln füllen diesen Balken. Tippe für mehr.",
               "Звёзды за пройденные уровни заполняют эту шкалу. Нажмите, чтобы узнать больше.",
               "Las estrellas de los niveles ganados llenan esta barra. Tócala para saber más."});
}
std::string TutorialPremium() {
  return Pick({"Premium rewards need the premium pass.", "Les récompenses premium demandent le passe premium.",
               "Premium-Belohnungen brauchen den Premium-Pass.", "Для премиум-наград нужен премиум-пропуск.",
               "Las recompensas premium necesitan el pase premium."});
}
std::string ShopRowText() {
  return Pick({"Premium season pass", "Passe saison premium", "Premium-Saisonpass", "Премиум сезонный пропуск",
               "Pase de temporada premium"});
}

// NaN and infinity leave at once, as their text has no digits to round. Otherwise the sign is set
// aside, the digits are rounded and trimmed as text, and the sign returns last. 1234.567 splits
// into "1234" and "567", the 7 rounds "56" up to "57", and the result is "1234.57$".
std::string PriceText(double price) {
  if (!std::isfinite(price)) return "0$";
  // The shortest text that reads back as the same number is the decimal the configuration wrote
  // (4.995 stays 4.995, not 4.99499...); it is rounded on its digits.
  std::string digits = fmt::format("{}", std::fabs(price));
  // Kept apart because the digits come from the absolute value, which makes the rounding
  // symmetric: -4.995 gives "-5$", just as 4.995 gives "5$".
  const bool negative = price < 0;
  // Very small and very large numbers print with an exponent, which the split at the point would
  // misread. 0.00001 prints as "1e-05" and becomes "0.000" here; three decimals are enough, since
  // the rounding looks no further than the third.
  if (digits.find_first_of("eE") != std::string::npos) digits = fmt::format("{:.3f}", std::fabs(price));
  const size_t dot = digits.find('.');
  std::string whole = dot == std::string::npos ? digits : digits.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : digits.substr(dot + 1);
  // Must be read before the next line cuts the third decimal off. That digit alone decides: 4.9949
  // has a 4 there and stays at 4.99.
  const bool up = frac.size() > 2 && frac[2] >= '5';
  frac = frac.substr(0, std::min<size_t>(frac.size(), 2));
  // Pads "5" to "50" and an empty fraction to "00", so that whole and frac joined count
  // hundredths.
  frac.resize(2, '0');
  if (up) {
    // Adds one hundredth, carrying through the digits.
    std::string all = whole + frac;
    // For 4.995 the joined text is "499": both nines turn to 0, the loop stops at the 4 and raises
    // it, giving "500".
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
    // Below zero means there were only nines: 9.999 goes from "999" to "000" and needs a new
    // leading 1, "1000", which is 10.00.
    if (i < 0)
      all.insert(all.begin(), '1');
    else
      ++all[static_cast<size_t>(i)];
    // The joined text has at least three digits, so whole is never empty: 0.995 becomes "099",
    // then "100", and splits into "1" and "00".
    whole = all.substr(0, all.size() - 2);
    frac = all.substr(all.size() - 2);
  }
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  // Zeros were trimmed from the fraction only, so 10 keeps its own; the point goes when no
  // fraction is left.
  std::string text = whole + (frac.empty() ? "" : "." + frac);
  // Tested after rounding, so that -0.001 reads "0$" and not "-0$".
  if (negative && text != "0") text = "-" + text;
  return text + "$";
}

}  // namespace season_pass_texts
