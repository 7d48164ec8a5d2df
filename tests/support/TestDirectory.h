/*
 * Derives a scratch path from the running test's names and the process id, so that tests run in
 * parallel processes do not share one, and clears it before and after use.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace rovane {

// An empty directory of the running test's own, removed with everything in it afterwards.
class TestDirectory {
 public:
  TestDirectory() {
    // Null outside a running test, so objects of this type cannot be static or global.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("rovane-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid());
    // Parameterised names contain slashes, as in Groups/LetterGroupTest, which would otherwise
    // nest directories.
    std::replace(name.begin(), name.end(), '/', '_');
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  TestDirectory(const TestDirectory&) = delete;
  TestDirectory& operator=(const TestDirectory&) = delete;
  ~TestDirectory() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
  }

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace rovane
