/*
 * Checks the JSON record reader and writer against small record types declared at the top. Each
 * record has a Visit template that hands its keys and fields to a visitor, and polymorphic types
 * add a closed table of the kinds "$type" may name. Reading merges the text into an existing
 * object, so many expectations are about which defaults survive; a bad value throws Error with the
 * resource name and the path to it. The writer tests send values out through ToJson and back
 * through FromJson or ReadText.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

using namespace eng::json;

namespace {

// The gap between 1 and 5 is needed: the tests use 2 and 3 as numbers that belong to no member.
enum class Fruit { Apple = 0, Pear = 1, Plum = 5 };
constexpr eng::EnumMember<Fruit> kFruits[] = {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}};
// The parameter has no name because only its type counts: it selects this overload for Fruit.
constexpr eng::EnumTable<Fruit> DescribeEnum(Fruit) { return {"Fruit", kFruits}; }

struct Item {
  Fruit kind = Fruit::Apple;
  int count = 0;
  // One template serves both reading and writing, as the visitor gets each key with a reference to
  // its field. A field left out here would be neither read nor written, and the order of the calls
  // is the order of the keys in written text.
  template <class V>
  void Visit(V& v) {
    v("kind", kind);
    v("count", count);
  }
  bool operator==(const Item&) const = default;
};

// Missing "$type" reads as the base; null items are allowed.
struct Shape {
  // Items are deleted through a pointer to Shape, so the destructor must be virtual; it also makes
  // the type polymorphic, which dynamic_cast and typeid in the tests rely on.
  virtual ~Shape() = default;
  int size = 0;
  // Declared here but defined below Circle and Square, because the table needs those types
  // complete.
  static const TypeTable<Shape>& JsonTypes();
  template <class V>
  void Visit(V& v) {
    v("size", size);
  }
};
struct Circle : Shape {
  float radius = 1;
  template <class V>
  void Visit(V& v) {
    // Visit is a template and so cannot be virtual; without this explicit call, size would be lost
    // for a Circle.
    Shape::Visit(v);
    v("radius", radius);
  }
};
struct Square : Shape {
  int side = 2;
  template <class V>
  void Visit(V& v) {
    Shape::Visit(v);
    v("side", side);
  }
};
const TypeTable<Shape>& Shape::JsonTypes() {
  // Built on the first call and shared from then on. A new subclass must be added here under a
  // name of its own, or the reader refuses it as an unknown type.
  static const auto table = TypeTable<Shape>("Shape")
                                .Add<Shape>("Test.Shape")
                                .Add<Circle>("Test.Circle")
                                .Add<Square>("Test.Square")
                                .WhenTypeMissing("Test.Shape")
                                .AllowNull();
  return table;
}

// The strict kind of table: "$type" required, no null items.
struct Token {
  virtual ~Token() = default;
  int value = 0;
  static const TypeTable<Token>& JsonTypes();
  template <class V>
  void Visit(V& v) {
    v("value", value);
  }
};
// Inherits Token's Visit and adds no field. Token itself is not in the table, so Coin is the one
// kind the text can name.
struct Coin : Token {};
const TypeTable<Token>& Token::JsonTypes() {
  static const auto table = TypeTable<Token>("Token").Add<Coin>("Test.Coin");
  return table;
}

// Gathers one field for each kind of value under test. Several defaults are non-empty on purpose,
// so that a kept default can be told from a value that was read.
struct Box {
  int i = 7;
  std::int64_t big = 0;
  float f = 0.5f;
  double d = 0;
  bool flag = false;
  std::string name = "box";
  std::optional<std::string> note;
  Fruit fruit = Fruit::Pear;
  std::vector<int> numbers = {1, 2, 3};
  std::vector<Item> items = {{Fruit::Apple, 1}, {Fruit::Pear, 2}};
  std::map<Fruit, int> prices = {{Fruit::Apple, 10}, {Fruit::Pear, 20}};
  std::map<std::string, int> named;
  Item inner;
  std::vector<std::vector<Item>> grid;
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<std::unique_ptr<Token>> tokens;
  // std::vector<bool> gives out proxy objects instead of bool references, so it cannot be read in
  // place like the other vectors and needs its own checks.
  std::vector<bool> flags = {false, false};
  // A fixed-size array has no room to append, so a fourth item is an error here, while it would
  // simply extend a vector.
  std::array<int, 3> triple = {0, 0, 0};

  template <class V>
  void Visit(V& v) {
    v("i", i);
    v("big", big);
    v("f", f);
    v("d", d);
    v("flag", flag);
    v("name", name);
    v("note", note);
    v("fruit", fruit);
    v("numbers", numbers);
    v("items", items);
    v("prices", prices);
    v("named", named);
    v("inner", inner);
    v("grid", grid);
    v("shapes", shapes);
    v("tokens", tokens);
    v("flags", flags);
    v("triple", triple);
  }
};

// The second argument is the resource name that the expected error messages begin with.
Box Load(const std::string& text) { return FromJson<Box>(text, "box_res"); }

// Catches only the reader's own Error, so any other exception escapes and fails the test. Text
// that loads without error gives a marker that matches none of the expected messages.
std::string ErrorOf(const std::string& text) {
  try {
    Load(text);
  } catch (const Error& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(RecordReader, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // Box is not polymorphic, so its "$type" is skipped like the other unknown keys, including the
  // one inside inner.
  const Box b = Load(R"({"i": 3, "unknown": [1, {"x": 2}], "inner": {"count": 4, "extra": true}, "$type": "X"})");
  EXPECT_EQ(b.i, 3);
  EXPECT_EQ(b.name, "box");
  EXPECT_FLOAT_EQ(b.f, 0.5f);
  EXPECT_EQ(b.fruit, Fruit::Pear);
  EXPECT_EQ(b.numbers, (std::vector<int>{1, 2, 3}));
  // The nested record is merged: count comes from the text and kind keeps its default.
  EXPECT_EQ(b.inner, (Item{Fruit::Apple, 4}));
  EXPECT_FALSE(b.note.has_value());
}

TEST(RecordReader, ListsOverwriteByPositionAppendTheRestAndKeepLaterDefaults) {
  struct Case {
    const char* json;
    std::vector<int> numbers;
    std::vector<Item> items;
  };
  // Items merge by position. In the last row {} leaves Apple 1 as it was, {"kind": "Plum"} keeps
  // the count 2 of the default Pear, and the third item starts from a fresh Item, which gives
  // Apple 3. An empty list therefore clears nothing.
  const Case cases[] = {
      {R"({})", {1, 2, 3}, {{Fruit::Apple, 1}, {Fruit::Pear, 2}}},
      {R"({"numbers": [], "items": []})", {1, 2, 3}, {{Fruit::Apple, 1}, {Fruit::Pear, 2}}},
      // Shorter: the first items are replaced (a record item is merged), the rest stay.
      {R"({"numbers": [9], "items": [{"count": 5}]})", {9, 2, 3}, {{Fruit::Apple, 5}, {Fruit::Pear, 2}}},
      // Longer: every default is replaced and the rest is appended from fresh items.
      {R"({"numbers": [9, 8, 7, 6, 5], "items": [{}, {"kind": "Plum"}, {"count": 3}]})",
       {9, 8, 7, 6, 5},
       {{Fruit::Apple, 1}, {Fruit::Plum, 2}, {Fruit::Apple, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const Box b = Load(c.json);
    EXPECT_EQ(b.numbers, c.numbers);
    EXPECT_EQ(b.items, c.items);
  }
  EXPECT_EQ(Load(R"({"flags": [true]})").flags, (std::vector<bool>{true, false}));
  // The text covers two of the three places, so the last keeps its default 0.
  EXPECT_EQ(Load(R"({"triple": [4, 5]})").triple, (std::array<int, 3>{4, 5, 0}));
  // The grid starts empty, so its rows and items are appended from fresh ones: {"count": 1} has
  // the kind Apple, and {"kind": 5} has the count 0.
  const Box nested = Load(R"({"grid": [[{"count": 1}], [], [{"kind": "Pear"}, {"kind": 5}]]})");
  ASSERT_EQ(nested.grid.size(), 3u);
  EXPECT_EQ(nested.grid[0], (std::vector<Item>{{Fruit::Apple, 1}}));
  EXPECT_TRUE(nested.grid[1].empty());
  EXPECT_EQ(nested.grid[2], (std::vector<Item>{{Fruit::Pear, 0}, {Fruit::Plum, 0}}));
}

TEST(RecordReader, DictionariesSetNamedEntriesAndKeepTheOthers) {
  const Box b = Load(R"({"prices": {"Pear": 25, "Plum": 50}, "named": {"a b": 1, "": 2}})");
  // Pear changes from 20 to 25, Plum is added, and Apple, which the text does not name, stays at
  // 10.
  EXPECT_EQ(b.prices, (std::map<Fruit, int>{{Fruit::Apple, 10}, {Fruit::Pear, 25}, {Fruit::Plum, 50}}));
  EXPECT_EQ(b.named, (std::map<std::string, int>{{"a b", 1}, {"", 2}}));
  // A key may also be the number of a declared member.
  EXPECT_EQ(Load(R"({"prices": {"5": 7}})").prices.at(Fruit::Plum), 7);
}

TEST(RecordReader, EnumsReadByMemberNameOrDeclaredNumber) {
  const std::pair<const char*, Fruit> cases[] = {
      {R"("Apple")", Fruit::Apple}, {R"("Plum")", Fruit::Plum}, {"1", Fruit::Pear}, {"5", Fruit::Plum}, {"5.0", Fruit::Plum}};
  // Each case is a JSON fragment with its own quotes, so it can be pasted in as the value, and "1"
  // here is a number in the text, not a string.
  for (const auto& [json, expected] : cases) {
    SCOPED_TRACE(json);
    EXPECT_EQ(Load(std::string(R"({"fruit": )") + json + "}").fruit, expected);
  }
  EXPECT_EQ(eng::NameOf(Fruit::Plum), "Plum");
  // A value without a member gives its digits instead of failing, so it can still be printed.
  EXPECT_EQ(eng::NameOf(static_cast<Fruit>(3)), "3");
}

TEST(RecordReader, ScalarsAtTheirLimits) {
  const Box b = Load(R"({"i": -2147483648, "big": 9223372036854775807, "f": 0.2, "d": 1e300, "note": "hi"})");
  // The literal 2147483648 does not fit an int, so it has a wider type before the minus is
  // applied; b.i is widened for the comparison and nothing overflows.
  EXPECT_EQ(b.i, -2147483648);
  EXPECT_EQ(b.big, 9223372036854775807LL);
  EXPECT_FLOAT_EQ(b.f, 0.2f);
  EXPECT_DOUBLE_EQ(b.d, 1e300);
  EXPECT_EQ(b.note, "hi");
  EXPECT_EQ(Load(R"({"i": 2147483647})").i, 2147483647);
  // A number written with a fraction of zero still counts as an integer; 1.5 is refused in the
  // error cases below.
  EXPECT_EQ(Load(R"({"i": 3.0})").i, 3);
  // An optional accepts null, whereas name, a plain string, refuses it.
  EXPECT_FALSE(Load(R"({"note": null})").note.has_value());
}

TEST(RecordReader, PolymorphicItemsComeOnlyFromTheClosedTable) {
  const Box b = Load(R"({"shapes": [{"$type": "Test.Circle", "size": 3, "radius": 2.5},
                                   {"size": 4},
                                   null,
                                   {"$type": "Test.Square", "side": 6}],
                        "tokens": [{"$type": "Test.Coin", "value": 9}]})");
  ASSERT_EQ(b.shapes.size(), 4u);
  auto* circle = dynamic_cast<Circle*>(b.shapes[0].get());
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->size, 3);
  EXPECT_FLOAT_EQ(circle->radius, 2.5f);
  ASSERT_NE(b.shapes[1], nullptr);  // no "$type": the base kind
  // typeid on the object gives its dynamic type, so this rules out a Circle or a Square, which a
  // cast to Shape would let pass.
  EXPECT_EQ(typeid(*b.shapes[1]), typeid(Shape));
  EXPECT_EQ(b.shapes[1]->size, 4);
  EXPECT_EQ(b.shapes[2], nullptr);
  auto* square = dynamic_cast<Square*>(b.shapes[3].get());
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->side, 6);
  ASSERT_EQ(b.tokens.size(), 1u);
  EXPECT_EQ(b.tokens[0]->value, 9);
  EXPECT_EQ(typeid(*b.tokens[0]), typeid(Coin));
}

// The shapes are put in place before ReadText, so they act as the defaults that the text is merged
// into. A "$type" equal to the existing item's kind keeps the object; a different one builds a new
// object in its place.
TEST(RecordReader, PolymorphicItemMergesIntoAnItemOfTheSameKindAndReplacesAnother) {
  Box b;
  b.shapes.push_back(std::make_unique<Circle>());
  static_cast<Circle&>(*b.shapes[0]).radius = 7;
  b.shapes[0]->size = 1;
  b.shapes.push_back(std::make_unique<Circle>());
  b.shapes[1]->size = 1;
  ReadText(R"({"shapes": [{"$type": "Test.Circle", "size": 2}, {"$type": "Test.Square"}]})", b, "box_res");
  auto* circle = dynamic_cast<Circle*>(b.shapes[0].get());
  ASSERT_NE(circle, nullptr);
  // The text names the same kind and says nothing of radius, so 7 survives while size goes from 1
  // to 2.
  EXPECT_FLOAT_EQ(circle->radius, 7);
  EXPECT_EQ(circle->size, 2);
  auto* square = dynamic_cast<Square*>(b.shapes[1].get());
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->size, 0);  // a fresh item: nothing carried over from the circle
}

TEST(RecordReader, EveryErrorFailsTheReadNamingResourceAndPath) {
  // Each row pairs a text with its whole message: resource, path, reason. Record and dictionary
  // keys are joined with dots and list positions stand in brackets, so the bad kind in the second
  // item of the second row is grid[1][1].kind. An error at the root has no path part.
  const std::pair<const char*, const char*> cases[] = {
      // wrong kinds
      {R"({"i": "3"})", R"(box_res: i: expected an integer, got "3")"},
      {R"({"i": 1.5})", "box_res: i: expected an integer, got 1.5"},
      {R"({"f": "x"})", R"(box_res: f: expected a number, got "x")"},
      {R"({"flag": 1})", "box_res: flag: expected true or false, got 1"},
      {R"({"name": 5})", "box_res: name: expected a text, got 5"},
      {R"({"name": null})", "box_res: name: expected a text, got null"},
      {R"({"numbers": {"a": 1}})", "box_res: numbers: expected a list, got an object"},
      {R"({"numbers": null})", "box_res: numbers: expected a list, got null"},
      {R"({"numbers": [1, true]})", "box_res: numbers[1]: expected an integer, got true"},
      {R"({"prices": [1]})", "box_res: prices: expected a dictionary, got a list"},
      {R"({"inner": null})", "box_res: inner: expected an object, got null"},
      {R"({"items": [{}, 3]})", "box_res: items[1]: expected an object, got 3"},
      {R"([1, 2])", "box_res: expected an object, got a list"},
      {R"({"triple": [1, 2, 3, 4]})", "box_res: triple: expected at most 3 items, got 4"},
      // numbers out of range
      {R"({"i": 2147483648})", "box_res: i: 2147483648 is out of range for a 32-bit integer"},
      {R"({"i": -2147483649})", "box_res: i: -2147483649 is out of range for a 32-bit integer"},
      {R"({"big": 9223372036854775808})", "box_res: big: 9223372036854775808 is out of range for a 64-bit integer"},
      {R"({"f": 1e39})", "box_res: f: 1e+39 is out of range for a float"},
      // enums
      {R"({"fruit": "Kiwi"})", "box_res: fruit: unknown Fruit 'Kiwi'"},
      {R"({"fruit": "pear"})", "box_res: fruit: unknown Fruit 'pear'"},
      {R"({"fruit": 2})", "box_res: fruit: unknown Fruit 2"},
      {R"({"fruit": true})", "box_res: fruit: expected a Fruit name, got true"},
      {R"({"prices": {"Kiwi": 1}})", "box_res: prices.Kiwi: unknown Fruit 'Kiwi'"},
      {R"({"grid": [[], [{"kind": "Apple"}, {"kind": "Kiwi"}]]})", "box_res: grid[1][1].kind: unknown Fruit 'Kiwi'"},
      // polymorphic items
      {R"({"shapes": [{"$type": "Test.Triangle"}]})", "box_res: shapes[0].$type: unknown Shape type 'Test.Triangle'"},
      {R"({"shapes": [{"$type": "Test.Coin"}]})", "box_res: shapes[0].$type: unknown Shape type 'Test.Coin'"},
      {R"({"shapes": [{"$type": 3}]})", "box_res: shapes[0].$type: expected a type name, got 3"},
      {R"({"shapes": [7]})", "box_res: shapes[0]: expected a Shape object, got 7"},
      {R"({"tokens": [{"value": 1}]})", R"(box_res: tokens[0]: missing "$type" of a Token)"},
      {R"({"tokens": [null]})", "box_res: tokens[0]: expected a Token, got null"},
      {R"({"shapes": [{"$type": "Test.Circle", "radius": "big"}]})",
       R"(box_res: shapes[0].radius: expected a number, got "big")"},
  };
  for (const auto& [json, message] : cases) {
    SCOPED_TRACE(json);
    // ErrorOf returns a std::string, so this compares characters and not pointers.
    EXPECT_EQ(ErrorOf(json), message);
  }
}

TEST(RecordReader, TextThatIsNotJsonFailsNamingTheResource) {
  // The cases cover a missing value, an unclosed object, a trailing comma, a bare word, and a
  // complete object followed by more text.
  for (const char* text : {"", "{", "{\"i\": 1,}", "nope", "{\"i\": 1} trailing"}) {
    SCOPED_TRACE(text);
    const std::string e = ErrorOf(text);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // What follows the prefix is left open, as it is the parser's own wording.
    EXPECT_EQ(e.rfind("box_res: not JSON: ", 0), 0u) << e;
  }
}

TEST(RecordReader, DeeplyNestedTextFailsCleanly) {
  constexpr int kDepth = 100000;
  const std::string text = R"({"numbers": )" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
  // The outermost bracket is the numbers list itself, so the second one is already a list where an
  // integer belongs. The read must arrive at that error without using up the stack on 100000
  // levels.
  EXPECT_EQ(ErrorOf(text), "box_res: numbers[0]: expected an integer, got a list");
}

TEST(RecordWriter, WriteThenReadGivesTheSameRecord) {
  Box b;
  b.i = -5;
  b.big = 1LL << 40;
  b.f = 0.2f;
  b.d = 1.25;
  b.flag = true;
  // A quote and a backslash need escaping in JSON, and the last two bytes are one UTF-8 character
  // that must come back unchanged.
  b.name = "quote \" and \\ and \xc3\xa9";
  b.note = "n";
  b.fruit = Fruit::Plum;
  b.numbers = {4};
  b.items = {{Fruit::Plum, 8}};
  b.prices = {{Fruit::Plum, 3}};
  b.named = {{"k", 1}};
  b.inner = {Fruit::Pear, 9};
  b.grid = {{{Fruit::Pear, 1}}, {}};
  b.shapes.push_back(std::make_unique<Square>());
  b.shapes.back()->size = 2;
  // Works for shapes because their table allows null; a null token would be refused when read
  // back.
  b.shapes.push_back(nullptr);
  b.tokens.push_back(std::make_unique<Coin>());
  b.tokens.back()->value = 3;
  b.flags = {true, false, true};
  b.triple = {1, 2, 3};

  const std::string text = ToJson(b);
  EXPECT_NE(text.find(R"("fruit":"Plum")"), std::string::npos) << text;
  // "$type" comes first, then the base field size, then side, following the order of calls in
  // Square::Visit.
  EXPECT_NE(text.find(R"({"$type":"Test.Square","size":2,"side":2})"), std::string::npos) << text;
  // As a double, 0.2f is about 0.200000003, so the writer has to print the short form that belongs
  // to a float. The comma in the search makes sure no more digits follow.
  EXPECT_NE(text.find(R"("f":0.2,)"), std::string::npos) << text;

  // Read over defaults that differ, so that every value must come from the text.
  Box back;
  // Lists merge by position and dictionaries keep entries the text does not name. Without
  // clearing, the written [4] would read back over {1, 2, 3} as {4, 2, 3}.
  back.numbers.clear();
  back.items.clear();
  back.prices.clear();
  back.flags.clear();
  ReadText(text, back, "round_trip");
  // Comparing the text again also covers fields that have no equality of their own here, such as
  // the shapes held by pointer.
  EXPECT_EQ(ToJson(back), text);
  EXPECT_EQ(back.name, b.name);
  EXPECT_EQ(back.items, b.items);
  EXPECT_EQ(back.shapes.size(), 2u);
  EXPECT_EQ(back.shapes[1], nullptr);
}

// What the writer writes, the reader reads back to the same value, up to the limits of each type.
TEST(RecordWriter, NumbersRoundTripAtTheLimitsOfTheirTypes) {
  using I = std::numeric_limits<int>;
  using L = std::numeric_limits<std::int64_t>;
  using F = std::numeric_limits<float>;
  using D = std::numeric_limits<double>;
  for (int i : {I::min(), I::max(), 0, -1}) EXPECT_EQ(FromJson<int>(ToJson(i)), i) << i;
  for (std::int64_t i : {L::min(), L::max(), std::int64_t{0}}) EXPECT_EQ(FromJson<std::int64_t>(ToJson(i)), i) << i;
  // F::lowest is the most negative float and F::min the smallest positive normal one; the
  // denormals check that tiny values do not collapse to zero. 16777217 is 2^24 + 1, which a float
  // cannot hold, so that literal is already rounded before it is written.
  for (float f : {F::max(), F::lowest(), F::min(), F::denorm_min(), -F::denorm_min(), F::epsilon(), 0.1f, 1.f / 3,
                  16777217.f, 0.f}) {
    SCOPED_TRACE(ToJson(f));
    // Exact equality on purpose: a tolerant comparison would hide a lost last digit.
    EXPECT_EQ(FromJson<float>(ToJson(f)), f);
  }
  for (double d : {D::max(), D::lowest(), D::min(), D::denorm_min(), D::epsilon(), 0.1, 1.0 / 3}) {
    SCOPED_TRACE(ToJson(d));
    EXPECT_EQ(FromJson<double>(ToJson(d)), d);
  }
  // The float limit is exact: what rounds down to the largest float reads as it, half a unit in the
  // last place past it (which rounds to infinity) is no float.
  EXPECT_EQ(FromJson<float>("3.4028235677973362e+38"), F::max());
  // This text is just past the halfway point or on it, where rounding gives infinity, so the
  // reader must throw rather than return an infinite value.
  EXPECT_THROW(FromJson<float>("3.4028235677973366e+38"), Error);
  EXPECT_THROW(FromJson<float>("-3.5e+38"), Error);
}

TEST(RecordWriter, PlainValuesAndContainers) {
  // No spaces are written between tokens; the text searches in the round-trip test above depend on
  // that.
  EXPECT_EQ(ToJson(std::vector<int>{1, 2}), "[1,2]");
  // Enum keys are written by member name, not by number.
  EXPECT_EQ(ToJson(std::map<Fruit, bool>{{Fruit::Pear, true}}), R"({"Pear":true})");
  EXPECT_EQ(ToJson(std::optional<int>{}), "null");
  EXPECT_EQ(FromJson<std::vector<int>>(ToJson(std::vector<int>{3, -1})), (std::vector<int>{3, -1}));
}

}  // namespace
