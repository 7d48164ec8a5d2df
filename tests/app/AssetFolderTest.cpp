#include "app/AssetFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TestDirectory.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

// "ui" and "UI" are both listed; they are two folders only on a file system that tells case apart.
const std::vector<std::string> kAssetEntries = {"tables", "lang", "ui", "icon", "UI", "Sound"};

// An asset folder as shipped, less `without`.
void MakeAssets(const fs::path& folder, const std::vector<std::string>& without = {}) {
  const auto keep = [&without](const std::string& entry) {
    return std::find(without.begin(), without.end(), entry) == without.end();
  };
  fs::create_directories(folder / "config");
  // The config folder is made even without the settings, so that case lacks the file alone.
  if (keep("config/settings.toml")) std::ofstream(folder / "config" / "settings.toml") << "[app]\n";
  for (const std::string& entry : kAssetEntries) {
    if (keep(entry)) fs::create_directories(folder / entry);
  }
}

// Paths below are relative to the test's scratch folder; an empty `resolved` means it must fail.
struct Case {
  const char* what;
  std::optional<std::string> flag;
  std::optional<std::string> executable;
  std::string resolved;
  // A part of the expected message, searched for in the error rather than compared with the whole.
  std::string errorNames;
};

class AssetFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeAssets(root_ / "usr/share/games/rovane");
    MakeAssets(root_ / "mine");
    // A build tree: share/games/rovane is a link to the source tree's data.
    fs::create_directories(root_ / "build/share/games");
    fs::create_symlink(root_ / "mine", root_ / "build/share/games/rovane");
    MakeAssets(root_ / "partial/share/games/rovane", {"tables", "Sound"});
    MakeAssets(root_ / "nosettings", {"config/settings.toml"});
    std::ofstream(root_ / "file") << "not a folder";
  }

  fs::path At(const std::string& relative) const { return root_ / relative; }

  TestDirectory root_;
};

TEST_F(AssetFolderTest, ReadsTheFlagElseTheFolderBesideTheExecutableAndNamesWhatIsMissing) {
  const std::vector<Case> cases = {
      {"the flag wins over the installed data", "mine", "usr/games/rovane", "mine", ""},
      {"an installed prefix", std::nullopt, "usr/games/rovane", "usr/share/games/rovane", ""},
      {"a build tree linking to the source data", std::nullopt, "build/src/rovane", "build/share/games/rovane", ""},
      {"nothing beside the executable", std::nullopt, "opt/games/rovane", "",
       "no asset folder at " + At("opt/share/games/rovane").string()},
      {"a file where the folder should be", "file", std::nullopt, "", "no asset folder at " + At("file").string()},
      {"a folder lacking some data", std::nullopt, "partial/games/rovane", "",
       "the asset folder " + At("partial/share/games/rovane").string() + " lacks tables/, Sound/"},
      {"a folder lacking the settings", "nosettings", "usr/games/rovane", "", "lacks config/settings.toml"},
      {"no flag and no executable path", std::nullopt, std::nullopt, "", "cannot tell where the executable is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto flag = c.flag ? std::optional<fs::path>(At(*c.flag)) : std::nullopt;
    const auto executable = c.executable ? std::optional<fs::path>(At(*c.executable)) : std::nullopt;
    std::string error;
    const std::optional<fs::path> folder = AssetFolder::Resolve(flag, executable, error);
    if (!c.resolved.empty()) {
      ASSERT_TRUE(folder) << error;
      EXPECT_EQ(*folder, At(c.resolved));
      continue;
    }
    EXPECT_FALSE(folder);
    EXPECT_NE(error.find(c.errorNames), std::string::npos) << error;
    EXPECT_NE(error.find("--assets"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace rovane
