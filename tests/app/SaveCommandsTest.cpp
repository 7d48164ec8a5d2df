#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/support/RunApp.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackups.h"
#include "game/core/PlayerKeys.h"
#include "game/core/ProfileTransfer.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

RunResult Play(const fs::path& dataDir, double seconds) {
  LaunchOptions options;
  options.headless = true;
  options.fast = true;
  options.runFor = seconds;
  options.dataDir = dataDir;
  return RunApp(options);
}

// Without a file, an export puts the code on the run's standard output instead.
RunResult Save(LaunchOptions::Command command, const fs::path& dataDir, const std::optional<fs::path>& file) {
  LaunchOptions options;
  options.command = command;
  options.dataDir = dataDir;
  options.saveFile = file;
  return RunApp(options);
}

// Opens the store itself, so it must be called when nothing else holds it. A failed open is
// reported as a test failure and yields an empty list, which keeps the caller from using a null
// store.
std::vector<SettingsStore::Entry> Dump(const fs::path& dataDir) {
  std::string error;
  const auto store = SettingsStore::OpenFile(dataDir, error);
  EXPECT_NE(store, nullptr) << error;
  return store ? store->Dump() : std::vector<SettingsStore::Entry>{};
}

// Takes the entries by value and filters that copy, so the caller's dump stays complete.
std::vector<SettingsStore::Entry> WithoutInstallKeys(std::vector<SettingsStore::Entry> entries) {
  std::erase_if(entries, [](const SettingsStore::Entry& e) { return ProfileTransfer::IsPerInstall(e.key); });
  return entries;
}

// A missing key gives the same empty string as a key with an empty value; comparing the result
// with "" therefore tests that there is something stored.
std::string InstallKey(const std::vector<SettingsStore::Entry>& entries, std::string_view key) {
  for (const SettingsStore::Entry& entry : entries) {
    if (entry.key == key) return entry.value;
  }
  return {};
}

void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class SaveCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Play(dir_ / "from", 1200).exitCode, 0);
    const RunResult exported = Save(LaunchOptions::Command::SaveExport, dir_ / "from", dir_ / "code.txt");
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // An unreadable file leaves the code empty.
    code_ = ReadWholeFile(dir_ / "code.txt").bytes.value_or("");
  }

  TestDirectory dir_;
  std::string code_;
};

TEST_F(SaveCommandsTest, ExportThenImportOnAFreshDirectoryGivesTheSameStoreButTheInstallKeys) {
  // A run of zero seconds creates the target store with its own install keys, which are noted
  // before the import so that they can be compared afterwards.
  ASSERT_EQ(Play(dir_ / "to", 0).exitCode, 0);
  const std::vector<SettingsStore::Entry> installBefore = Dump(dir_ / "to");

  const RunResult imported = Save(LaunchOptions::Command::SaveImport, dir_ / "to", dir_ / "code.txt");
  ASSERT_EQ(imported.exitCode, 0) << imported.err;

  const std::vector<SettingsStore::Entry> from = Dump(dir_ / "from");
  const std::vector<SettingsStore::Entry> to = Dump(dir_ / "to");
  // The per-install keys are taken out of both sides, because they are meant to differ after an
  // import.
  EXPECT_EQ(WithoutInstallKeys(to), WithoutInstallKeys(from));
  EXPECT_NE(InstallKey(from, "userTimeId"), InstallKey(to, "userTimeId"));
  EXPECT_EQ(InstallKey(to, "userTimeId"), InstallKey(installBefore, "userTimeId")) << "the importing install's own";
  EXPECT_NE(InstallKey(from, PlayerKeys::kSlotEquInfo), "") << "the played board travelled";
  EXPECT_EQ(StoreBackups(dir_ / "to").List().size(), 2u) << "the start's backup and the import's";
}

TEST_F(SaveCommandsTest, PrintsTheCodeWithoutAFile) {
  const RunResult printed = Save(LaunchOptions::Command::SaveExport, dir_ / "from", std::nullopt);
  ASSERT_EQ(printed.exitCode, 0) << printed.err;
  EXPECT_EQ(printed.out, code_);
}

TEST_F(SaveCommandsTest, AFileFarLargerThanAnyCodeIsRefusedUnreadAndNothingChanges) {
  ASSERT_EQ(Play(dir_ / "to", 0).exitCode, 0);
  const std::vector<SettingsStore::Entry> before = Dump(dir_ / "to");
  const fs::path huge = dir_ / "huge.txt";
  std::ofstream(huge, std::ios::binary).close();
  fs::resize_file(huge, std::uintmax_t{2} << 30U);  // sparse: two gigabytes that take no disk
  const RunResult run = Save(LaunchOptions::Command::SaveImport, dir_ / "to", huge);
  EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
  EXPECT_THAT(run.err, HasSubstr("cannot read " + huge.string() + " (too large)"));
  EXPECT_EQ(Dump(dir_ / "to"), before);
}

