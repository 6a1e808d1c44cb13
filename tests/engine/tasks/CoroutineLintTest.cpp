// Guards the source tree against co_await forms that g++ 12 miscompiles:
//   - co_await inside the condition of an if, while, for or switch (the coroutine crashes);
//   - a braced initialiser or a lambda inside the awaited expression (a temporary is destroyed
//     twice: `co_await WaitUntil([self] { ... })`, `co_await Foo(Bar{1})`).
// Write `bool ok = co_await X;` and build lambdas and braced values as named locals first.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Blanks comments and string and character literals, keeping offsets.
std::string Strip(const std::string& t) {
  // Works on a copy of the same length, so an offset in the result is also an offset in the
  // source.
  std::string out = t;
  const size_t n = t.size();
  for (size_t i = 0; i < n;) {
    if (t.compare(i, 2, "//") == 0) {
      size_t j = t.find('\n', i);
      if (j == std::string::npos) j = n;
      for (size_t k = i; k < j; ++k) out[k] = ' ';
      i = j;
    } else if (t.compare(i, 2, "/*") == 0) {
      size_t j = t.find("*/", i + 2);
      j = j == std::string::npos ? n : j + 2;
      // Newlines survive, because Problems counts them to give the line of a finding.
      for (size_t k = i; k < j; ++k)
        if (out[k] != '\n') out[k] = ' ';
      i = j;
    } else if (t[i] == '"' || t[i] == '\'') {
      // The quotes stay and only the content is blanked. A backslash skips two characters, so an
      // escaped quote does not end the literal; that skip can pass the end of the text, hence the
      // check on k < n.
      const char q = t[i];
      size_t j = i + 1;
      while (j < n && t[j] != q) j += t[j] == '\\' ? 2 : 1;
      for (size_t k = i + 1; k < j && k < n; ++k) out[k] = ' ';
      i = j + 1;
    } else {
      ++i;
    }
  }
  return out;
}

// For each co_await, looks backwards for a control statement's open parenthesis and forwards for a
// brace in the awaited expression. Both scans work on the stripped text, so words and braces in
// comments or strings do not count.
std::vector<std::string> Problems(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = Strip(ss.str());
  std::vector<std::string> found;
  static const std::regex word("\\bco_await\\b");
  // The $ ties the keyword to the parenthesis that ends the tested piece of text, not to an
  // earlier one.
  static const std::regex control("\\b(if|while|for|switch)\\s*\\($");
  static const std::regex op("\\boperator\\s*$");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    const size_t at = static_cast<size_t>(it->position());
    const std::string before = text.substr(at >= 12 ? at - 12 : 0, at >= 12 ? 12 : at);
    // A declaration of operator co_await is not an await. Twelve characters before the word are
    // enough to hold "operator" and some spaces.
    if (std::regex_search(before, op)) continue;
    const auto line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
    auto report = [&](const char* why) { found.push_back(file.string() + ":" + std::to_string(line) + ": " + why); };
    int depth = 0;
    // Walks back to the start of the statement. Going backwards, a ')' opens a pair to be passed
    // over, so only a '(' met at depth 0 encloses the co_await.
    for (long i = static_cast<long>(at) - 1; i >= 0 && std::string(";{}").find(text[i]) == std::string::npos; --i) {
      if (text[i] == ')') ++depth;
      if (text[i] == '(') {
        const long from = std::max(0L, i - 12);
        if (depth == 0 && std::regex_search(text.substr(from, i - from + 1), control)) {
          report("co_await in a condition");
          break;
        }
        // Held at 0 when the '(' belongs to an enclosing call. In `if (f(co_await x))` the '(' of
        // f leaves the depth at 0, so the one after `if` is still tested.
        depth = std::max(0, depth - 1);
      }
    }
    depth = 0;
    for (size_t j = at + it->length(); j < text.size(); ++j) {
      const char c = text[j];
      if (c == '(' || c == '[') ++depth;
      if (c == ')' || c == ']') {
        // This bracket was opened before the co_await, so the awaited expression ends here.
        if (depth == 0) break;
        --depth;
      }
      if (c == ';' && depth == 0) break;
      // Counts at any depth, since a brace inside the call's arguments is the very form looked
      // for. One report per co_await is enough, so the scan stops.
      if (c == '{') {
        report("a braced initialiser or lambda in the awaited expression");
        break;
      }
    }
  }
  return found;
}

TEST(CoroutineLint, NoCoAwaitFormThatTheCompilerMiscompiles) {
  std::vector<std::string> found;
  for (const char* root : {"engine", "src", "tests", "app", "bench"}) {
    const fs::path dir = test::SourceDir() / root;
    // A root folder that does not exist is passed over, not reported.
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
        for (auto& p : Problems(e.path())) found.push_back(p);
    }
  }
  // Findings are joined, so one failing run shows them all.
  std::string all;
  for (auto& f : found) all += f + "\n";
  EXPECT_TRUE(found.empty()) << all;
}

}  // namespace
