/*
 * Supplies player-facing texts in one of five languages by two routes. Fixed texts give all five
 * wordings in one list, from which Pick or WithNumber gets the one to show; numbers are appended
 * or put into placeholders. A label made with an English text instead carries a TranslatedText
 * component, whose Start replaces that text when a translation is filled in. Both routes hand over
 * plain strings, and nothing here updates a text already handed over when the language changes.
 */
#include "framework/TranslatedText.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

TranslatedText::Language TranslatedText::LanguageFromLocale(std::string_view locale) {
  return eng::LanguageFromLocale(locale);
}

TranslatedText::Language TranslatedText::GetLanguage() { return eng::SystemLanguage(); }

// Passes the choice on and touches no label itself: a TranslatedText whose Start has already run
// keeps the text it set.
void TranslatedText::ForceLanguage(std::optional<Language> language) { eng::OverrideSystemLanguage(language); }

// Entries are told apart by position alone, so two swapped entries still compile and show the
// wrong language.
std::string TranslatedText::Pick(const Texts& texts) { return texts.Get(); }

// Returns a reference, so the empty result has to be a static that outlives the call. Empty means
// that there is nothing to replace: it comes back for English, and also for a language whose field
// was never filled in.
const std::string& TranslatedText::TranslationFor(Language language) const {
  static const std::string none;
  switch (language) {
    case Language::French: return French;
    case Language::German: return German;
    case Language::Russian: return RussianText;
    case Language::Spanish: return Spanish;
    case Language::English: break;
  }
  return none;
}

// Leaves the label as it is when the translation is empty, so a missing translation falls back to
// the text the label was made with. On an object without a Text it does nothing.
void TranslatedText::Start() {
  eng::Text* label = GetComponent<eng::Text>();
  if (!label) return;
  const std::string& text = TranslationFor(GetLanguage());
  if (!text.empty()) label->SetText(text);
}

// Turns rich text on before the base class sets the string, and does so for English as well, where
// the base class changes nothing but the label's own text may carry tags.
void RichTranslatedText::Start() {
  if (eng::Text* label = GetComponent<eng::Text>()) label->richText = true;
  TranslatedText::Start();
}

// The number is appended directly, so each prefix has to keep its trailing space: stage 12 in
// French gives "Étape 12".
std::string TranslatedText::GetStageNumberText(int stage) {
  return Pick({"Stage ", "Étape ", "Etappe ", "Этап ", "Etapa "}) + std::to_string(stage);
}

// Builds the whole sentence per language, because the form of the noun depends on the number and
// the rule differs. For 0 moves French gives "0 coup", while English, German and Spanish take the
// plural; Russian has three forms.
std::string TranslatedText::GetPlayOnWithMoreMovesText(int moves) {
  const std::string n = std::to_string(moves);
  const bool one = moves == 1;
  switch (GetLanguage()) {
    case Language::French:
      // French takes the singular for 0 and 1.
      return "Continuer avec " + n + (moves <= 1 ? " coup" : " coups") + " de plus ?";
    case Language::German: return "Mit " + n + (one ? " weiteren Zug" : " weiteren Zügen") + " weiterspielen?";
    case Language::Russian: {
      // The last digit chooses the form, and the last two digits carry the exception for 11 to 14.
      // 21 has m10 = 1 and m100 = 21 and takes " ход"; 22 takes " хода"; 25 takes " ходов". 11
      // fails the first test by its m100, and 12 has m10 = 2 but lies within 12 to 14, so both end
      // at " ходов", as does 112.
      const int m10 = std::abs(moves) % 10, m100 = std::abs(moves) % 100;
      const char* word = m10 == 1 && m100 != 11                                ? " ход"
                         : m10 >= 2 && m10 <= 4 && (m100 < 12 || m100 > 14) ? " хода"
                                                                                : " ходов";
      return "Продолжить ещё на " + n + word + "?";
    }
    case Language::Spanish: return "¿Seguir jugando con " + n + (one ? " movimiento" : " movimientos") + " más?";
    case Language::English: break;
  }
  return "Play on with " + n + (one ? " more move?" : " more moves?");
}

