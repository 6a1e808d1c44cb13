#pragma once
// Reads JSON text resources into records ("game_configuration", "Levels/3"). The record reader's
// rules are those of engine/json/Record.h; the JSON library itself stays out of this header.

#include <string>
#include <string_view>

#include "engine/json/Record.h"

class FileUtils {
 public:
  // A fresh T with the resource laid over its defaults; a record that declares
  // `void Validate(eng::json::Context&) const` is then checked. A missing resource, text that is
  // not JSON, any reader error or a failed check is logged and thrown as eng::json::Error naming
  // the resource (and the field).
  template <class T>
  static T LoadJsonFile(std::string_view path);

  // Whether a text resource exists at the path.
  static bool FileExists(std::string_view path);

 private:
  static std::string LoadText(std::string_view path);
  static void LogFailure(const eng::json::Error& e);
};

template <class T>
T FileUtils::LoadJsonFile(std::string_view path) {
  try {
    const std::string text = LoadText(path);
    T value{};
    eng::json::ReadText(text, value, path);
    if constexpr (requires(const T& t, eng::json::Context& c) { t.Validate(c); }) {
      eng::json::Context ctx{std::string(path)};
      value.Validate(ctx);
    }
    return value;
  } catch (const eng::json::Error& e) {
    LogFailure(e);
    throw;
  }
}
