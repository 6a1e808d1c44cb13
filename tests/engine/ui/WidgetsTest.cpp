/*
 * Exercises the input field, toggle and slider through injected input, then the listener list and
 * the text parser and wrapper by direct calls. The widget tests inject events, run a frame, and
 * compare the widget's state with what its listeners recorded. The text tests pass markup through
 * ParseRichText and hand the resulting spans to LayoutText, which breaks them into lines of runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

using namespace eng;
using eng::test::RenderFixture;

namespace {

class WidgetsTest : public RenderFixture {
 protected:
  // One canvas unit is one pixel, so the offsets given to At can be compared directly with image
  // sizes.
  WidgetsTest() { canvas->GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize; }
  Canvas* canvas = MakeCanvas();
  Input& input = engine.System<Input>();
  static Vec2 At(Vec2 fromCentre) { return Vec2{270, 480} + fromCentre; }
};

TEST_F(WidgetsTest, AnInputFieldTakesTypedTextWhileFocusedAndEndsItsEditOnReturnOrAPressElsewhere) {
  Image* back = MakeImage(canvas->gameObject(), {0, 0}, {300, 60});
  auto* field = back->gameObject()->AddComponent<InputField>();
  auto* label = GameObject::Create("Label", back->gameObject())->AddComponent<Text>();
  field->textComponent = label;
  // The first text below brings three characters in four bytes. Two of the next three characters
  // still fit, which makes five characters in eight bytes; the sixth is cut off.
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](std::string t) { ended.push_back(t); });
  // Typing before it is focused does nothing.
  input.InjectText("x");
  engine.Frame();
  EXPECT_EQ(field->text(), "");
  // Focus has to be in place before the text comes, so the click gets its own frame.
  input.InjectClick(At({0, 0}));
  engine.Frame();
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(input.textInputActive());
  // Control characters are dropped; the limit counts characters, not bytes.
  input.InjectText("Zo\xC3\xAB\t\n");
  input.InjectText("\xD0\x96\xD0\x96\xD0\x96");
  engine.Frame();
  EXPECT_EQ(field->text(), "Zo\xC3\xAB\xD0\x96\xD0\x96");
  // The bar is the caret. It exists in the label only and never becomes part of the field's text.
  EXPECT_EQ(label->text(), field->text() + "|");
  // Each Backspace removes a whole character, not one byte, so two of them take away both of the
  // last two-byte characters.
  input.InjectKey(EditKey::Backspace);
  input.InjectKey(EditKey::Backspace);
  input.InjectKey(EditKey::Return);
  // Sent in the same frame as Return but after it, so input has to be handled in the order it came
  // for this to be dropped.
  input.InjectText("ignored");
  engine.Frame();
  EXPECT_EQ(ended, (std::vector<std::string>{"Zo\xC3\xAB"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(input.textInputActive());
  EXPECT_EQ(label->text(), "Zo\xC3\xAB");
  // A press outside the field ends the edit as well.
  input.InjectClick(At({0, 0}));
  engine.Frame();
  // The field reaches only 30 pixels above the centre, so this press is outside it.
  input.InjectClick(At({0, 200}));
  engine.Frame();
  EXPECT_FALSE(field->isFocused());
  // The second edit changed no text but still reports its end.
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsMark) {
  Image* box = MakeImage(canvas->gameObject(), {0, 0}, {80, 80});
  Image* mark = MakeImage(box->gameObject(), {0, 0}, {60, 60});
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  toggle->graphic = mark;
  // Updates the mark as well as the value; the listener is added afterwards and hears only later
  // changes.
  toggle->SetIsOnWithoutNotify(false);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  EXPECT_FALSE(mark->enabled());
  input.InjectClick(At({0, 0}));
  engine.Frame();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  toggle->SetIsOn(true);  // no change, no event
  toggle->SetIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, SliderShowsItsValueByTheFillAndTakesDrags) {
  Image* back = MakeImage(canvas->gameObject(), {0, 0}, {400, 40});
  auto* fillArea = GameObject::Create("Fill Area", back->gameObject())->AddComponent<RectTransform>();
  // The fill area spans the 400 pixel background and the fill spans the area, so the fill's right
  // anchor is the only thing that sets its width: 0.49 * 400 = 196.
  fillArea->Stretch();
  Image* fill = MakeImage(fillArea->gameObject(), {0, 0}, {0, 0});
  fill->rectTransform()->Stretch();
  auto* slider = back->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill->rectTransform();
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  slider->SetMaxValue(3000);
  slider->SetValue(1470);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.49f);
  EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 0.49f);
  EXPECT_NEAR(fill->rectTransform()->size().x, 196, 1e-3f);
  // The value is clamped to the range before it is stored, and the listener hears 3000, not the
  // number passed in.
  slider->SetValue(99999);
  EXPECT_EQ(slider->value(), 3000);
  slider->SetMaxValue(2000);  // the value follows the new range
  EXPECT_EQ(slider->value(), 2000);
  // Raising the maximum to 3000 left the value where it was and so sent no event. Lowering it to
  // 2000 did change the value and was reported. The comparison comes before the drag, which adds
  // entries of its own.
  EXPECT_EQ(seen, (std::vector<float>{1470, 3000, 2000}));

  // Pressing a quarter of the way along, then dragging to three quarters.
  input.InjectPointerDown(At({-100, 0}));
  engine.Frame();
  EXPECT_NEAR(slider->normalizedValue(), 0.25f, 1e-3f);
  // The track runs from -200 to 200, so x = 100 is 300 / 400 of the way; the 5 pixels upward make
  // no difference.
  input.InjectPointerMove(At({100, 5}));
  engine.Frame();
  EXPECT_NEAR(slider->normalizedValue(), 0.75f, 1e-3f);
  input.InjectPointerUp(At({100, 5}));
  engine.Frame();
  slider->SetInteractable(false);
  // Would set the slider to 10 / 400 = 0.025 if it still took input.
  input.InjectClick(At({-190, 0}));
  engine.Frame();
  EXPECT_NEAR(slider->normalizedValue(), 0.75f, 1e-3f);
}

TEST(UiEvent, ListenersMayChangeTheListWhileItRuns) {
  UiEvent<int> e;
  std::vector<int> calls;
  // The first listener captures this by reference because the id is known only once the second has
  // been added.
  int second = 0;
  e.AddListener([&](int v) {
    calls.push_back(v);
    e.RemoveListener(second);
    e.AddListener([&](int w) { calls.push_back(100 + w); });
  });
  second = e.AddListener([&](int v) { calls.push_back(-v); });
  // A listener that throws must not stop the caller: the fault is logged, and the event can be
  // invoked again.
  e.AddListener([](int) { throw std::runtime_error("listener fault"); });
  log::LogCapture capture;
  e.Invoke(1);
  EXPECT_TRUE(capture.Contains("listener fault"));
  EXPECT_EQ(calls, (std::vector<int>{1}));  // the removed one is skipped, the added one waits
  calls.clear();
  e.Invoke(2);
  // The listener added during the first call now runs and gives 100 + 2. The first listener adds
  // yet another one, which waits in its turn, and removing the same id again does no harm.
  EXPECT_EQ(calls, (std::vector<int>{2, 102}));
  e.RemoveAllListeners();
  e.Invoke(3);
  EXPECT_EQ(calls.size(), 2u);
}

TEST(RichText, ColourAndBoldTagsSplitTheText) {
  struct Case {
    const char* markup;
    std::vector<std::pair<std::string, std::string>> spans;  // text and "#rrggbb", "" or "b"
  } cases[] = {
      {"plain", {{"plain", ""}}},
      {"<color=#FF0000>5</color> moves", {{"5", "#ff0000"}, {" moves", ""}}},
      {"a<color=#00ff0080>b<color=#0000ff>c</color>d</color>e",
       {{"a", ""}, {"b", "#00ff00"}, {"c", "#0000ff"}, {"d", "#00ff00"}, {"e", ""}}},
      {"<b>big</b> deal", {{"big", "b"}, {" deal", ""}}},
      {"<i>x</i> <color=nope>y", {{"<i>x</i> <color=nope>y", ""}}},  // not ours: kept as written
      {"</color>left open <color=#123456>", {{"</color>left open ", ""}}},
  };
  // Colours nest: in the third row "d" returns to the outer colour once the inner tag closes. A
  // closing tag with nothing open stays in the text, and a tag left open at the end adds no empty
  // span.
  for (const Case& c : cases) {
    const auto spans = ParseRichText(c.markup, true, false);
    ASSERT_EQ(spans.size(), c.spans.size()) << c.markup;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].first) << c.markup;
      const std::string& style = c.spans[i].second;
      EXPECT_EQ(spans[i].bold, style == "b") << c.markup;
      // Seven characters mean a colour. The alpha is copied from the result, so only red, green
      // and blue are compared here; alpha has its own check after the loop.
      if (style.size() == 7) {
        ASSERT_TRUE(spans[i].color.has_value()) << c.markup;
        EXPECT_EQ(*spans[i].color, ParseColor(style)->WithAlpha(spans[i].color->a)) << c.markup;
      } else {
        EXPECT_FALSE(spans[i].color.has_value()) << c.markup;
      }
    }
  }
  EXPECT_NEAR(ParseColor("#00ff0080")->a, 128 / 255.f, 1e-6f);
  // With the second argument false the markup is not read and the tags come through as plain text.
  EXPECT_EQ(ParseRichText("<color=#ff0000>x</color>", false, false).front().text, "<color=#ff0000>x</color>");
}

TEST(TextLayout, WrapsAtSpacesToTheWidth) {
  const auto spans = ParseRichText("one two three <color=#ff0000>four</color>\nfive", true, false);
  // A width of 0 turns wrapping off.
  const TextBlockLayout one = LayoutText(spans, 20, 0);
  ASSERT_EQ(one.lines.size(), 2u);  // only the newline breaks
  const float full = one.lines[0].width;
  const TextBlockLayout narrow = LayoutText(spans, 20, full * 0.6f);
  // The first line no longer fits and becomes at least two, and the text after the newline adds
  // another.
  ASSERT_GE(narrow.lines.size(), 3u);
  for (const auto& line : narrow.lines) EXPECT_LE(line.width, full * 0.6f);
  EXPECT_EQ(narrow.lines.back().runs.front().text, "five");
  EXPECT_GT(narrow.height, one.height);
}

TEST(TextLayout, CarriageReturnsBreakLinesAndAreNotDrawn) {
  // The pair "\r\n" has to count as one break, or an empty third line would appear between the two
  // texts.
  for (const char* text : {"full!\r\nOpen it", "full!\rOpen it", "full!\nOpen it"}) {
    const TextBlockLayout layout = LayoutText(ParseRichText(text, true, false), 20, 0);
    ASSERT_EQ(layout.lines.size(), 2u) << text;
    EXPECT_EQ(layout.lines[0].runs.back().text, "full!") << text;
    EXPECT_EQ(layout.lines[1].runs.front().text, "Open it") << text;
  }
}

}  // namespace