// Attaches the translations to a label that already holds its English text and returns the same
// label, so the call can wrap the expression that creates it; a null label passes through. The
// four strings are copied into std::string fields, so a missing translation has to be "" and not
// null.
eng::Text* TranslatedText::Translate(eng::Text* label, const char* french, const char* german, const char* russian,
                                     const char* spanish, bool rich) {
  if (!label) return label;
  // Both branches yield a TranslatedText pointer, so the same fields are filled for either kind.
  // They are filled after the component has been added, and Start has to run later than that to
  // find them.
  TranslatedText* t = rich ? label->gameObject()->AddComponent<RichTranslatedText>()
                           : label->gameObject()->AddComponent<TranslatedText>();
  t->French = french;
  t->German = german;
  t->RussianText = russian;
  t->Spanish = spanish;
  return label;
}

// Maps an offer's identifier to its shown name by exact, case-sensitive comparison. Some method
// names speak of sizes where the identifiers do not: "BasicBundle" leads to GetSmallOfferName and
// "LuxuryBundle" to GetBigOfferName. An unknown identifier gives an empty string, so a new offer
// needs a line here.
std::string TranslatedText::GetSpecialOfferName(std::string_view offerName) {
  if (offerName == "InitOffer") return GetInitOfferName();
  if (offerName == "AdvancedOffer") return GetAdvancedOfferName();
  if (offerName == "WinterOffer") return GetWinterOfferName();
  if (offerName == "SpringOffer") return GetSpringOfferName();
  if (offerName == "BasicBundle") return GetSmallOfferName();
  if (offerName == "PrestigeBundle") return GetMiddleOfferName();
  if (offerName == "PremiumBundle") return GetPremiumOfferName();
  if (offerName == "LuxuryBundle") return GetBigOfferName();
  if (offerName == "ExtraordinaryBundle") return GetLargeOfferName();
  return {};
}

// Unlike in GetSpecialOfferName, an unknown effect comes back as its own identifier, so a new
// effect without a line here shows its raw name.
std::string TranslatedText::GetSpecialItemDescriptionText(std::string_view effect) {
  if (effect == "disableAd") return GetDisableAdText();
  return std::string(effect);
}

// ---------------------------------------------------------------- the texts
// English, French, German, Russian, Spanish.

std::string TranslatedText::GetMalletTitleText() {
  return Pick({"Mallet", "Maillet", "Hammer", "Молоток", "Mazo"});
}

std::string TranslatedText::GetMalletText() {
  return Pick({"Destroys one jewel or obstacle in selected cell on the board",
              "Détruisez un bijou de votre choix sur le tableau",
              "Zerstören Sie ein Juwel Ihrer Wahl auf dem Brett",
              "Уничтожает выбранный на поле камешек или препятствие",
              "Destruye una joya de tu elección en el tablero"});
}

std::string TranslatedText::GetBombTitleText() {
  return Pick({"Bomb", "Bombe", "Bombe", "Бомба", "Bomba"});
}

std::string TranslatedText::GetBombText() {
  return Pick({"Destroys square of jewels around selected cell",
              "Détruire un carré de bijoux autour de la cellule sélectionnée",
              "Quadrat mit Juwelen um ausgewählte Zelle zerstören",
              "Уничтожает квадрат из камешков вокруг выбранной ячейки",
              "Destruir el cuadrado de joyas alrededor de la celda seleccionada"});
}

std::string TranslatedText::GetColorBombText() {
  return Pick({"Creates colorful jewel in selected cell",
              "Créer un bijou coloré dans une cellule sélectionnée",
              "Buntes Juwel in ausgewählter Zelle erstellen",
              "Создает цветной камешек в выбранной ячейке",
              "Crear una joya de color en una célula seleccionada"});
}

std::string TranslatedText::GeCrossTitleText() {
  return Pick({"Cross", "La Croix", "Das Kreuz", "Крест", "Cruz"});
}

std::string TranslatedText::GetCrossText() {
  return Pick({"The Cross destroys vertical and horizontal lines around the selected cell",
              "La Croix détruit les lignes verticales et horizontales autour de la cellule sélectionnée",
              "Das Kreuz zerstört vertikale und horizontale Linien um die ausgewählte Zelle",
              "Крест уничтожает вертикальную и горизонтальную линию из выбранной ячейки",
              "La Cruz destruye las líneas verticales y horizontales alrededor de la celda seleccionada."});
}

