/*
 * Composes reader error messages and tracks the field path they report. Key and Index append to
 * one shared path string, and the Segment they return cuts it back when it dies, so segments must
 * end in reverse order of creation.
 */
#include "engine/json/Context.h"

namespace eng::json {

namespace {
std::string Compose(const std::string& resource, const std::string& path, const std::string& detail) {
  std::string m;
  if (!resource.empty()) m += resource + ": ";
  if (!path.empty()) m += path + ": ";
  return m + detail;
}
}  // namespace

// The base is built first, so the message is composed before the strings are moved into the
// members.
Error::Error(std::string resource, std::string path, std::string detail)
    : std::runtime_error(Compose(resource, path, detail)),
      resource_(std::move(resource)),
      path_(std::move(path)),
      detail_(std::move(detail)) {}

void Context::Fail(std::string detail) const { throw Error(resource_, path_, std::move(detail)); }

Context::Segment Context::Key(std::string_view name) {
  const std::size_t length = path_.size();
  if (!path_.empty()) path_ += '.';
  path_ += name;
  // With the path at dailyBonus[2], Key("type") saves length 13 and gives dailyBonus[2].type until
  // the segment ends.
  return Segment(*this, length);
}

Context::Segment Context::Index(std::size_t index) {
  const std::size_t length = path_.size();
  path_ += '[';
  path_ += std::to_string(index);
  path_ += ']';
  return Segment(*this, length);
}

}  // namespace eng::json
