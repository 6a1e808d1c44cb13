/*
 * Serves the loader's text from the engine's resources and turns a missing one into a JSON error,
 * so it is logged and rethrown like a parse error.
 */
#include "framework/FileUtils.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

bool FileUtils::FileExists(std::string_view path) { return eng::Engine::Get().resources().Exists(path); }

std::string FileUtils::LoadText(std::string_view path) {
  auto text = eng::Engine::Get().resources().LoadText(path);
  if (!text) throw eng::json::Error(std::string(path), {}, "resource not found");
  return std::move(*text);
}

void FileUtils::LogFailure(const eng::json::Error& e) { eng::log::Error("Failed to read {}", e.what()); }
