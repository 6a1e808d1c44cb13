/*
 * Checks that a folder has one holder at a time, that a refused caller learns which process holds
 * it, and that an unusable folder is told apart from a taken one.
 */
#include "engine/storage/InstanceLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"

namespace {

using eng::InstanceLock;

TEST(InstanceLock, OneHolderPerFolderUntilItLetsGo) {
  const std::string dir = (test::OutputDir() / "data").string();
  InstanceLock first, second, elsewhere;
  std::string detail;
  ASSERT_EQ(first.Acquire(dir, detail), InstanceLock::Result::Acquired) << detail;
  EXPECT_EQ(second.Acquire(dir, detail), InstanceLock::Result::HeldByAnother);
  // Both locks belong to this process, so the holder named is the test itself: the lock must also
  // refuse a second object within one process.
  EXPECT_EQ(detail, "process " + std::to_string(getpid()));
  EXPECT_FALSE(second.held());
  EXPECT_EQ(elsewhere.Acquire(dir + "-other", detail), InstanceLock::Result::Acquired);
  first.Release();
  EXPECT_EQ(second.Acquire(dir, detail), InstanceLock::Result::Acquired);
}

TEST(InstanceLock, AFolderThatCannotHoldTheFileIsReportedAsSuch) {
  // A plain file stands where the folder should be, so nothing can be created under it.
  const std::filesystem::path blocker = test::OutputDir() / "not-a-folder";
  std::ofstream(blocker) << "x";
  InstanceLock lock;
  std::string detail;
  EXPECT_EQ(lock.Acquire(blocker.string(), detail), InstanceLock::Result::Unavailable);
  EXPECT_NE(detail.find("not-a-folder"), std::string::npos) << detail;
}

}  // namespace
