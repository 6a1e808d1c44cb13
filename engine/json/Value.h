#pragma once
// A read-only view of one node of a parsed JSON text, and the document that owns the parsed tree.
// The parser stays inside the .cpp: this header is included all over the game.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng::json {

enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

class Value {
 public:
  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsNumber() const { return kind() == Kind::Integer || kind() == Kind::Float; }
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }

  // Items of an array, members of an object; 0 for anything else.
  std::size_t size() const;
  // Item of an array; index < size().
  Value operator[](std::size_t index) const;
  // Member of an object; nothing when the key is absent or this is not an object.
  std::optional<Value> Find(std::string_view key) const;

  template <class F>  // f(std::string_view key, Value value)
  void ForEachMember(F&& f) const {
    EachMember(&f, [](void* fn, std::string_view key, Value value) { (*static_cast<F*>(fn))(key, value); });
  }

  bool AsBool() const;
  // An integral number (also one written with a fraction of zero, like 3.0) that fits in 64 bits.
  std::optional<std::int64_t> AsInt64() const;
  double AsDouble() const;
  std::string_view AsString() const;

  // The node as compact JSON text.
  std::string Dump() const;
  // A short description for error messages: the value itself for scalars, "an array"/"an object".
  std::string Describe() const;

 private:
  friend class Document;
  explicit Value(const void* node) : node_(node) {}
  void EachMember(void* fn, void (*call)(void*, std::string_view, Value)) const;
  const void* node_;
};

class Document {
 public:
  // Throws Error naming the resource when the text is not JSON.
  static Document Parse(std::string_view text, std::string_view resource);

  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  // Valid while the document lives.
  Value root() const;

 private:
  struct Impl;
  explicit Document(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::json