std::string TranslatedText::GetSelectTilebText() {
  return Pick({"Select a cell:",
              "Sélectionnez une cellule:",
              "Wählen Sie eine Zelle aus:",
              "Выберите ячейку:",
              "Seleccione una celda:"});
}

std::string TranslatedText::GetLineBonusTitleText() {
  return Pick({"Arrow Bonus", "Flèche bonus", "Pfeilbonus", "Линейный бонус", "Bono de flecha"});
}

std::string TranslatedText::GetLineBonusDescriptionText() {
  return Pick({"The Arrow bonus destroys vertical or horizontal lines of jewels.",
              "Le bonus Flèche détruit les lignes verticales ou horizontales de joyaux et d'obstacles.",
              "Der Pfeil-Bonus zerstört vertikale oder horizontale Reihen von Juwelen und Hindernissen.",
              "Линейный бонус уничтожает столбец или строку из препятствий и камешков.",
              "El bono Flecha destruye líneas verticales u horizontales de joyas y obstáculos."});
}

std::string TranslatedText::GetBombBonusTitleText() {
  return Pick({"Bomb Bonus", "Le bonus Bombe", "Bombenbonus", "Бомба-бонус", "El bono Bomba"});
}

std::string TranslatedText::GetBombBonusDescriptionText() {
  return Pick({"The Bomb bonus destroys square of jewels around it.",
              "Le bonus Bombe détruit un carré de joyaux et les obstacles qui l'entourent.",
              "Der Bombenbonus zerstört ein Quadrat aus Juwelen und Hindernissen um ihn herum.",
              "Бомба-бонус взрывает камешки вокруг себя. Он отлично поможет в начале уровня.",
              "El bono Bomba destruye un cuadrado de joyas y obstáculos a su alrededor."});
}

std::string TranslatedText::GetColorBombBonusTitleText() {
  return Pick({"Colorful Jewel", "Super bijou", "Superjuwel", "Мега Самоцвет", "Super Jewel"});
}

std::string TranslatedText::GetColorBombBonusDescriptionText() {
  return Pick({"Once on the field, Colorful Jewel will help destroy all gems of the same color. It may help at the start of the level.",
              "Une fois sur le terrain, Super Bijou aidera à détruire toutes les gemmes de la même couleur.",
              "Sobald Sie auf dem Spielfeld sind, hilft Ihnen Superjuwel dabei, alle Edelsteine derselben Farbe zu zerstören.",
              "Оказавшись на поле, Мега Самоцвет поможет уничтожить все гемы одного цвета.",
              "Una vez en el campo, Super Jewel te ayudará a destruir todas las gemas del mismo color."});
}

std::string TranslatedText::GetMoneyBoxDefaultText() {
  return Pick({"Keep playing to fill Coin Box and get coins for the best value",
              "Continuez à jouer pour remplir Coin Box et obtenir des pièces pour la meilleure valeur",
              "Spielen Sie weiter, um die Sparbüchse zu füllen und Münzen für den besten Wert zu erhalten",
              "Продолжай играть чтобы заполнить копилку и получить монеты по лучшей цене",
              "Sigue jugando para llenar Coin Box y conseguir monedas al mejor precio"});
}

// The \r\n in each entry splits the text in two: the state of the box, then the advice. The label
// needs room for both lines, and a new wording has to keep the break.
std::string TranslatedText::GetMoneyBoxIsAlmostFullText() {
  return Pick({"Coin Box is almost full!\r\nBuy it now or keep collecting to get more coins!",
              "Coin Box est presque plein!\r\nAchetez-le maintenant ou continuez à collecter pour obtenir plus de pièces!",
              "Sparbüchse ist fast voll!\r\nKaufen Sie es jetzt oder sammeln Sie weiter, um mehr Münzen zu erhalten!",
              "Копилка почти заполнена!\r\nКупи её прямо сейчас или продолжай собирать и купи ещё выгоднее!",
              "¡La caja de monedas está casi llena!\r\n¡Cómprelo ahora o siga recolectando para obtener más monedas!"});
}

std::string TranslatedText::GetMoneyBoxIsFullText() {
  return Pick({"Coin Box is full!\r\n Open it now to get coins for the best price!",
              "Coin Box est plein!\r\nOuvrez-le maintenant et obtenez des pièces au meilleur prix!",
              "Die Sparbüchse ist voll!\r\nÖffnen Sie sie jetzt und erhalten Sie Münzen zum besten Preis!",
              "Копилка заполнена!\r\nОтрой её и получи монеты по очень выгодной цене!",
              "¡La caja de monedas está llena!\r\n¡Ábrelo y obtén monedas al mejor precio!"});
}

