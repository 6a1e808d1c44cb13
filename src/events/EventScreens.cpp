/*
 * Opens the live events' popups on a chosen scene, builds small shared UI pieces, draws the
 * events' pictures in code and supplies their texts in five languages. Popups go through
 * OpenPopup, which logs the failures it handles and gives back null, so a caller tests the pointer
 * instead of catching. The pictures are registered as drawing callbacks under the names the header
 * lists, and those callbacks hold copies of whatever they need because they outlive the
 * registering call. RegisterEventScreens ties it together: pictures first, then the templates of
 * the three families of screens.
 */
#include "events/EventScreens.h"

#include <fmt/format.h>

#include <cmath>

#include "board/scene/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Art.h"
#include "engine/render/Raster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/UiBuilder.h"
#include "framework/BaseScene.h"
#include "framework/Popup.h"
#include "game/Screens.h"

namespace event_screens {

// The choice belongs to GrantScene alone, so a change there also moves the network panel and the
// popups opened from the debug overlay.
BaseScene* HostScene() { return screens::GrantScene(); }

// Tells the in-level scene apart by type, so classes derived from GameScene are passed over too.
// With several other scenes active, the search order decides; with none, the result is null, which
// OpenPopup accepts.
BaseScene* MapScene() {
  for (BaseScene* scene : eng::Engine::Get().scenes().FindObjectsOfType<BaseScene>())
    if (!dynamic_cast<GameScene*>(scene) && scene->IsCanvasActive()) return scene;
  return nullptr;
}

// `name` is taken by value because a coroutine may outlive the caller's string: the copy lives in
// its frame and is still there for the error message after the await.
eng::Task<Popup*> OpenPopup(BaseScene* scene, std::string name) {
  if (!scene) {
    eng::log::Warn("{}: no scene is on screen to open it on", name);
    co_return nullptr;
  }
  // Asking for the template first makes a popup that was never registered a plain warning, apart
  // from the error logged when an existing one fails to open.
  if (!eng::Engine::Get().templates().Has(name)) {
    eng::log::Warn("{}: this game has no such popup", name);
    co_return nullptr;
  }
  // Declared outside the try so that it is still null after a throw; the single co_return below
  // then serves both outcomes.
  Popup* popup = nullptr;
  try {
    popup = co_await scene->OpenPopupAsync<Popup>(name, true);
  } catch (const std::exception& e) {
    eng::log::Error("{} could not open: {}", name, e.what());
  }
  co_return popup;
}

// Hands out a raw pointer. A caller that keeps the panel across further awaits should hold it in a
// Ref, the form ClosePopup takes.
eng::Task<Popup*> ShowNetLoadingPanel() {
  Popup* panel = co_await OpenPopup(HostScene(), "Popups/NetLoaderPanel");
  co_return panel;
}

// A popup already on its way out is left alone, so two paths may both ask for the close without
// starting it twice.
void ClosePopup(const eng::Ref<Popup>& popup) {
  if (Popup* p = popup.get(); p && !p->isClosing()) p->Close();
}

// Counts UTF-8 characters, not bytes: a name of 25 Cyrillic letters takes 50 bytes and is cut to
// 20 letters, 40 bytes. A combining mark counts as a character of its own.
std::string PlayerNameText(const std::string& name) {
  // Cut after 20 characters, never inside one.
  size_t bytes = 0;
  int chars = 0;
  while (bytes < name.size() && chars < 20) {
    const unsigned char c = static_cast<unsigned char>(name[bytes]);
    // The lead byte gives the length: 0xD0 >> 5 is 0x6, so two bytes; 0xE2 >> 4 is 0xE, so three;
    // 0xF0 >> 3 is 0x1E, so four. A stray continuation byte such as 0x80 matches none of these and
    // counts as one, so the loop moves on with every pass.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A last character whose bytes are incomplete is dropped whole. This also keeps `bytes` within
    // the name's size for the substr below.
    if (bytes + len > name.size()) break;
    bytes += len;
    ++chars;
  }
  std::string out = name.substr(0, bytes);
  // Line breaks, tabs and other control bytes become spaces, so a name stays on one line. The
  // bytes of multi-byte characters are all 0x80 or above and are not touched; without the unsigned
  // cast they could compare as negative and be blanked as well.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return out;
}

// Meant for labels that show text from outside, such as player names, where a tag would otherwise
// be read as formatting. A null label is ignored.
void PlainText(eng::Text* label) {
  if (label) label->richText = false;
}

// The range starts as 0 to 1. A caller that counts in other units has to set its own maximum on
// the returned slider before it sets values.
eng::Slider* Bar(eng::GameObject* parent, const char* name, eng::Vec2 size, eng::Vec2 at, eng::Color fill) {
  eng::Image* back = ui::Image(name, parent, "UI/White", size, at, eng::Color::Rgb(200, 190, 230));
  back->raycastTarget = false;
  auto* slider = back->gameObject()->AddComponent<eng::Slider>();
  slider->SetInteractable(false);
  // The slider is never interactable, so its disabled colour is the one that applies; white leaves
  // the bar's own colours as they are.
  slider->colors.disabled = eng::Color::White();
  // Twelve less each way leaves a frame of 6 around the fill: a 200 by 40 bar gets an area of 188
  // by 28.
  eng::GameObject* area = ui::Element("FillArea", back->gameObject(), {size.x - 12, size.y - 12});
  eng::Image* f = ui::Image("Fill", area, "UI/White", {}, {}, fill);
  f->raycastTarget = false;
  eng::RectTransform* fillRect = eng::RectTransform::Of(f->gameObject());
  // Both anchors sit on the left edge and span the full height, so with a zero size delta the fill
  // has no width, and the bar looks empty until the slider widens it.
  fillRect->SetAnchors({0, 0}, {0, 1});
  fillRect->SetSizeDelta({0, 0});
  slider->fillRect = fillRect;
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  return slider;
}

// ---------------------------------------------------------------- pictures

namespace {

using eng::Color;
using eng::Paint;
using eng::Raster;
using eng::Shape;

void DrawPlace(Raster& r, Color light, Color dark, const char* digit) {
  // Two tails that meet at {64, 70}, the right one the left mirrored about x = 64 (40 becomes 88,
  // 26 becomes 102). They are drawn first because the medal, which reaches down to y = 102, has to
  // cover their upper ends.
  const Shape ribbon = Shape::Polygon({{40, 70}, {26, 124}, {48, 112}, {60, 126}, {64, 70}})
                           .Union(Shape::Polygon({{88, 70}, {102, 124}, {80, 112}, {68, 126}, {64, 70}}));
  r.Fill(ribbon, Paint::Solid(Color::Rgb(200, 60, 80)));
  const Shape medal = Shape::Circle({64, 56}, 46);
  r.Shadow(medal, {0, 4}, 5, Color(0, 0, 0, 0.35f));
  r.Fill(medal, Paint::Solid(dark));
  // Shrinking the disc by 6 leaves a rim of the dark colour around the gradient.
  r.Fill(medal.Grown(-6), Paint::Linear({64, 14}, light, {64, 100}, dark));
  r.Text(digit, {64, 58}, 54, Color::White());
}

// A round runner: body of its colour, two eyes and a headband.
void DrawRunner(Raster& r, Color body) {
  const Shape b = Shape::Circle({64, 64}, 50);
  r.Shadow(b, {0, 4}, 5, Color(0, 0, 0, 0.35f));
  // The centre of the gradient lies up and left of the body's own, and the colour falls to 60%
  // towards the edge, which makes the disc look like a lit ball.
  r.Fill(b, Paint::Radial({52, 46}, 70, body, Color(body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, 1)));
  r.Fill(Shape::RoundedRect({18, 34, 92, 14}, 6), Paint::Solid(Color::White()));
  for (float x : {48.f, 80.f}) {
    r.Fill(Shape::Circle({x, 66}, 11), Paint::Solid(Color::White()));
    // Pupils sit 3 right and 2 down of the eye's centre, so the runner looks ahead. The offset is
    // about 3.6, and with a radius of 5 the pupil stays inside the eye's 11.
    r.Fill(Shape::Circle({x + 3, 68}, 5), Paint::Solid(Color::Rgb(30, 20, 40)));
  }
  r.Fill(Shape::RoundedRect({50, 88, 28, 8}, 4), Paint::Solid(Color::Rgb(60, 20, 30)));
}

// The pole covers x from 20 to 30 and the cloth starts where it ends: four columns and three rows
// of 18 reach x = 102 and y = 68.
void DrawFlag(Raster& r) {
  r.Fill(Shape::RoundedRect({20, 10, 10, 110}, 4), Paint::Solid(Color::Rgb(120, 80, 40)));
  const float s = 18;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      const bool dark = (row + col) % 2 == 0;
      r.Fill(Shape::RoundedRect({30 + col * s, 14 + row * s, s, s}, 0),
             Paint::Solid(dark ? Color::Rgb(40, 30, 50) : Color::White()));
    }
}

// Eight dots 45 degrees apart, clockwise from the top since y grows downwards. Opacity climbs from
// 0.25 on the first to 1 on the last, so the ring seems to trail behind its brightest dot when
// turned clockwise.
void DrawLoader(Raster& r) {
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 4;
    const float alpha = 0.25f + 0.75f * static_cast<float>(i) / 7;
    r.Fill(Shape::Circle({64 + 44 * std::sin(a), 64 - 44 * std::cos(a)}, 11), Paint::Solid(Color(1, 1, 1, alpha)));
  }
}

}  // namespace

