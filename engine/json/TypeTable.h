#pragma once
// The closed table of the kinds that a polymorphic item (std::unique_ptr<Base>) may take, by the
// name written in its "$type" key. Only the kinds listed here can ever be created from a resource.
//
// The base declares `static const eng::json::TypeTable<Base>& JsonTypes();` and defines it in a .cpp
// that includes engine/json/Record.h:
//
//   const eng::json::TypeTable<ScoreOverride>& ScoreOverride::JsonTypes() {
//     static const auto table = eng::json::TypeTable<ScoreOverride>("ScoreOverride")
//         .Add<TileScore>("Quorvane.Game.Common.TileScore")
//         .Add<ElementScore>("Quorvane.Game.Common.ElementScore");
//     return table;
//   }

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <vector>

#include "engine/json/Context.h"
#include "engine/json/Value.h"
#include "engine/json/Writer.h"

namespace eng::json {

template <class Base>
class TypeTable {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::unique_ptr<Base> (*make)();
    void (*read)(const Value&, Base&, Context&);   // the kind's fields, laid over the object
    void (*writeFields)(Writer&, const Base&);     // the kind's fields, inside an open object
  };

  explicit TypeTable(std::string baseName) : baseName_(std::move(baseName)) {}

  // Defined in Record.h, where the reader's overloads are.
  template <class Derived>
  TypeTable& Add(std::string name);

  // An item without "$type" is read as this kind (one of the names added); by default it is an error.
  TypeTable& WhenTypeMissing(std::string name) {
    whenMissing_ = std::move(name);
    return *this;
  }
  // A JSON null item reads as a null pointer; by default it is an error.
  TypeTable& AllowNull(bool allow = true) {
    allowNull_ = allow;
    return *this;
  }

  const std::string& baseName() const { return baseName_; }
  bool allowNull() const { return allowNull_; }

  const Entry* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  const Entry* Find(const std::type_info& type) const {
    for (const auto& e : entries_)
      if (e.type == std::type_index(type)) return &e;
    return nullptr;
  }
  const Entry* ForMissingType() const { return whenMissing_.empty() ? nullptr : Find(whenMissing_); }

 private:
  std::string baseName_;
  std::vector<Entry> entries_;
  std::string whenMissing_;
  bool allowNull_ = false;
};

}  // namespace eng::json