std::string TranslatedText::GetMoneyBoxFullShortText() {
  return Pick({"FULL!", "COMPLETE!", "VOLL!", "Заполнено!", "LLENA"});
}

// The five entries are equal, so this name does not change with the language, unlike the other
// offer names.
std::string TranslatedText::GetInitOfferName() {
  return Pick({"Special Offer", "Special Offer", "Special Offer", "Special Offer", "Special Offer"});
}

std::string TranslatedText::GetAdvancedOfferName() {
  return Pick({"Masters offer", "Offre Master", "Meister Angebot", "Набор мастера", "Oferta Máster"});
}

std::string TranslatedText::GetWinterOfferName() {
  return Pick({"Winter Offer", "Offre d'hiver", "Winterangebot", "Зимний набор", "Oferta Invierno"});
}

std::string TranslatedText::GetSpringOfferName() {
  return Pick({"Spring Offer",
              "Offre de printemps",
              "Frühjahrsangebot",
              "Весенний набор",
              "Oferta primavera"});
}

std::string TranslatedText::GetSmallOfferName() {
  return Pick({"Basic Bundle", "Bundle de base", "Basispaket", "Базовый набор", "Paquete básico"});
}

std::string TranslatedText::GetMiddleOfferName() {
  return Pick({"Prestige Bundle",
              "Pack Prestige",
              "Prestige Bundle",
              "Престижный набор",
              "Paquete de prestigio"});
}

std::string TranslatedText::GetPremiumOfferName() {
  return Pick({"Premium Bundle",
              "Pack premium",
              "Premium Bundle",
              "Премиальный набор",
              "Paquete Premium"});
}

std::string TranslatedText::GetBigOfferName() {
  return Pick({"Luxury Bundle", "Pack de luxe", "Luxus-Bundle", "Роскошный набор", "Paquete de lujo"});
}

std::string TranslatedText::GetLargeOfferName() {
  return Pick({"Extraordinary Bundle",
              "Pack extraordinaire",
              "Außergewöhnlich",
              "Экстраординарный набор",
              "Paquete extraordinario"});
}

// GetSpecialItemDescriptionText returns this for the effect "disableAd", so a change of wording
// here shows there too.
std::string TranslatedText::GetDisableAdText() {
  return Pick({"Disable ad",
              "Désactiver les annonces",
              "Werbungen ausschalten",
              "Отключение рекламы",
              "Desactivar los anuncios"});
}

std::string TranslatedText::GetDisableAdDescriptionTitleText() {
  return Pick({"Success!", "Succès", "Erfolg", "Успешно!", "Éxito"});
}

std::string TranslatedText::GetDisableAdDescriptionText() {
  return Pick({"Congratulations! Ads between levels are successfully disabled!",
              "Toutes nos félicitations! Les annonces entre les niveaux ont été désactivées avec succès!",
              "Herzliche Glückwünsche! Anzeigen zwischen Ebenen werden erfolgreich deaktiviert!",
              "Поздравляем! Реклама между уровнями была отключена.",
              "¡Felicidades! ¡Los anuncios entre niveles se han desactivado correctamente!"});
}

std::string TranslatedText::GetSalesFreeButtonText() {
  return Pick({"FREE", "Free", "gratis", "Бесплатно", "Free"});
}

// The bare word with no trailing space, unlike the prefixes in GetStageNumberText; code that puts
// a number after it has to add the space.
std::string TranslatedText::GetLevelText() {
  return Pick({"Level", "Niveau", "Level", "Уровень", "Nivel"});
}

std::string TranslatedText::GetRegeneratingLevelText() {
  return Pick({"Regenerating level",
              "Niveau de régénération",
              "Regenerierende Level",
              "Перемешиваем камешки",
              "Nivel de regeneración"});
}

std::string TranslatedText::GetOutOfLevelsTitleText() {
  return Pick({"Well done!", "Bravo!", "Bravo!", "Наше почтение!", "¡Bien hecho!"});
}