// The first badge stands for the whole set: once it is registered, a further call returns at once.
// A picture added above that check would be registered again on each call.
void RegisterEventArt() {
  if (eng::Art::Has(kPlaceBadge[0])) return;
  eng::Art::Register(kPlaceBadge[0], 128, 128, 100, [](Raster& r) {
    DrawPlace(r, Color::Rgb(255, 236, 120), Color::Rgb(220, 150, 20), "1");
  });
  eng::Art::Register(kPlaceBadge[1], 128, 128, 100, [](Raster& r) {
    DrawPlace(r, Color::Rgb(240, 240, 250), Color::Rgb(150, 155, 175), "2");
  });
  eng::Art::Register(kPlaceBadge[2], 128, 128, 100, [](Raster& r) {
    DrawPlace(r, Color::Rgb(240, 180, 120), Color::Rgb(170, 95, 45), "3");
  });
  // The names are put together here, so they must go on matching the last two entries of
  // kRankBadge; its first three are the medals registered above.
  for (const char* digit : {"4", "5"}) {
    // Copied into a string that the callback captures by value, so the drawing does not depend on
    // this loop's variables.
    const std::string d = digit;
    eng::Art::Register(std::string("Events/Place") + d, 128, 128, 100, [d](Raster& r) {
      const Shape disc = Shape::Circle({64, 64}, 44);
      r.Fill(disc, Paint::Solid(Color::Rgb(120, 100, 170)));
      r.Fill(disc.Grown(-5), Paint::Solid(Color::Rgb(160, 140, 210)));
      r.Text(d, {64, 66}, 50, Color::White());
    });
  }
  // Makes one callback per colour pair. The colours are captured by value because the callback is
  // kept after this function has returned.
  auto row = [](Color top, Color bottom) {
    return [top, bottom](Raster& r) {
      const Shape box = Shape::RoundedRect({4, 4, 120, 120}, 26);
      r.Fill(box, Paint::Linear({64, 4}, top, {64, 124}, bottom));
      r.Fill(box.Border(3), Paint::Solid(Color(1, 1, 1, 0.7f)));
    };
  };
  eng::Art::Register(kRowOwn, 128, 128, 100, row(Color::Rgb(255, 236, 160), Color::Rgb(250, 195, 90)), {0.5f, 0.5f},
                     {36, 36, 36, 36});
  eng::Art::Register(kRowOther, 128, 128, 100, row(Color::Rgb(235, 228, 255), Color::Rgb(200, 188, 240)),
                     {0.5f, 0.5f}, {36, 36, 36, 36});
  const Color runners[4] = {Color::Rgb(90, 170, 255), Color::Rgb(255, 120, 150), Color::Rgb(120, 220, 120),
                            Color::Rgb(255, 190, 70)};
  for (int i = 0; i < 4; ++i) {
    // A copy for each callback; a reference into `runners` would dangle once registration is over.
    const Color c = runners[i];
    eng::Art::Register(kRunner[i], 128, 128, 100, [c](Raster& r) { DrawRunner(r, c); });
  }
  eng::Art::Register(kNoPrize, 128, 128, 100, [](Raster& r) {
    r.Fill(Shape::Circle({64, 64}, 40), Paint::Solid(Color(1, 1, 1, 0.18f)));
  });
  eng::Art::Register(kFlag, 128, 128, 100, DrawFlag);
  eng::Art::Register(kLoader, 128, 128, 100, DrawLoader);
  eng::Art::Register(kBubble, 128, 128, 100, [](Raster& r) {
    // The body ends at y = 106 and the tail begins at 104. The overlap of 2 joins them into one
    // outline, so the shadow and the fill show no seam.
    const Shape b = Shape::RoundedRect({6, 6, 116, 100}, 24).Union(Shape::Polygon({{54, 104}, {74, 104}, {64, 124}}));
    r.Shadow(b, {0, 3}, 4, Color(0, 0, 0, 0.3f));
    r.Fill(b, Paint::Solid(Color::Rgb(255, 250, 235)));
  }, {0.5f, 0.5f}, {34, 34, 34, 34});
  eng::Art::Register(kRoundBadge, 64, 64, 100, [](Raster& r) {
    r.Fill(Shape::Circle({32, 32}, 30), Paint::Solid(Color::Rgb(200, 40, 70)));
    r.Fill(Shape::Circle({32, 32}, 30).Border(3), Paint::Solid(Color::White()));
  });
  eng::Art::Register(kDisc, 64, 64, 100, [](Raster& r) {
    // Only white and light grey are used, so a tint sets the hue while the shading from top to
    // bottom remains.
    r.Fill(Shape::Circle({32, 32}, 30), Paint::Linear({32, 2}, Color::White(), {32, 62}, Color(0.82f, 0.82f, 0.82f, 1)));
    r.Fill(Shape::Circle({32, 32}, 30).Border(3), Paint::Solid(Color(1, 1, 1, 0.9f)));
  });
  eng::Art::Register(kWideBadge, 128, 64, 100, [](Raster& r) {
    r.Fill(Shape::RoundedRect({2, 2, 124, 60}, 28), Paint::Solid(Color::Rgb(200, 40, 70)));
    r.Fill(Shape::RoundedRect({2, 2, 124, 60}, 28).Border(3), Paint::Solid(Color::White()));
  }, {0.5f, 0.5f}, {30, 30, 30, 30});
}

