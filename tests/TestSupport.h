#pragma once
// What every test program shares: where the source tree and the built game are, a folder of its
// own for the files a test writes (screenshots to look at, data folders of the executable), and
// readable names for parameterised cases.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace test {

namespace detail {
inline std::filesystem::path ProgramDir() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return std::filesystem::current_path();
  buf[n] = 0;
  return std::filesystem::path(buf).parent_path();
}

inline std::string Sanitised(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
  return name;
}
}  // namespace detail

// The source tree: MATCH3_SOURCE_DIR (the test runner sets it), else the first folder above the test
// program that holds the game's resources.
inline std::filesystem::path SourceDir() {
  if (const char* env = std::getenv("MATCH3_SOURCE_DIR"); env && *env) return env;
  for (std::filesystem::path dir = detail::ProgramDir(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    std::error_code ec;
    if (std::filesystem::exists(dir / "resources" / "game_configuration.json", ec)) return dir;
  }
  return std::filesystem::current_path();
}

// The game executable of the same build: MATCH3_EXECUTABLE, else app/match3 beside the tests' folder.
inline std::filesystem::path GameExecutable() {
  if (const char* env = std::getenv("MATCH3_EXECUTABLE"); env && *env) return env;
  return detail::ProgramDir().parent_path() / "app" / "match3";
}

// An empty folder for the running test's files, "test-output/<Suite>.<Test>" beside the test program,
// so that builds, test programs and parallel tests never write over each other's files. What the test
// leaves there stays for a person to look at until the test runs again (the first call in a test
// empties it).
inline std::filesystem::path OutputDir() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name =
      info ? detail::Sanitised(std::string(info->test_suite_name()) + "." + info->name()) : std::string("no-test");
  const std::filesystem::path dir = detail::ProgramDir() / "test-output" / name;
  static std::string emptied;
  std::error_code ec;
  if (emptied != name) {
    std::filesystem::remove_all(dir, ec);
    emptied = name;
  }
  std::filesystem::create_directories(dir, ec);
  return dir;
}

// Names parameterised cases after their `name` field: INSTANTIATE_TEST_SUITE_P(..., test::CaseName()).
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    std::string n = info.param.name;
    for (char& c : n)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
  }
};

}  // namespace test