std::string TranslatedText::GetOutOfLevelsText() {
  return Pick({"You have completed all levels! New levels are coming soon, please stay tuned!",
              "Vous avez terminé tous les niveaux\u00A0! De nouveaux niveaux arrivent bientôt, restez à l'écoute\u00A0!",
              "Du hast alle Level abgeschlossen! Neue Level kommen bald, bleib dran!",
              "Вы прошли все уровни! Мы уже работаем над новыми, и они появятся в игре уже совсем скоро!",
              "¡Has completado todos los niveles! ¡Próximamente habrá nuevos niveles, permanece atento!"});
}

std::string TranslatedText::GetStarsLeagueRewardsTitleText() {
  return Pick({"Well done! Stars League Rewards!",
              "Récompenses de la Stars League\u00A0!",
              "Stars League-Belohnungen!",
              "Награды Звездной Лиги!",
              "¡Recompensas de la Liga de Estrellas!"});
}

std::string TranslatedText::GetBonusRushRewardsTitle() {
  return Pick({"Bonus rush rewards!",
              "Bonus rush rewards!",
              "Bonus rush rewards!",
              "Награды Гонки за бонусами!",
              "Bonus rush rewards!"});
}

// The start of a sentence, ending in a space so that an event name such as GetBonusRushColoredText
// can follow directly. In English the two join to "You will lose your progress in Bonus Rush ",
// with the name coloured.
std::string TranslatedText::GetLoseEventsProgressMainText() {
  return Pick({"You will lose your progress in ",
              "Vous perdrez votre progression dans ",
              "Sie verlieren Ihren Fortschritt in ",
              "Ты потеряешь весь прогресс в ",
              "Perderás tu progreso en "});
}

// Fits after GetLoseEventsProgressMainText: the Russian name is in the grammatical case that
// sentence asks for, so it differs from the one in GetBonusRushTitleText and the two cannot be
// exchanged. The colour tags need a label with rich text on, and the trailing space lets more text
// follow.
std::string TranslatedText::GetBonusRushColoredText() {
  return Pick({"<color=#FDF2BA>Bonus Rush</color> ",
              "<color=#FDF2BA>Bonus Rush</color> ",
              "<color=#FDF2BA>Bonus Rush</color> ",
              "<color=#FDF2BA>Гонке за бонусами</color> ",
              "<color=#FDF2BA>Bonus Rush</color> "});
}

// Built like GetBonusRushColoredText and with the same colour value, which is repeated in all ten
// entries of the two; a new colour has to be put into each.
std::string TranslatedText::GetMagicStreakColoredText() {
  return Pick({"<color=#FDF2BA>Jungle Streak</color> ",
              "<color=#FDF2BA>Jungle Streak</color> ",
              "<color=#FDF2BA>Jungle Streak</color> ",
              "<color=#FDF2BA>Наградах Тарвисы</color> ",
              "<color=#FDF2BA>Jungle Streak</color> "});
}

std::string TranslatedText::GetFinishedText() {
  return Pick({"finished", "terminé", "erledigt", "завершено", "terminado"});
}

std::string TranslatedText::GetFailedLogInTitle() {
  return Pick({"Failed", "Échoué", "Fehlgeschlagen", "Не успешно", "Fallido"});
}

// ---------------------------------------------------------------- economy screens and level popups

namespace {
// A text of the five with its number put in.
std::string WithNumber(const eng::LocalText& texts, int n) { return fmt::format(fmt::runtime(texts.Get()), n); }
}  // namespace

std::string TranslatedText::GetOkText() { return Pick({"OK", "OK", "OK", "ОК", "Aceptar"}); }

std::string TranslatedText::GetBuyText() { return Pick({"Buy", "Acheter", "Kaufen", "Купить", "Comprar"}); }

std::string TranslatedText::GetPurchasesUnavailableText() {
  return Pick({"Purchases are not available in this version.",
              "Les achats ne sont pas disponibles dans cette version.",
              "Käufe sind in dieser Version nicht verfügbar.",
              "Покупки недоступны в этой версии.",
              "Las compras no están disponibles en esta versión."});
}

std::string TranslatedText::GetRewardsTitleText() {
  return Pick({"Rewards!", "Récompenses\u00A0!", "Belohnungen!", "Награды!", "¡Recompensas!"});
}

std::string TranslatedText::GetTapToContinueText() {
  return Pick({"Tap to continue", "Touchez pour continuer", "Tippen zum Fortfahren", "Нажми, чтобы продолжить",
              "Toca para continuar"});
}

