#pragma once
// The one record reader (and writer) of the game. Records describe their fields once:
//
//   struct RewardItem {
//     DailyBonusType type = DailyBonusType::Coins1;
//     int amount = 0;
//     template <class V> void Visit(V& v) { v("type", type); v("amount", amount); }
//   };
//
// Reading lays a JSON value over a record that starts from its constructor's defaults:
// - a missing key keeps the default; keys the record does not list are ignored;
// - a list overwrites the existing items position by position (a record item is merged into the
//   item already at its position) and appends the rest; existing items beyond the JSON's count stay;
// - a dictionary sets the entries it names and keeps the others;
// - enums (values and dictionary keys) by member name, or by the number of a declared member;
// - std::unique_ptr<Base> items pick their kind by "$type" from Base's closed TypeTable only;
// - std::optional reads JSON null as no value; JSON null anywhere else is an error.
// Any error throws json::Error naming the resource and the field path; the target may then be
// partly changed, so read into a fresh record (FromJson) when that matters.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Context.h"
#include "engine/json/EnumNames.h"
#include "engine/json/TypeTable.h"
#include "engine/json/Value.h"
#include "engine/json/Writer.h"

namespace eng::json {

namespace detail {
struct AnyField {
  template <class M>
  void operator()(std::string_view, M&) {}
};
}  // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, detail::AnyField& v) { t.Visit(v); };

template <class B>
concept Polymorphic = requires {
  { B::JsonTypes() } -> std::same_as<const TypeTable<B>&>;
};

// ---- reading -------------------------------------------------------------------------------

void Read(const Value& v, int& out, Context& ctx);
void Read(const Value& v, std::int64_t& out, Context& ctx);
void Read(const Value& v, float& out, Context& ctx);
void Read(const Value& v, double& out, Context& ctx);
void Read(const Value& v, bool& out, Context& ctx);
void Read(const Value& v, std::string& out, Context& ctx);

template <NamedEnum E>
void Read(const Value& v, E& out, Context& ctx) {
  constexpr EnumTable<E> table = EnumTableOf<E>();
  if (v.IsString()) {
    if (auto e = EnumFromName<E>(v.AsString())) {
      out = *e;
      return;
    }
    ctx.Fail("unknown " + std::string(table.typeName) + " '" + std::string(v.AsString()) + "'");
  }
  if (v.IsNumber()) {
    if (auto n = v.AsInt64()) {
      for (const auto& m : table.members) {
        if (static_cast<std::int64_t>(m.value) == *n) {
          out = m.value;
          return;
        }
      }
    }
    ctx.Fail("unknown " + std::string(table.typeName) + " " + v.Describe());
  }
  ctx.Fail("expected a " + std::string(table.typeName) + " name, got " + v.Describe());
}

template <class T>
void Read(const Value& v, std::optional<T>& out, Context& ctx) {
  if (v.IsNull()) {
    out.reset();
    return;
  }
  if (!out) out.emplace();
  Read(v, *out, ctx);
}

template <class T, class A>
void Read(const Value& v, std::vector<T, A>& out, Context& ctx) {
  if (!v.IsArray()) ctx.Fail("expected a list, got " + v.Describe());
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto at = ctx.Index(i);
    if (i < out.size()) {
      if constexpr (std::is_same_v<T, bool>) {  // vector<bool> hands out proxies
        bool b = out[i];
        Read(v[i], b, ctx);
        out[i] = b;
      } else {
        Read(v[i], out[i], ctx);
      }
    } else {
      T item{};
      Read(v[i], item, ctx);
      out.push_back(std::move(item));
    }
  }
}

