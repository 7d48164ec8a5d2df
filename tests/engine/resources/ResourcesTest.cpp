#include "engine/resources/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

// A data root of its own with a few assets, and every error line the log receives.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("rovane-") + test->test_suite_name() + "-" + test->name() + "-" +
                       std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = fs::temp_directory_path() / name;
    fs::remove_all(root_);
    fs::create_directories(root_ / "lang");
    fs::create_directories(root_ / "tables" / "folder.csv");
    Write(root_ / "lang" / "English.txt", "key=Gold\n");
    Write(root_ / "empty.txt", "");
    Write(root_ / "binary.bin", std::string("\0\xff\n\r", 4));
    Write(root_.parent_path() / (name + "-secret.txt"), "outside");

    Log::Reset();
    Log::SetEnabled(true);
    Log::SetSink([this](Log::Level level, std::string_view message) {
      if (level == Log::Level::Error) {
        errors_.emplace_back(message);
      }
    });
  }
  void TearDown() override {
    Log::Reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    fs::remove(root_.parent_path() / (root_.filename().string() + "-secret.txt"), ignored);
  }
  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  fs::path root_;
  std::vector<std::string> errors_;
};

TEST_F(ResourcesTest, LoadsFilesByPathUnderTheRootAsTheirExactBytes) {
  const Resources resources(root_);
  EXPECT_EQ(resources.Root(), root_);
  EXPECT_THAT(resources.LoadText("lang/English.txt"), Optional(std::string("key=Gold\n")));
  EXPECT_THAT(resources.LoadText("lang/../lang/English.txt"), Optional(std::string("key=Gold\n")));
  EXPECT_THAT(resources.LoadText("empty.txt"), Optional(std::string()));
  EXPECT_THAT(resources.LoadText("binary.bin"), Optional(std::string("\0\xff\n\r", 4)));
  EXPECT_EQ(resources.PathOf("lang/English.txt"), root_ / "lang" / "English.txt");
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(ResourcesTest, MissingOrUnreadableAssetIsNone) {
  const Resources resources(root_);
  for (const char* path : {"lang/Klingon.txt", "nowhere/at/all.png", "lang", "tables/folder.csv", "."}) {
    EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
  }
  EXPECT_THAT(errors_, IsEmpty()) << "a missing asset is not an error";
  EXPECT_EQ(Resources(root_ / "no-such-root").LoadText("lang/English.txt"), std::nullopt);
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRootAndLogsThem) {
  const Resources resources(root_);
  const std::string sibling = "../" + root_.filename().string() + "-secret.txt";
  const std::string absolute = (root_ / "lang" / "English.txt").string();
  for (const std::string& path :
       {sibling, std::string("lang/../../x"), std::string(".."), absolute, std::string("")}) {
    errors_.clear();
    EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
    EXPECT_EQ(resources.PathOf(path), fs::path()) << path;
    ASSERT_EQ(errors_.size(), 1u) << path;
    EXPECT_THAT(errors_[0], HasSubstr(path));
  }
}

}  // namespace
}  // namespace rovane