std::string TranslatedText::GetMoneyBoxTitleText() {
  return Pick({"Coin Box", "Coin Box", "Sparbüchse", "Копилка", "Caja de monedas"});
}

std::string TranslatedText::GetDailyBonusTitleText() {
  return Pick({"Daily Bonus", "Bonus quotidien", "Täglicher Bonus", "Ежедневный бонус", "Bono diario"});
}

std::string TranslatedText::GetDayText() { return Pick({"Day", "Jour", "Tag", "День", "Día"}); }

std::string TranslatedText::GetCollectText() {
  return Pick({"Collect", "Récupérer", "Einsammeln", "Забрать", "Recoger"});
}

std::string TranslatedText::GetFreeRewardsTitleText() {
  return Pick({"Free Rewards", "Récompenses gratuites", "Gratis-Belohnungen", "Бонусы за видео", "Recompensas gratis"});
}

// The limit of three a day is written in words in each entry and not passed in, so a new limit
// means editing all five.
std::string TranslatedText::GetWatchVideosDescriptionText() {
  return Pick({"Watch a video and get a reward, up to three a day!",
              "Regardez une vidéo et recevez une récompense, jusqu'à trois par jour\u00A0!",
              "Sieh dir ein Video an und erhalte eine Belohnung, bis zu dreimal am Tag!",
              "Смотри видео и получай награду, до трёх раз в день!",
              "¡Mira un vídeo y consigue una recompensa, hasta tres al día!"});
}

std::string TranslatedText::GetWatchVideoText() {
  return Pick({"Watch", "Regarder", "Ansehen", "Смотреть", "Ver"});
}

std::string TranslatedText::GetLoadingText() {
  return Pick({"Loading...", "Chargement...", "Wird geladen...", "Загрузка...", "Cargando..."});
}

std::string TranslatedText::GetBonusRushTitleText() {
  return Pick({"Bonus Rush", "Bonus Rush", "Bonus Rush", "Гонка за бонусами", "Bonus Rush"});
}

std::string TranslatedText::GetLevelCompleteText() {
  return Pick({"Level complete!", "Niveau terminé\u00A0!", "Level geschafft!", "Уровень пройден!", "¡Nivel superado!"});
}

std::string TranslatedText::GetNextLevelText() {
  return Pick({"Next level", "Niveau suivant", "Nächstes Level", "Дальше", "Siguiente nivel"});
}

std::string TranslatedText::GetReplayText() {
  return Pick({"Replay", "Rejouer", "Nochmal", "Переиграть", "Repetir"});
}

std::string TranslatedText::GetLevelFailedText() {
  return Pick({"Level failed", "Niveau échoué", "Level verloren", "Поражение", "Nivel fallido"});
}

// The German entry is the same word as in GetReplayText, so in that language the two texts are
// equal and code cannot tell them apart by comparing strings.
std::string TranslatedText::GetTryAgainText() {
  return Pick({"Try again", "Réessayer", "Nochmal", "Ещё раз", "Reintentar"});
}

std::string TranslatedText::GetOutOfMovesText() {
  return Pick({"Out of moves", "Plus de coups", "Keine Züge mehr", "Ходы закончились", "Sin movimientos"});
}

std::string TranslatedText::GetContinueText() {
  return Pick({"Continue", "Continuer", "Weiter", "Продолжить", "Continuar"});
}

std::string TranslatedText::GetGiveUpText() {
  return Pick({"Give up", "Abandonner", "Aufgeben", "Сдаться", "Rendirse"});
}

std::string TranslatedText::GetYourGoalsText() {
  return Pick({"Your goals", "Vos objectifs", "Deine Ziele", "Твои цели", "Tus objetivos"});
}

std::string TranslatedText::GetScoreText() { return Pick({"Score", "Score", "Punkte", "Очки", "Puntos"}); }

// Formats through WithNumber, where the wording is known only at run time, so the compiler cannot
// check its placeholder. Each entry needs exactly one {}: a second one makes fmt throw when that
// language is shown, and a missing one drops the number without an error.
std::string TranslatedText::GetReachPointsText(int points) {
  return WithNumber({"Reach {} points", "Atteins {} points", "Erreiche {} Punkte", "Набери очков: {}",
                     "Consigue {} puntos"},
                    points);
}