template <class T, std::size_t N>
void Read(const Value& v, std::array<T, N>& out, Context& ctx) {
  if (!v.IsArray()) ctx.Fail("expected a list, got " + v.Describe());
  if (v.size() > N)
    ctx.Fail("expected at most " + std::to_string(N) + " items, got " + std::to_string(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto at = ctx.Index(i);
    Read(v[i], out[i], ctx);
  }
}

namespace detail {
template <class K>
K ReadKey(std::string_view key, Context& ctx) {
  if constexpr (std::is_same_v<K, std::string>) {
    return std::string(key);
  } else {
    static_assert(NamedEnum<K>, "dictionary keys are texts or named enums");
    constexpr EnumTable<K> table = EnumTableOf<K>();
    if (auto e = EnumFromName<K>(key)) return *e;
    for (const auto& m : table.members)
      if (key == std::to_string(static_cast<std::int64_t>(m.value))) return m.value;
    ctx.Fail("unknown " + std::string(table.typeName) + " '" + std::string(key) + "'");
  }
}
}  // namespace detail

template <class K, class V, class C, class A>
void Read(const Value& v, std::map<K, V, C, A>& out, Context& ctx) {
  if (!v.IsObject()) ctx.Fail("expected a dictionary, got " + v.Describe());
  v.ForEachMember([&](std::string_view key, Value item) {
    auto at = ctx.Key(key);
    K k = detail::ReadKey<K>(key, ctx);
    auto it = out.find(k);
    if (it == out.end()) it = out.emplace(std::move(k), V{}).first;
    Read(item, it->second, ctx);
  });
}

template <Polymorphic B>
void Read(const Value& v, std::unique_ptr<B>& out, Context& ctx) {
  const TypeTable<B>& table = B::JsonTypes();
  if (v.IsNull()) {
    if (!table.allowNull()) ctx.Fail("expected a " + table.baseName() + ", got null");
    out.reset();
    return;
  }
  if (!v.IsObject()) ctx.Fail("expected a " + table.baseName() + " object, got " + v.Describe());
  const typename TypeTable<B>::Entry* entry = nullptr;
  if (auto type = v.Find("$type")) {
    auto at = ctx.Key("$type");
    if (!type->IsString()) ctx.Fail("expected a type name, got " + type->Describe());
    entry = table.Find(type->AsString());
    if (!entry) ctx.Fail("unknown " + table.baseName() + " type '" + std::string(type->AsString()) + "'");
  } else {
    entry = table.ForMissingType();
    if (!entry) ctx.Fail("missing \"$type\" of a " + table.baseName());
  }
  // An item of the same kind at this position is merged into, like any record.
  if (!out || std::type_index(typeid(*out)) != entry->type) out = entry->make();
  entry->read(v, *out, ctx);
}

namespace detail {
struct FieldReader {
  const Value& object;
  Context& ctx;
  template <class M>
  void operator()(std::string_view name, M& member) {
    if (auto field = object.Find(name)) {
      auto at = ctx.Key(name);
      Read(*field, member, ctx);
    }
  }
};

template <class T>
void ReadFields(const Value& v, T& out, Context& ctx) {
  FieldReader reader{v, ctx};
  out.Visit(reader);
}
}  // namespace detail

template <Record T>
void Read(const Value& v, T& out, Context& ctx) {
  if (!v.IsObject()) ctx.Fail("expected an object, got " + v.Describe());
  detail::ReadFields(v, out, ctx);
}

// ---- writing -------------------------------------------------------------------------------

inline void Write(Writer& w, int i) { w.Int(i); }
inline void Write(Writer& w, std::int64_t i) { w.Int(i); }
inline void Write(Writer& w, float f) { w.Float(f); }
inline void Write(Writer& w, double d) { w.Double(d); }
inline void Write(Writer& w, bool b) { w.Bool(b); }
inline void Write(Writer& w, const std::string& s) { w.String(s); }
inline void Write(Writer& w, const char* s) { w.String(s); }

template <NamedEnum E>
void Write(Writer& w, E e) {
  if (const auto* m = FindEnumMember(e))
    w.String(m->name);
  else
    w.Int(static_cast<std::int64_t>(e));
}

template <class T>
void Write(Writer& w, const std::optional<T>& o) {
  if (o)
    Write(w, *o);
  else
    w.Null();
}

template <class T, class A>
void Write(Writer& w, const std::vector<T, A>& list) {
  w.BeginArray();
  for (auto&& item : list) Write(w, static_cast<const T&>(item));
  w.End();
}

template <class T, std::size_t N>
void Write(Writer& w, const std::array<T, N>& list) {
  w.BeginArray();
  for (const auto& item : list) Write(w, item);
  w.End();
}

template <class K, class V, class C, class A>
void Write(Writer& w, const std::map<K, V, C, A>& dict) {
  w.BeginObject();
  for (const auto& [k, item] : dict) {
    if constexpr (std::is_same_v<K, std::string>)
      w.Key(k);
    else
      w.Key(NameOf(k));
    Write(w, item);
  }
  w.End();
}

namespace detail {
struct FieldWriter {
  Writer& w;
  template <class M>
  void operator()(std::string_view name, M& member) {
    w.Key(name);
    Write(w, std::as_const(member));
  }
};

template <class T>
void WriteFields(Writer& w, const T& record) {
  FieldWriter writer{w};
  // Visit lists the fields for reading and writing alike; the writer only reads them.
  const_cast<T&>(record).Visit(writer);
}
}  // namespace detail

template <Polymorphic B>
void Write(Writer& w, const std::unique_ptr<B>& item) {
  if (!item) {
    w.Null();
    return;
  }
  const auto* entry = B::JsonTypes().Find(typeid(*item));
  if (!entry) throw std::logic_error("json writer: a " + B::JsonTypes().baseName() + " kind missing from its table");
  w.BeginObject();
  w.Key("$type");
  w.String(entry->name);
  entry->writeFields(w, *item);
  w.End();
}

template <Record T>
void Write(Writer& w, const T& record) {
  w.BeginObject();
  detail::WriteFields(w, record);
  w.End();
}

// ---- the type table's entries ----------------------------------------------------------------

template <class Base>
template <class Derived>
TypeTable<Base>& TypeTable<Base>::Add(std::string name) {
  static_assert(std::is_base_of_v<Base, Derived>);
  static_assert(Record<Derived>, "a kind lists its fields (its base's first) with Visit");
  entries_.push_back(Entry{
      std::move(name), std::type_index(typeid(Derived)),
      []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); },
      [](const Value& v, Base& b, Context& c) { detail::ReadFields(v, static_cast<Derived&>(b), c); },
      [](Writer& w, const Base& b) { detail::WriteFields(w, static_cast<const Derived&>(b)); }});
  return *this;
}

// ---- whole texts -------------------------------------------------------------------------------

// Lays the JSON text over `into`; throws Error naming `resource`.
template <class T>
void ReadText(std::string_view text, T& into, std::string_view resource) {
  const Document doc = Document::Parse(text, resource);
  Context ctx{std::string(resource)};
  Read(doc.root(), into, ctx);
}

// A fresh T (its defaults) with the JSON text laid over it.
template <class T>
T FromJson(std::string_view text, std::string_view resource = {}) {
  T value{};
  ReadText(text, value, resource);
  return value;
}

template <class T>
std::string ToJson(const T& value, int indent = -1) {
  Writer w;
  Write(w, value);
  return w.Dump(indent);
}

}  // namespace eng::json
