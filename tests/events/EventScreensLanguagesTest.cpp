// Every text of the events' screens fits its box in each of the five languages: no label runs past
// its width or, wrapped, below its height.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EventsFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "game/Screens.h"

namespace {

using test::EventsFixture;

// Builds each event screen from its template in each language and measures every label that has
// text against its own box. A recursive walk visits the labels, the layout engine lays out the
// text with the label's own settings, and the widest line and the total height are compared with
// the box. A failure names the language, the label's path and its text.
class EventScreensLanguages : public EventsFixture {};

// Goes depth first and never looks at whether an object is active, so labels on hidden parts are
// measured too.
void ForEachText(eng::GameObject* go, const std::function<void(eng::Text*)>& fn) {
  if (auto* t = go->GetComponent<eng::Text>()) fn(t);
  for (const auto& child : go->children()) ForEachText(child.get(), fn);
}

// Walks up the parents and puts each name in front, giving a path from the root down, such as
// "Canvas/Popup/Title".
std::string PathOf(eng::GameObject* go) {
  std::string path = go->name();
  for (eng::Transform* p = go->transform()->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
  return path;
}

TEST_F(EventScreensLanguages, EveryLabelFitsItsBoxInEveryLanguage) {
  StartEvents();
  const char* templates[] = {"Popups/CompetitionPopup",      "Popups/StartCompetitionPopup",
                             "Popups/WaitToStartCompetitionPopup", "Popups/NetLoaderPanel",
                             screens::kStartLevelCompetitionPanel, "Popups/BonusRushPopup",
                             "Popups/BonusRushRewardsPopup",  screens::kBonusRushScale,
                             "Popups/StarsLeaguePopup",       "Popups/StarsLeagueWelcomePopup",
                             screens::kStarsLeagueButton,     "Events/StarsLeagueLevelItem"};
  for (eng::Language lang : {eng::Language::English, eng::Language::French, eng::Language::German,
                             eng::Language::Russian, eng::Language::Spanish}) {
    // Set before the template is built, so labels that choose their text on creation choose it in
    // this language.
    eng::OverrideSystemLanguage(lang);
    for (const char* name : templates) {
      eng::GameObject* root = engine.templates().Instantiate(name, scene->canvas.get());
      ASSERT_NE(root, nullptr) << name;
      ForEachText(root, [&](eng::Text* t) {
        if (t->text().empty()) return;
        const eng::Vec2 box = eng::RectTransform::Of(t->gameObject())->size();
        // A label that does not wrap is laid out with width 0, which leaves its line whole, so a
        // text that is too long shows up in the widest line. A wrapping label breaks at its box,
        // and too much text shows up in the height.
        const eng::TextBlockLayout layout = eng::LayoutText(eng::ParseRichText(t->text(), t->richText, t->bold),
                                                            t->fontSize(), t->wrap ? box.x : 0, t->lineSpacing);
        float widest = 0;
        for (const auto& line : layout.lines) widest = std::max(widest, line.width);
        EXPECT_LE(widest, box.x + 1) << eng::LanguageCode(lang) << " " << PathOf(t->gameObject()) << ": " << t->text();
        EXPECT_LE(layout.height, box.y + 2) << eng::LanguageCode(lang) << " " << PathOf(t->gameObject()) << ": "
                                            << t->text();
      });
      eng::GameObject::Destroy(root);
    }
  }
  eng::OverrideSystemLanguage(eng::Language::English);
}

}  // namespace