std::string TranslatedText::GetBoosterTitleText() {
  return Pick({"Booster", "Booster", "Booster", "Бустер", "Potenciador"});
}

// The placeholders carry positions, so a translation may reorder them: {0} is the amount, {1} the
// booster and {2} the cost. With 3, "Bombe" and 50 the French text is "3 x Bombe pour 50 pièces".
// The booster's name is inserted as given, so the caller has to pass it already translated.
std::string TranslatedText::GetBoosterOfferText(int amount, const std::string& booster, int cost) {
  const std::string text = Pick({"{0} x {1} for {2} coins", "{0} x {1} pour {2} pièces", "{0} x {1} für {2} Münzen",
                                 "{0} x {1}, цена в монетах: {2}", "{0} x {1} por {2} monedas"});
  return fmt::format(fmt::runtime(text), amount, booster, cost);
}

// The number is printed plainly by {}, without the separators of GroupedNumber: 12500 gives "You
// have 12500 coins". The Russian entry puts the number after a colon, so no noun form has to match
// it, unlike in GetPlayOnWithMoreMovesText.
std::string TranslatedText::GetCoinsHeldText(int coins) {
  return WithNumber({"You have {} coins", "Vous avez {} pièces", "Du hast {} Münzen", "Твои монеты: {}",
                     "Tienes {} monedas"},
                    coins);
}

std::string TranslatedText::GetNotEnoughCoinsText(int coins) {
  return WithNumber({"Not enough coins ({})", "Pas assez de pièces ({})", "Nicht genug Münzen ({})",
                     "Недостаточно монет ({})", "No hay suficientes monedas ({})"},
                    coins);
}

std::string TranslatedText::GetPlayText() { return Pick({"Play", "Jouer", "Spielen", "Играть", "Jugar"}); }

// Groups the digits in threes from the right with the separator of the language: 1234567 gives
// "1,234,567" in English and "1.234.567" in German. The separator is a string because the French
// and Russian ones take more than one byte in UTF-8, so the length of the result need not be its
// number of characters.
std::string TranslatedText::GroupedNumber(long long value) {
  // French groups with a narrow no-break space, Russian with a no-break space; Spanish leaves a
  // number of four digits ungrouped.
  const std::string separator = Pick({",", "\u202F", ".", "\u00A0", "."});
  // Takes the size of the number without its sign. Negating the lowest long long would overflow,
  // which is undefined for signed types, while unsigned subtraction wraps: for
  // -9223372036854775808 the cast gives 9223372036854775808, and 0 minus that is
  // 9223372036854775808 again.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  // Counts digits without the sign, so in Spanish -1234 stays "-1234" just as 1234 stays "1234",
  // while 12345 becomes "12.345".
  const bool grouped = !(GetLanguage() == Language::Spanish && digits.size() == 4);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // digits.size() - i is the count of digits still to be written, so a separator comes before
    // each full group of three. For 1234567 it is 6 at i = 1 and 3 at i = 4. The test i > 0
    // matters for lengths that divide by three: without it 123456 would begin with a separator.
    if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string TranslatedText::GetSpinWheelTitleText() {
  return Pick({"Lucky Wheel", "Roue de la chance", "Glücksrad", "Колесо фортуны", "Rueda de la suerte"});
}

std::string TranslatedText::GetSalesTitleText() {
  return Pick({"Sale", "Soldes", "Angebote", "Распродажа", "Ofertas"});
}

std::string TranslatedText::GetProfileTitleText() {
  return Pick({"Profile", "Profil", "Profil", "Профиль", "Perfil"});
}

std::string TranslatedText::GetEditProfileTitleText() {
  return Pick({"Edit profile", "Modifier le profil", "Profil bearbeiten", "Изменить профиль", "Editar perfil"});
}

std::string TranslatedText::GetSignInTitleText() {
  return Pick({"Sign in", "Connexion", "Anmelden", "Вход", "Iniciar sesión"});
}

// The question marks are part of the entries, with the opening one in Spanish, so a caller adds no
// punctuation of its own.
std::string TranslatedText::GetSignOutQuestionText() {
  return Pick({"Sign out?", "Se déconnecter ?", "Abmelden?", "Выйти из аккаунта?", "¿Cerrar sesión?"});
}
