/*
 * Checks how JSON text resources become typed records: values present in the text replace the
 * defaults, and a failure is thrown as an error that starts with the resource's path. Sample lists
 * its fields in Visit and its range rule in Validate, while most cases put their text straight
 * into the engine's resources.
 */
#include "framework/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

struct Sample {
  int count = 1;
  std::vector<std::string> names;
  template <class V>
  void Visit(V& v) {
    v("count", count);
    v("names", names);
  }
  void Validate(eng::json::Context& ctx) const {
    if (count < 0) {
      // The guard must still be in scope when Fail runs: it puts "count: " before the message.
      auto at = ctx.Key("count");
      ctx.Fail("must not be negative");
    }
  }
};

class FileUtilsTest : public ::testing::Test {
 protected:
  // Success gives "(no error)", so a load that wrongly passes shows up as a text mismatch in the
  // caller.
  std::string ErrorOf(const std::string& path) {
    eng::log::LogCapture log;
    try {
      FileUtils::LoadJsonFile<Sample>(path);
    } catch (const eng::json::Error& e) {
      EXPECT_TRUE(log.Contains(e.what())) << "the failure is logged";
      return e.what();
    }
    return "(no error)";
  }
  eng::Engine engine;
};

TEST_F(FileUtilsTest, ReadsAGoodRecordOverItsDefaults) {
  // The text has no "count", which keeps its default 1, and the unknown key "other" is ignored.
  engine.resources().SetText("Samples/1", R"({"names": ["a", "b"], "other": 3})");
  ASSERT_TRUE(FileUtils::FileExists("Samples/1"));
  const Sample s = FileUtils::LoadJsonFile<Sample>("Samples/1");
  EXPECT_EQ(s.count, 1);
  EXPECT_EQ(s.names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(FileUtilsTest, FailuresNameTheResource) {
  engine.resources().SetText("Samples/bad", R"({"count": )");
  engine.resources().SetText("Samples/kind", R"({"count": "many"})");
  engine.resources().SetText("Samples/negative", R"({"count": -1})");
  EXPECT_FALSE(FileUtils::FileExists("Samples/missing"));
  EXPECT_EQ(ErrorOf("Samples/missing"), "Samples/missing: resource not found");
  // Only the start is compared, because the rest is the parser's own wording.
  EXPECT_EQ(ErrorOf("Samples/bad").rfind("Samples/bad: not JSON: ", 0), 0u);
  EXPECT_EQ(ErrorOf("Samples/kind"), R"(Samples/kind: count: expected an integer, got "many")");
  EXPECT_EQ(ErrorOf("Samples/negative"), "Samples/negative: count: must not be negative");
}

TEST_F(FileUtilsTest, FindsResourcesOnDisk) {
  EXPECT_TRUE(FileUtils::FileExists("game_configuration"));
  EXPECT_FALSE(FileUtils::FileExists("../game_configuration"));
}

}  // namespace
