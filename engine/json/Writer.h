#pragma once
// Builds JSON text value by value, in the order written (object members keep their order).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng::json {

class Writer {
 public:
  Writer();
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Null();
  void Bool(bool b);
  void Int(std::int64_t i);
  // Written with the shortest text that reads back as the same float (0.2f gives 0.2).
  void Float(float f);
  void Double(double d);
  void String(std::string_view s);

  void BeginObject();
  // Inside an object: the key of the next value.
  void Key(std::string_view key);
  void BeginArray();
  // Closes the innermost object or array.
  void End();

  // The text of the finished value; indent < 0 gives one line.
  std::string Dump(int indent = -1) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::json
