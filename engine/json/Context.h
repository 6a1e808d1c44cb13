#pragma once
// Errors of the record reader and the context that names where they happened: the resource
// ("game_configuration", "Levels/3") and the field path inside it ("dailyBonus[2].type").

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng::json {

// Every failure of a read: text that is not JSON, a value of the wrong kind, a number out of
// range, an unknown enum member or "$type", a failed check of a record. The message reads
// "resource: path: detail".
class Error : public std::runtime_error {
 public:
  Error(std::string resource, std::string path, std::string detail);

  const std::string& resource() const { return resource_; }
  const std::string& path() const { return path_; }
  const std::string& detail() const { return detail_; }

 private:
  std::string resource_, path_, detail_;
};

class Context {
 public:
  explicit Context(std::string resource = {}) : resource_(std::move(resource)) {}

  const std::string& resource() const { return resource_; }
  const std::string& path() const { return path_; }

  [[noreturn]] void Fail(std::string detail) const;

  // Extends the path while it lives.
  class [[nodiscard]] Segment {
   public:
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;
    ~Segment() { ctx_.path_.resize(length_); }

   private:
    friend class Context;
    Segment(Context& ctx, std::size_t length) : ctx_(ctx), length_(length) {}
    Context& ctx_;
    std::size_t length_;
  };

  Segment Key(std::string_view name);
  Segment Index(std::size_t index);

 private:
  std::string resource_;
  std::string path_;
};

}  // namespace eng::json