TEST_F(SaveCommandsTest, BothAreRefusedWhileAGameHoldsTheStore) {
  ASSERT_EQ(Play(dir_ / "to", 0).exitCode, 0);
  const std::vector<SettingsStore::Entry> before = Dump(dir_ / "to");
  {
    // The inner block ends the life of the held store, so that the dump after it can open the same
    // directory again.
    std::string error;
    const auto held = SettingsStore::OpenFile(dir_ / "to", error);
    ASSERT_NE(held, nullptr) << error;
    EXPECT_EQ(Save(LaunchOptions::Command::SaveImport, dir_ / "to", dir_ / "code.txt").exitCode,
              GameApp::kExitStartupFailure);
    EXPECT_EQ(Save(LaunchOptions::Command::SaveExport, dir_ / "to", dir_ / "other.txt").exitCode,
              GameApp::kExitStartupFailure);
  }
  EXPECT_EQ(Dump(dir_ / "to"), before);
  // A refused export must not leave an output file behind.
  EXPECT_FALSE(fs::exists(dir_ / "other.txt"));
}

// One way to spoil a good code. The name becomes part of the test's name, and the reason is text
// that the import's error must contain.
struct DamagedCode {
  const char* name;
  std::string (*damage)(const std::string& code);
  const char* reason;
};

const DamagedCode kDamagedCodes[] = {
    {"OneCharacterOfTheContentsChanged",
     [](const std::string& code) {
       std::string changed = code;
       // The middle character is replaced by a different one in each case: an 'A' becomes 'B', and
       // anything else becomes 'A'. The length stays the same, so only the checksum can tell.
       char& c = changed[code.size() / 2];
       c = c == 'A' ? 'B' : 'A';
       return changed;
     },
     "checksum does not match"},
    {"OneCharacterOfTheChecksumChanged",
     [](const std::string& code) {
       std::string changed = code;
       // Trailing newlines are skipped first, so this hits the last but one character of the code
       // itself and not the line end.
       char& c = changed[code.find_last_not_of('\n') - 1];
       c = c == '0' ? '1' : '0';
       return changed;
     },
     "checksum does not match"},
    {"CutShort", [](const std::string& code) { return code.substr(0, code.size() * 2 / 3); }, "incomplete"},
    {"CutBeforeTheChecksum", [](const std::string& code) { return code.substr(0, code.rfind(':')); }, "incomplete"},
    {"AnotherGamesCode",
     [](const std::string& code) { return "othergame-save:1:" + code.substr(code.find(':', 15) + 1); },
     "not a Rovane profile code"},
    {"ANewerFormat", [](const std::string& code) { return "rovane-profile:2:" + code.substr(code.find(':', 15) + 1); },
     "newer Rovane"},
    {"Empty", [](const std::string&) { return std::string(); }, "not a Rovane profile code"},
};

class DamagedCodeTest : public SaveCommandsTest, public ::testing::WithParamInterface<DamagedCode> {};

// The target is played for 60 seconds first, so it has progress that a wrongly accepted code would
// overwrite. The refusal must also come without an extra backup.
TEST_P(DamagedCodeTest, IsRefusedSayingWhyAndChangesNothing) {
  ASSERT_EQ(Play(dir_ / "to", 60).exitCode, 0);
  const std::vector<SettingsStore::Entry> before = Dump(dir_ / "to");
  const std::size_t backupsBefore = StoreBackups(dir_ / "to").List().size();
  WriteFile(dir_ / "damaged.txt", GetParam().damage(code_));

  const RunResult imported = Save(LaunchOptions::Command::SaveImport, dir_ / "to", dir_ / "damaged.txt");
  EXPECT_EQ(imported.exitCode, GameApp::kExitStartupFailure);
  EXPECT_THAT(imported.err, HasSubstr(GetParam().reason));
  EXPECT_THAT(imported.err, HasSubstr("nothing was changed"));
  EXPECT_EQ(Dump(dir_ / "to"), before);
  EXPECT_EQ(StoreBackups(dir_ / "to").List().size(), backupsBefore);
}

// The generator gives each case its readable name in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Codes, DamagedCodeTest, ::testing::ValuesIn(kDamagedCodes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rovane