// ---------------------------------------------------------------- texts

namespace text {

namespace {
// Strings stand in the order English, French, German, Russian, Spanish. Nothing labels them, so a
// new text has to keep that order or players will read the wrong language.
std::string Get(const eng::LocalText& t) { return t.Get(); }
}  // namespace

std::string RaceTitle() { return Get({"Jungle Race", "Course de la jungle", "Dschungelrennen", "Гонка в джунглях", "Carrera en la selva"}); }
std::string RaceInvitation() {
  return Get({"Race other players: win new levels first! The first three to the finish win prizes.",
              "Affrontez d'autres joueurs\u00A0: gagnez de nouveaux niveaux\u00A0! Les trois premiers gagnent des prix.",
              "Tritt gegen andere an: gewinne neue Level! Die ersten drei im Ziel gewinnen Preise.",
              "Соревнуйся с игроками: проходи новые уровни! Первые трое на финише получат призы.",
              "¡Compite con otros jugadores: supera niveles nuevos! Los tres primeros ganan premios."});
}
std::string Join() { return Get({"Join", "Participer", "Mitmachen", "Участвовать", "Unirse"}); }
std::string Play() { return Get({"Play", "Jouer", "Spielen", "Играть", "Jugar"}); }
std::string NoInternet() {
  return Get({"No internet connection. Try again later.", "Pas de connexion Internet. Réessayez plus tard.",
              "Keine Internetverbindung. Versuche es später.", "Нет подключения к интернету. Попробуй позже.",
              "Sin conexión a internet. Inténtalo más tarde."});
}
std::string Standings() { return Get({"Standings", "Classement", "Rangliste", "Таблица", "Clasificación"}); }
std::string YouWon() { return Get({"You won!", "Vous avez gagné\u00A0!", "Gewonnen!", "Ты победил!", "¡Has ganado!"}); }
std::string YouLost() {
  return Get({"Three players finished first. Better luck next race!",
              "Trois joueurs ont fini avant vous. Bonne chance pour la prochaine\u00A0!",
              "Drei Spieler waren schneller. Viel Glück beim nächsten Rennen!",
              "Трое игроков финишировали раньше. Удачи в следующей гонке!",
              "Tres jugadores llegaron antes. ¡Suerte en la próxima carrera!"});
}
std::string Claim() { return Get({"Claim", "Récupérer", "Abholen", "Забрать", "Reclamar"}); }
// Counts from zero: 2 gives "3rd place!", while 3 or -1 gives an empty string. The table is built
// once, but the language is asked for on each call.
std::string PlaceText(int place) {
  static const eng::LocalText places[3] = {
      {"1st place!", "1re place\u00A0!", "1. Platz!", "1-е место!", "¡1.er puesto!"},
      {"2nd place!", "2e place\u00A0!", "2. Platz!", "2-е место!", "¡2.º puesto!"},
      {"3rd place!", "3e place\u00A0!", "3. Platz!", "3-е место!", "¡3.er puesto!"}};
  return place >= 0 && place < 3 ? Get(places[place]) : std::string();
}
std::string NextRaceIn() {
  return Get({"The next race starts in", "Prochaine course dans", "Nächstes Rennen in", "Следующая гонка через",
              "Próxima carrera en"});
}
std::string EndsIn() { return Get({"Ends in", "Fin dans", "Endet in", "До конца", "Termina en"}); }
std::string Help() { return Get({"Rules", "Règles", "Regeln", "Правила", "Reglas"}); }
std::string BonusRushRules() {
  return Get({"Explode striped gems in the levels you win to fill the scale. Every filled step gives a reward!",
              "Faites exploser des bonbons rayés dans les niveaux gagnés pour remplir la jauge. Chaque étape remplie donne une récompense\u00A0!",
              "Sprenge gestreifte Steine in gewonnenen Leveln, um die Leiste zu füllen. Jede volle Stufe bringt eine Belohnung!",
              "Взрывай полосатые камни в пройденных уровнях, чтобы заполнить шкалу. Каждый этап приносит награду!",
              "Explota gemas rayadas en los niveles que ganes para llenar la barra. ¡Cada etapa llena da una recompensa!"});
}
std::string BonusRushStages() {
  return Get({"Rush rewards", "Récompenses", "Belohnungen", "Награды гонки", "Recompensas"});
}
std::string StarsLeagueTitle() {
  return Get({"Stars League", "Stars League", "Sterne-Liga", "Звездная лига", "Liga de Estrellas"});
}
std::string StarsLeagueRules() {
  return Get({"Get three stars on every level of the stage!", "Obtenez trois étoiles à chaque niveau de l'étape\u00A0!",
              "Hol drei Sterne in jedem Level der Etappe!", "Получи три звезды на каждом уровне этапа!",
              "¡Consigue tres estrellas en cada nivel de la etapa!"});
}
std::string StarsLeagueWelcomeTitle() {
  return Get({"Welcome!", "Bienvenue\u00A0!", "Willkommen!", "Добро пожаловать!", "¡Bienvenido!"});
}
std::string StarsLeagueWelcome() {
  return Get({"You have passed every level! In the Stars League, replay levels to three stars for rewards and cups.",
              "Vous avez terminé tous les niveaux\u00A0! Dans la Stars League, rejouez pour trois étoiles et gagnez récompenses et coupes.",
              "Du hast alle Level geschafft! In der Sterne-Liga spielst du Level für drei Sterne nach und gewinnst Belohnungen und Pokale.",
              "Ты прошел все уровни! В Звездной лиге переигрывай уровни на три звезды и получай награды и кубки.",
              "¡Has superado todos los niveles! En la Liga de Estrellas, repite niveles hasta tres estrellas y gana premios y copas."});
}
std::string StarsLeagueNoStage() {
  return Get({"Every level has three stars: no stage to play.", "Tous les niveaux ont trois étoiles\u00A0: aucune étape.",
              "Alle Level haben drei Sterne: keine Etappe.", "У всех уровней три звезды: этапа нет.",
              "Todos los niveles tienen tres estrellas: no hay etapa."});
}
// The pattern depends on the language, so fmt cannot check it at compile time. Each translation
// needs exactly one {}: a second would throw, and a missing one would silently drop the number.
std::string LevelNumber(int level) {
  return fmt::format(fmt::runtime(Get({"Level {}", "Niveau {}", "Level {}", "Уровень {}", "Nivel {}"})), level);
}

}  // namespace text

}  // namespace event_screens

#include "events/BonusRushScreens.h"
#include "events/CompetitionScreens.h"
#include "events/StarsLeague.h"

// The guard against repeats lies in RegisterEventArt and covers the pictures alone; a second call
// here still runs the three template registrations.
void RegisterEventScreens() {
  event_screens::RegisterEventArt();
  RegisterCompetitionScreens();
  RegisterBonusRushScreens();
  RegisterStarsLeagueScreens();
}
