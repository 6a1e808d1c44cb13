/*
 * Parses JSON text with nlohmann::json and hands the tree out through small views that hold an
 * untyped pointer to a node. Document owns the tree on the heap; a Value copies nothing and is
 * good only while that tree exists. Find and the As conversions answer a node of the wrong kind
 * with an empty, false or zero result instead of throwing, so callers check the kind first and
 * take the error text from Describe.
 */
#include "engine/json/Value.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/Context.h"

namespace eng::json {

using Json = nlohmann::json;

namespace {
const Json& J(const void* node) { return *static_cast<const Json*>(node); }
}  // namespace

Kind Value::kind() const {
  switch (J(node_).type()) {
    case Json::value_t::boolean: return Kind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return Kind::Integer;
    case Json::value_t::number_float: return Kind::Float;
    case Json::value_t::string: return Kind::String;
    case Json::value_t::array: return Kind::Array;
    case Json::value_t::object: return Kind::Object;
    default: return Kind::Null;  // null, discarded, binary: nothing a resource can mean
  }
}

std::size_t Value::size() const {
  const Json& j = J(node_);
  return j.is_array() || j.is_object() ? j.size() : 0;
}

Value Value::operator[](std::size_t index) const { return Value(&J(node_)[index]); }

std::optional<Value> Value::Find(std::string_view key) const {
  const Json& j = J(node_);
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  return Value(&*it);
}

// The callback is a plain function plus a pointer to the caller's functor, which is used only
// during this call. Members come sorted by key, not in text order, because nlohmann::json keeps an
// object in a std::map.
void Value::EachMember(void* fn, void (*call)(void*, std::string_view, Value)) const {
  const Json& j = J(node_);
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it) call(fn, it.key(), Value(&*it));
}

bool Value::AsBool() const { return J(node_).is_boolean() && J(node_).get<bool>(); }

std::optional<std::int64_t> Value::AsInt64() const {
  const Json& j = J(node_);
  // is_number_integer is also true for unsigned numbers, hence the second test. The parser stores
  // 5 as unsigned and -5 as signed.
  if (j.is_number_integer() && !j.is_number_unsigned()) return j.get<std::int64_t>();
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // 2^63 is the first double past the int64 range.
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
      return std::nullopt;
    // Casting an out-of-range double is undefined, so the range test has to come first. 3.0 gets
    // here and gives 3; 2.5 and 1e30 do not.
    return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

double Value::AsDouble() const {
  const Json& j = J(node_);
  return j.is_number() ? j.get<double>() : 0.0;
}

std::string_view Value::AsString() const {
  const Json& j = J(node_);
  if (!j.is_string()) return {};
  // get_ref gives a reference into the tree; a view of a copied string would dangle on return.
  return j.get_ref<const std::string&>();
}

std::string Value::Dump() const {
  // Invalid UTF-8 in a resource must not turn a clear error into an exception from the dump.
  return J(node_).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Value::Describe() const {
  switch (kind()) {
    case Kind::Array: return "a list";
    case Kind::Object: return "an object";
    default: break;
  }
  std::string text = Dump();
  constexpr std::size_t kMax = 40;
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

struct Document::Impl {
  Json root;
};

Document::Document(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::Parse(std::string_view text, std::string_view resource) {
  auto impl = std::make_unique<Impl>();
  try {
    impl->root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 1, ..." without the library's tag.
    std::string what = e.what();
    // rfind from position 0 is a prefix test, so a message without the tag is kept whole.
    if (const auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    throw Error(std::string(resource), {}, "not JSON: " + what);
  }
  return Document(std::move(impl));
}

// Moving a Document moves only the pointer to Impl, so Values taken earlier still point at the
// same root.
Value Document::root() const { return Value(&impl_->root); }

}  // namespace eng::json
