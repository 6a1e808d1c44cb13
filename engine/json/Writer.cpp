/*
 * Builds an ordered_json tree from a flat sequence of calls and turns it into text at the end.
 * Place decides where each value goes: the root, the end of the open array, or the pending key of
 * the open object. Calls out of order throw std::logic_error.
 */
#include "engine/json/Writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace eng::json {

using Json = nlohmann::ordered_json;

struct Writer::Impl {
  Json root;
  bool started = false;
  // The pointers stay valid because only the innermost container grows, and its earlier children
  // are already closed when it does.
  std::vector<Json*> open;  // innermost last
  std::string key;
  bool hasKey = false;

  Json* Place(Json value) {
    if (open.empty()) {
      if (started) throw std::logic_error("json writer: a second top-level value");
      started = true;
      root = std::move(value);
      return &root;
    }
    Json& parent = *open.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    if (!hasKey) throw std::logic_error("json writer: a value in an object without a key");
    hasKey = false;
    // A key written twice keeps its first position and takes the later value.
    Json& slot = parent[key];
    slot = std::move(value);
    return &slot;
  }
};

Writer::Writer() : impl_(std::make_unique<Impl>()) {}
Writer::~Writer() = default;

void Writer::Null() { impl_->Place(nullptr); }
void Writer::Bool(bool b) { impl_->Place(b); }
void Writer::Int(std::int64_t i) { impl_->Place(i); }

void Writer::Float(float f) {
  if (!std::isfinite(f)) {  // JSON has no infinities; null reads back as an error, not as a number
    impl_->Place(nullptr);
    return;
  }
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf) - 1, f);
  *end = 0;
  // Widening 0.2f directly would print 0.20000000298023224. Going through the shortest float text,
  // "0.2", gives the double that prints as 0.2.
  impl_->Place(ec == std::errc() ? std::strtod(buf, nullptr) : static_cast<double>(f));
}

void Writer::Double(double d) {
  if (!std::isfinite(d)) {
    impl_->Place(nullptr);
    return;
  }
  impl_->Place(d);
}

void Writer::String(std::string_view s) { impl_->Place(std::string(s)); }

void Writer::BeginObject() { impl_->open.push_back(impl_->Place(Json::object())); }
void Writer::BeginArray() { impl_->open.push_back(impl_->Place(Json::array())); }

void Writer::Key(std::string_view key) {
  // hasKey is still set when the previous key got no value, so two keys in a row are refused as
  // well.
  if (impl_->open.empty() || !impl_->open.back()->is_object() || impl_->hasKey)
    throw std::logic_error("json writer: a key outside an object");
  impl_->key = std::string(key);
  impl_->hasKey = true;
}

void Writer::End() {
  if (impl_->open.empty() || impl_->hasKey) throw std::logic_error("json writer: End without an open value");
  impl_->open.pop_back();
}

std::string Writer::Dump(int indent) const {
  if (!impl_->started || !impl_->open.empty()) throw std::logic_error("json writer: the value is not finished");
  return impl_->root.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng::json
