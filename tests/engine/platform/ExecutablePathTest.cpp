/*
 * Checks that the running program finds its own file as an absolute path.
 */
#include "engine/platform/ExecutablePath.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

namespace fs = std::filesystem;

TEST(ExecutablePathTest, FindsThisTestProgramAsAnAbsolutePathWhateverTheCurrentFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(fs::temp_directory_path());
  const std::optional<fs::path> path = ExecutablePath::Find();
  // Restored before the assertions, so a failing ASSERT_TRUE cannot leave later tests in the
  // temporary folder.
  fs::current_path(before);
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->is_absolute()) << *path;
  EXPECT_EQ(path->filename(), "rovane_engine_tests");
  EXPECT_TRUE(fs::is_regular_file(*path)) << *path;
}

}  // namespace
}  // namespace rovane
