#include "engine/store/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/ReadWholeFile.h"
#include "engine/log/Log.h"
#include "engine/text/ParseNumber.h"
#include "support/DamagedStore.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsNull;
using ::testing::NotNull;
using ::testing::Optional;
using Type = SettingsStore::ValueType;

// A fresh directory per test, named after it, removed afterwards.
class TempDir {
 public:
  TempDir() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("rovane-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid());
    // The name of a parameterised test contains slashes, which would make nested folders.
    std::replace(name.begin(), name.end(), '/', '_');
    path_ = fs::temp_directory_path() / name;
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // A copy would remove the folder in its destructor while the other object still used it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    // Destructors must not throw, so errors from the removal go into a code that nobody reads.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

std::vector<std::string> FileNamesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so the names are sorted to be comparable with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

// Runs SQL on the file through a connection of its own, as another process would.
void ExecOutside(const fs::path& file, const char* sql) {
  // The ASSERT leaves only this helper, not the test that called it. The connection is closed
  // before returning, so the caller can read the file or open a store on it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Declared before store_ so that it already listens while the store opens, and is destroyed only
  // after the store has closed.
  LogLines log_;
  std::unique_ptr<SettingsStore> store_ = SettingsStore::OpenInMemory();
  std::vector<std::string>& errors_ = log_.errors;
};

TEST_F(SettingsStoreTest, IntsReadBackExactly) {
  const int cases[] = {0, 1, -1, 250, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  for (const int value : cases) {
    store_->SetInt("gold", value);
    // The default of 7 is not among the cases, so a lost value cannot pass for a stored one.
    EXPECT_EQ(store_->GetInt("gold", 7), value);
  }
}

TEST_F(SettingsStoreTest, FloatsReadBackBitForBit) {
  const float cases[] = {0.0f,
                         -0.0f,
                         0.1f,
                         1.0f / 3.0f,
                         -2.5e-8f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity()};
  for (const float value : cases) {
    store_->SetFloat("volume", value);
    const float read = store_->GetFloat("volume", 9.0f);
    // 0.0 and -0.0 compare equal, so the sign bit is compared separately.
    EXPECT_EQ(std::signbit(read), std::signbit(value)) << value;
    EXPECT_EQ(read, value);
  }
}

TEST_F(SettingsStoreTest, StringsReadBackAsWrittenEvenWhenTheyLookNumeric) {
  // The explicit length in the "a\0b" case keeps the zero byte and what follows it. Strings such
  // as "007" and "1.50" would come back changed if they were ever stored as numbers.
  const std::string cases[] = {
      "", "007", "1.50", "1e3", " 42", "金币不足", std::string("a\0b", 3), std::string(100000, 'x')};
  for (const std::string& value : cases) {
    store_->SetString("slotEquInfo", value);
    EXPECT_EQ(store_->GetString("slotEquInfo", "default"), value);
  }
  // A default string_view has a null data pointer, unlike "". It must be stored as an empty string
  // and not as SQL NULL, which is why both the key's presence and its value are checked.
  store_->SetString("empty", std::string_view{});
  EXPECT_TRUE(store_->HasKey("empty"));
  EXPECT_EQ(store_->GetString("empty", "default"), "");
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SettingsStoreTest, MissingKeyGivesTheDefault) {
  EXPECT_EQ(store_->GetInt("missing", 3), 3);
  EXPECT_EQ(store_->GetFloat("missing", 0.5f), 0.5f);
  EXPECT_EQ(store_->GetString("missing", "none"), "none");
  EXPECT_EQ(store_->GetInt("missing"), 0);
  EXPECT_EQ(store_->GetString("missing"), "");
  EXPECT_FALSE(store_->HasKey("missing"));
}

// The getters do not convert: the number 5 is not readable as a string, nor "5" as an int. The
// defaults differ from the stored values so that a conversion would show.
TEST_F(SettingsStoreTest, GetterOfAnotherTypeGivesTheDefault) {
  store_->SetInt("asInt", 5);
  store_->SetFloat("asFloat", 5.0f);
  store_->SetString("asString", "5");

  EXPECT_EQ(store_->GetFloat("asInt", -1.0f), -1.0f);
  EXPECT_EQ(store_->GetString("asInt", "d"), "d");
  EXPECT_EQ(store_->GetInt("asFloat", -1), -1);
  EXPECT_EQ(store_->GetString("asFloat", "d"), "d");
  EXPECT_EQ(store_->GetInt("asString", -1), -1);
  EXPECT_EQ(store_->GetFloat("asString", -1.0f), -1.0f);
}

TEST_F(SettingsStoreTest, SetReplacesValueAndType) {
  store_->SetInt("key", 1);
  store_->SetString("key", "text");

  EXPECT_EQ(store_->GetInt("key", -1), -1);
  EXPECT_EQ(store_->GetString("key"), "text");
  // The dump shows that the key holds one entry, not one for each type.
  EXPECT_THAT(store_->Dump(), ElementsAre(SettingsStore::Entry{"key", Type::String, "text"}));
}

TEST_F(SettingsStoreTest, DeleteRemovesOnlyItsKeyAndDeleteAllEmptiesTheStore) {
  store_->SetInt("a", 1);
  store_->SetInt("b", 2);
  store_->SetString("c", "3");

  store_->DeleteKey("a");
  // Deleting a key that is not there is not an error, as the empty log at the end confirms.
  store_->DeleteKey("never stored");
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_EQ(store_->GetInt("a", -1), -1);
  EXPECT_TRUE(store_->HasKey("b"));
  EXPECT_EQ(store_->GetInt("b"), 2);

  store_->DeleteAll();
  EXPECT_THAT(store_->Dump(), IsEmpty());
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SettingsStoreTest, NaNIsRefusedAndTheOldValueKept) {
  store_->SetFloat("volume", 0.75f);
  // NaN is refused with one logged error that names the key, and the earlier 0.75 stays readable.
  store_->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());

  EXPECT_EQ(store_->GetFloat("volume"), 0.75f);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr("\"volume\""));
}

TEST_F(SettingsStoreTest, WriteCountCountsWritesButNotReads) {
  EXPECT_EQ(store_->WriteCount(), 0u);
  store_->GetInt("a");
  store_->HasKey("a");
  store_->Dump();
  EXPECT_EQ(store_->WriteCount(), 0u);

  store_->SetInt("a", 1);
  store_->SetFloat("b", 1.0f);
  store_->SetString("c", "1");
  store_->DeleteKey("a");
  store_->DeleteAll();
  // Three sets and two deletes make 5; DeleteAll counts as one write however many keys it removes.
  EXPECT_EQ(store_->WriteCount(), 5u);
}

TEST_F(SettingsStoreTest, DumpSortsByKeyBytesAndPrintsShortestFloats) {
  store_->SetString("b", "x");
  store_->SetInt("B", -5);
  store_->SetFloat("a10", 0.1f);
  store_->SetFloat("a2", 1.0f);
  store_->SetFloat("a1", 1e20f);
  store_->SetFloat("_", std::numeric_limits<float>::max());
  store_->SetString("\xC3\xA9", "accent sorts after every ASCII key");

  // Keys are ordered by byte value, not by alphabet or number: "B" (0x42) comes before "_" (0x5F),
  // which comes before "a" (0x61), and "a10" before "a2". Bytes count as unsigned, so 0xC3 sorts
  // after ASCII. Floats print with the fewest digits that still identify them, so 0.1f is "0.1".
  EXPECT_THAT(
      store_->Dump(),
      ElementsAre(SettingsStore::Entry{"B", Type::Int, "-5"}, SettingsStore::Entry{"_", Type::Float, "3.4028235e+38"},
                  SettingsStore::Entry{"a1", Type::Float, "1e+20"}, SettingsStore::Entry{"a10", Type::Float, "0.1"},
                  SettingsStore::Entry{"a2", Type::Float, "1"}, SettingsStore::Entry{"b", Type::String, "x"},
                  SettingsStore::Entry{"\xC3\xA9", Type::String, "accent sorts after every ASCII key"}));
}

TEST_F(SettingsStoreTest, DumpedFloatsReadBackAsTheSameFloat) {
  // These are hard to print exactly: 16777217 is 2^24 + 1, which a float cannot hold and rounds to
  // 16777216, and -7.006492e-45 is subnormal, with only a few bits of precision left.
  const float cases[] = {0.1f, 1.0f / 3.0f, 16777217.0f, -7.006492e-45f, 123456.789f};
  for (const float value : cases) {
    store_->SetFloat("f", value);
    const std::string text = store_->Dump().at(0).value;
    const std::optional<float> parsed = ParseNumber<float>(text);
    ASSERT_TRUE(parsed) << text << " is not a whole float";
    EXPECT_EQ(*parsed, value) << text;
  }
}

TEST_F(SettingsStoreTest, TypeNamesAreTheDumpNames) {
  EXPECT_EQ(SettingsStore::TypeName(Type::Int), "int");
  EXPECT_EQ(SettingsStore::TypeName(Type::Float), "float");
  EXPECT_EQ(SettingsStore::TypeName(Type::String), "string");
}

TEST_F(SettingsStoreTest, AValueSQLWouldCallEqualToTheOneThereStillReplacesIt) {
  // Setting a value that is already there is skipped, so "the same" must mean the same type and
  // the same bytes. A looser comparison would drop real changes: int 7 to string "7", "1.50" to
  // "1.5", or two strings that differ only after a zero byte.
  const std::string withZero("a\0b", 3);
  store_->SetInt("key", 7);
  store_->SetString("key", "7");
  EXPECT_THAT(store_->Dump(), ElementsAre(SettingsStore::Entry{"key", Type::String, "7"}));
  store_->SetInt("key", 7);
  EXPECT_EQ(store_->GetInt("key", -1), 7);
  store_->SetString("key", "1.50");
  store_->SetString("key", "1.5");
  EXPECT_EQ(store_->GetString("key"), "1.5");
  store_->SetString("key", withZero);
  store_->SetString("key", std::string("a\0c", 3));
  EXPECT_EQ(store_->GetString("key"), std::string("a\0c", 3));
}

// A file store in a directory of its own, and a way to look at the file as another process would.
class SettingsStoreFileTest : public SettingsStoreTest {
 protected:
  // Returns null after recording a failure, because ASSERT cannot be used in a function that
  // returns a value. Callers assert NotNull before they use the store.
  std::unique_ptr<SettingsStore> Open() {
    std::string error;
    auto store = SettingsStore::OpenFile(dir_.path(), error);
    EXPECT_THAT(store, NotNull()) << error;
    return store;
  }
  fs::path File() const { return dir_.path() / SettingsStore::kFileName; }

  // Stores opened in a test body are locals, so they are closed before this member removes the
  // folder under them.
  TempDir dir_;
};

TEST_F(SettingsStoreFileTest, ReopenedStoreReadsBackEverything) {
  // Kept outside the scope below, whose end closes the first store. Without that, the second Open
  // would be refused because the file is in use.
  std::vector<SettingsStore::Entry> written;
  {
    auto store = Open();
    ASSERT_THAT(store, NotNull());
    EXPECT_EQ(store->FormatVersion(), SettingsStore::kFormatVersion);
    store->SetInt("gold", 12);
    store->SetFloat("musicVolume", 0.3f);
    store->SetString("slotEquInfo", "1,2,0,0");
    store->SetInt("deleted", 1);
    store->DeleteKey("deleted");
    written = store->Dump();
  }
  ASSERT_EQ(written.size(), 3u);
  auto reopened = Open();
  ASSERT_THAT(reopened, NotNull());
  EXPECT_EQ(reopened->Dump(), written);
  EXPECT_EQ(reopened->GetFloat("musicVolume"), 0.3f);
  EXPECT_EQ(reopened->FormatVersion(), SettingsStore::kFormatVersion);
  // The write count belongs to the open store and not to the file, so it starts again from 0.
  EXPECT_EQ(reopened->WriteCount(), 0u);
}

TEST_F(SettingsStoreFileTest, CreatesMissingDataDirectories) {
  const fs::path nested = dir_.path() / "a" / "b";
  std::string error;
  auto store = SettingsStore::OpenFile(nested, error);
  ASSERT_THAT(store, NotNull()) << error;
  store->SetInt("k", 1);
  EXPECT_TRUE(fs::is_regular_file(nested / SettingsStore::kFileName));
}

TEST_F(SettingsStoreFileTest, ANewStoreAppearsWholeUnderItsName) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  EXPECT_EQ(store->FormatVersion(), SettingsStore::kFormatVersion);
  EXPECT_GT(fs::file_size(File()), 0u) << "made whole before it got its name";
  EXPECT_THAT(FileNamesIn(dir_.path()), ElementsAre("settings.db", "settings.db-wal"));
}

// SIGKILL cannot be caught, so no destructor runs and SQLite gets no chance to close or tidy up.
// The exit after it only keeps the function from returning.
[[noreturn]] void DieAtOnce() {
  ::kill(::getpid(), SIGKILL);
  ::_exit(2);
}

// Forks a child that runs `writes` on a fresh store of `dataDir` and is then killed without closing
// it (`writes` may also die earlier, in the middle of something).
template <typename Writes>
void WriteThenGetKilled(const fs::path& dataDir, Writes writes) {
  // The child never returns to the test framework: it either exits with a code or kills itself.
  // The parent then insists on death by SIGKILL, so an exit code, such as 1 when the store would
  // not open, is reported as a failed set-up. The ASSERTs leave only this helper, so callers wrap
  // it in ASSERT_NO_FATAL_FAILURE.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::string error;
    auto store = SettingsStore::OpenFile(dataDir, error);
    if (!store) {
      ::_exit(1);
    }
    writes(*store);
    DieAtOnce();
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before it was killed, exit " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(SettingsStoreFileTest, KilledProcessKeepsEveryFinishedWrite) {
  ASSERT_NO_FATAL_FAILURE(WriteThenGetKilled(dir_.path(), [](SettingsStore& store) {
    store.SetInt("gold", 99);
    {
      // The batch commits when this scope ends, so by the time of the kill the two values in it
      // are as finished as the single writes around it.
      auto batch = store.BeginBatch();
      store.SetString("slotEquInfo", "3,3,1");
      store.SetFloat("soundVolume", 0.5f);
    }
    store.SetInt("gold", 100);
  }));
  // The writes were never checkpointed into the database file: reopening must recover them.
  EXPECT_TRUE(fs::exists(dir_.path() / "settings.db-wal"));

  auto store = Open();
  ASSERT_THAT(store, NotNull());
  EXPECT_EQ(store->GetInt("gold"), 100);
  EXPECT_EQ(store->GetString("slotEquInfo"), "3,3,1");
  EXPECT_EQ(store->GetFloat("soundVolume"), 0.5f);
}

TEST_F(SettingsStoreFileTest, KilledInsideABatchLosesTheWholeBatchEvenItsFinishedInnerBatch) {
  ASSERT_NO_FATAL_FAILURE(WriteThenGetKilled(dir_.path(), [](SettingsStore& store) {
    store.SetInt("gold", 1);
    auto batch = store.BeginBatch();
    store.SetInt("gold", 2);
    {
      // Ending the inner batch does not commit anything: its write shares the fate of the outer
      // batch, which is still open at the kill. Only gold = 1, written before the outer batch
      // began, may survive.
      auto inner = store.BeginBatch();
      store.SetString("slotEquInfo", "1");
    }
    // An exit here is not a SIGKILL, so the parent reports it together with exit code 3.
    if (store.GetString("slotEquInfo") != "1") {
      ::_exit(3);  // a batch must see its own writes
    }
    store.SetFloat("soundVolume", 0.5f);
    DieAtOnce();
  }));

  auto store = Open();
  ASSERT_THAT(store, NotNull());
  EXPECT_EQ(store->GetInt("gold"), 1);
  EXPECT_FALSE(store->HasKey("slotEquInfo"));
  EXPECT_FALSE(store->HasKey("soundVolume"));
}

TEST_F(SettingsStoreFileTest, SecondStoreOnTheSameDirectoryIsRefusedWhileTheFirstIsOpen) {
  auto first = Open();
  ASSERT_THAT(first, NotNull());
  first->SetInt("gold", 1);

  std::string error;
  EXPECT_THAT(SettingsStore::OpenFile(dir_.path(), error), IsNull());
  EXPECT_THAT(error, HasSubstr(File().string() + ": in use"));

  // The refused attempt must not disturb the store that is already open.
  first->SetInt("gold", 2);
  EXPECT_EQ(first->GetInt("gold"), 2);
  EXPECT_THAT(errors_, IsEmpty());
  // Closing the first store frees the folder, so the next open succeeds and finds the last value.
  first.reset();
  auto reopened = Open();
  ASSERT_THAT(reopened, NotNull());
  EXPECT_EQ(reopened->GetInt("gold"), 2);
}

// Runs in a child process: a file-size limit stands in for a full disk without touching the runner.
// Prints what went wrong and exits 1, or exits 0.
[[noreturn]] void WriteOnAFullDisk(const fs::path& dataDir) {
  // problems collects the checks that failed and decides the exit code, while errors holds what
  // the store logged. Checks only note a failure and carry on, so one run shows them all.
  std::vector<std::string> problems;
  std::vector<std::string> errors;
  const auto check = [&problems](bool ok, const char* what) {
    if (!ok) {
      problems.emplace_back(what);
    }
  };
  const auto logged = [&errors](std::string_view text) {
    return std::any_of(errors.begin(), errors.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  Log::SetEnabled(true);
  Log::SetSink([&errors](Log::Level, std::string_view message) { errors.emplace_back(message); });
  std::string error;
  auto store = SettingsStore::OpenFile(dataDir, error);
  if (!store) {
    std::fprintf(stderr, "cannot open: %s\n", error.c_str());
    std::_Exit(1);
  }
  store->SetInt("gold", 1);
  // By default, passing the file-size limit kills the process with SIGXFSZ. With the signal
  // ignored, the write fails with an error that the store has to handle.
  std::signal(SIGXFSZ, SIG_IGN);
  // The soft limit is the journal's present size, so the journal cannot grow by a single byte. The
  // hard limit stays unlimited, which lets the process raise the soft one again further down.
  rlimit full{fs::file_size(dataDir / "settings.db-wal"), RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &full);

  store->SetInt("gold", 2);
  // The old value must still be there; reading 2 would mean the store reported something that it
  // never saved.
  check(store->GetInt("gold") == 1, "a failed write reads back what the database holds");
  check(logged("cannot set \"gold\""), "a failed write is logged with its key");
  {
    auto batch = store->BeginBatch();
    // The batch is small, so the failure expected here comes at the commit, when the scope ends.
    // Neither of its two writes may remain.
    store->SetString("slotEquInfo", "1");
    store->SetInt("gold", 3);
  }
  check(store->GetInt("gold") == 1 && !store->HasKey("slotEquInfo"), "a batch that cannot commit leaves nothing");
  check(logged("cannot commit"), "a failed commit is logged");
  check(store->LastBatchFailure().has_value(), "a batch that cannot commit says why");
  {
    // More than SQLite's page cache holds, so the batch spills to the journal before it ends.
    constexpr std::size_t kOneMiB = 1 << 20;
    // Five values of 1 MiB each make 5 MiB in one batch.
    constexpr int kBigValues = 5;
    auto batch = store->BeginBatch();
    for (int i = 0; i < kBigValues; ++i) {
      store->SetString("big" + std::to_string(i), std::string(kOneMiB, 'x'));
    }
    // Written after the batch has already failed on the large values. If it were committed by
    // itself, gold would read 4 and half a batch would have landed.
    store->SetInt("gold", 4);
  }
  check(store->GetInt("gold") == 1 && !store->HasKey("big0"), "a batch failing half-way leaves nothing");
  check(logged("batch rolled back"), "a batch failing half-way is rolled back at once");

  // Lifts the limit on the same open store, to show that it recovers without being reopened.
  rlimit roomy{RLIM_INFINITY, RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &roomy);
  store->SetInt("gold", 5);
  check(store->GetInt("gold") == 5, "writes succeed again once there is room");
  {
    auto batch = store->BeginBatch();
    store->SetString("slotEquInfo", "2");
  }
  check(store->GetString("slotEquInfo") == "2", "so do batches: a failure ends with its batch");
  // The recorded failure describes the latest batch, so one that succeeds must clear it.
  check(!store->LastBatchFailure().has_value(), "the batch that lands clears the failure");

  for (const std::string& problem : problems) {
    std::fprintf(stderr, "%s\n", problem.c_str());
  }
  // _Exit skips destructors and exit handlers, so neither the store nor the test framework
  // inherited from the parent does any closing work in the child.
  std::_Exit(problems.empty() ? 0 : 1);
}

using SettingsStoreFileDeathTest = SettingsStoreFileTest;

TEST_F(SettingsStoreFileDeathTest, FullDiskFailuresAreLoggedAndNothingIsPretended) {
  // EXPECT_EXIT runs the statement in a child process, so the size limit, the ignored signal and
  // the replaced log sink end with it. GoogleTest runs suites whose names end in "DeathTest"
  // before the others, which is what the alias is for.
  EXPECT_EXIT(WriteOnAFullDisk(dir_.path()), ::testing::ExitedWithCode(0), "");
}

TEST_F(SettingsStoreFileTest, RefusesANewerFormatAndLeavesTheFileAlone) {
  Open().reset();
  ExecOutside(File(), ("PRAGMA user_version = " + std::to_string(SettingsStore::kFormatVersion + 1)).c_str());
  const std::optional<std::string> before = ReadWholeFile(File()).bytes;

  std::string error;
  EXPECT_THAT(SettingsStore::OpenFile(dir_.path(), error), IsNull());
  EXPECT_THAT(error, HasSubstr(File().string()));
  EXPECT_THAT(error, HasSubstr("newer"));
  EXPECT_EQ(ReadWholeFile(File()).bytes, before);
}

// A store of many keys, closed, so that its pages are in the file rather than the journal.
void WriteManyKeys(const fs::path& dataDir) {
  std::string error;
  auto store = SettingsStore::OpenFile(dataDir, error);
  ASSERT_THAT(store, NotNull()) << error;
  constexpr int kKeys = 200;
  // Declared after the store and so destroyed before it: the batch commits first, and then the
  // store closes.
  auto batch = store->BeginBatch();
  for (int i = 0; i < kKeys; ++i) store->SetString("key" + std::to_string(i), "value " + std::to_string(i));
  store->SetString("rovGoldCount", "1.15B");
}

// Fills a string with bytes that look random but are the same on each run: 13, 252, 235 and so on.
// The multiplier is odd, so the pattern goes through all 256 byte values before it repeats.
std::string RepeatedBytes(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) {
    bytes += static_cast<char>((i * 7919u + 13u) % 256u);
  }
  return bytes;
}

// What a file named settings.db may hold when it is no readable store. With `cut`, a real store of
// many keys cut short: to `cut` bytes, or by -`cut` bytes when it is negative.
struct Unreadable {
  const char* name;
  std::string bytes;
  std::int64_t cut = 0;
};

void PrintTo(const Unreadable& file, std::ostream* out) { *out << file.name; }

class SettingsStoreUnreadableTest : public SettingsStoreFileTest, public ::testing::WithParamInterface<Unreadable> {};

// Ours by its name: never a new profile over it, never changed; it is damage for the caller to
// move aside and restore.
TEST_P(SettingsStoreUnreadableTest, IsDamageAndLeftByteForByteIntact) {
  if (const std::int64_t cut = GetParam().cut; cut != 0) {
    ASSERT_NO_FATAL_FAILURE(WriteManyKeys(dir_.path()));
    const auto size = static_cast<std::int64_t>(fs::file_size(File()));
    ASSERT_LT(std::abs(cut), size);
    fs::resize_file(File(), static_cast<std::uintmax_t>(cut > 0 ? cut : size + cut));
  } else {
    WriteBytes(File(), GetParam().bytes);
  }
  const std::optional<std::string> before = ReadWholeFile(File()).bytes;

  for (const bool readOnly : {false, true}) {
    std::string error;
    bool damaged = false;
    EXPECT_THAT(readOnly ? SettingsStore::OpenReadOnly(File(), error, &damaged)
                         : SettingsStore::OpenFile(dir_.path(), error, &damaged),
                IsNull());
    EXPECT_TRUE(damaged) << error;
    EXPECT_THAT(error, HasSubstr(File().string() + " is damaged ("));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    if (!readOnly) {
      EXPECT_THAT(FileNamesIn(dir_.path()), ElementsAre("settings.db"));
    }
  }
  EXPECT_EQ(ReadWholeFile(File()).bytes, before);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, SettingsStoreUnreadableTest,
    ::testing::Values(Unreadable{"Empty", ""}, Unreadable{"ShortText", "not a database"},
                      Unreadable{"BinaryGarbage", RepeatedBytes(8192)},
                      Unreadable{"SqliteMagicThenGarbage", std::string("SQLite format 3\0", 16) + RepeatedBytes(4080)},
                      Unreadable{"TruncatedInTheHeader", "", 60}, Unreadable{"TruncatedToOnePage", "", 1024},
                      Unreadable{"TruncatedInAPage", "", 3000}, Unreadable{"TruncatedByAPage", "", -1024}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreFileTest, ADamagedPageIsRefusedAsDamageAndTheFileLeftAlone) {
  WriteManyKeys(dir_.path());
  DamageEntriesPage(File(), 1);
  // Taken after the damage was done, so it shows that the refused open neither repaired nor
  // changed the file.
  const std::optional<std::string> before = ReadWholeFile(File()).bytes;

  std::string error;
  // Starts as the opposite of the expected answer, so the test passes only if OpenFile sets it.
  // The next test starts from true for the same reason.
  bool damaged = false;
  EXPECT_THAT(SettingsStore::OpenFile(dir_.path(), error, &damaged), IsNull());
  EXPECT_TRUE(damaged);
  EXPECT_THAT(error, HasSubstr(File().string() + " is damaged ("));
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_EQ(ReadWholeFile(File()).bytes, before);
  EXPECT_THAT(SettingsStore::OpenReadOnly(File(), error), IsNull()) << "a damaged backup is no good either";
}

// Damage that leaves every page well formed: SQLite's own checks pass, the seal does not.
TEST_F(SettingsStoreFileTest, AValueChangedBehindTheStoresBackIsDamage) {
  const char* const edits[] = {
      "UPDATE entries SET value = 38 WHERE key = 'level'",
      "UPDATE entries SET key = 'prestigeCanGex' WHERE key = 'prestigeCanGet'",
      "DELETE FROM entries WHERE key = 'board'",
      "UPDATE entries SET type = 'string', value = '11' WHERE key = 'level'",
      "INSERT INTO entries VALUES ('extra', 'int', 1)",
  };
  for (const char* edit : edits) {
    SCOPED_TRACE(edit);
    fs::remove_all(dir_.path());
    {
      auto store = Open();
      ASSERT_THAT(store, NotNull());
      store->SetInt("level", 11);
      store->SetInt("prestigeCanGet", 81);
      store->SetFloat("volume", 0.5f);
      store->SetString("board", "0-3|1-0|");
      store->SetInt("gone", 1);
      store->DeleteKey("gone");
      store->SetInt("level", 12);
      store->SetInt("level", 11);
    }
    ASSERT_THAT(Open(), NotNull()) << "sound before the edit";
    ExecOutside(File(), edit);
    std::string error;
    bool damaged = false;
    EXPECT_THAT(SettingsStore::OpenFile(dir_.path(), error, &damaged), IsNull());
    EXPECT_TRUE(damaged);
    EXPECT_THAT(error, HasSubstr(File().string() + " is damaged (its values do not match their checksum)"));
    EXPECT_THAT(SettingsStore::OpenReadOnly(File(), error), IsNull());
  }
}

// A store as the previous build wrote it: no seal.
TEST_F(SettingsStoreFileTest, AStoreOfThePreviousFormatOpensAndIsSealedFromThen) {
  ExecOutside(File(),
              "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL;"
              "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int', "
              "'float', 'string')), value NOT NULL) WITHOUT ROWID;"
              "INSERT INTO entries VALUES ('maxid', 'int', 18), ('rovGoldCount', 'string', '6.04K'),"
              " ('musicVolume', 'float', 0.25);"
              "PRAGMA application_id = 1380931150; PRAGMA user_version = 1");
  std::string error;
  auto backup = SettingsStore::OpenReadOnly(File(), error);
  ASSERT_THAT(backup, NotNull()) << error;
  EXPECT_EQ(backup->FormatVersion(), 1);
  EXPECT_EQ(backup->CheckIntegrity(false), std::nullopt);
  const std::vector<SettingsStore::Entry> before = backup->Dump();
  ASSERT_EQ(before.size(), 3u);
  backup.reset();
  {
    auto store = Open();
    ASSERT_THAT(store, NotNull());
    EXPECT_EQ(store->FormatVersion(), SettingsStore::kFormatVersion);
    EXPECT_EQ(store->Dump(), before);
  }
  ExecOutside(File(), "UPDATE entries SET value = 13 WHERE key = 'maxid'");
  bool damaged = false;
  EXPECT_THAT(SettingsStore::OpenFile(dir_.path(), error, &damaged), IsNull());
  EXPECT_TRUE(damaged) << "sealed at the first open";
}

TEST_F(SettingsStoreFileTest, AnotherApplicationsDatabaseIsRefusedNotTakenForDamageAndLeftIntact) {
  ExecOutside(File(), "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
  const std::optional<std::string> before = ReadWholeFile(File()).bytes;
  std::string error;
  bool damaged = true;
  EXPECT_THAT(SettingsStore::OpenFile(dir_.path(), error, &damaged), IsNull());
  EXPECT_THAT(error, HasSubstr(File().string() + " is not a Rovane settings database"));
  EXPECT_FALSE(damaged) << "a readable file of someone else is never moved aside";
  EXPECT_EQ(ReadWholeFile(File()).bytes, before);
  EXPECT_THAT(FileNamesIn(dir_.path()), ElementsAre("settings.db"));
}

TEST_F(SettingsStoreFileTest, ABackupIsAStandAloneCopyOfEveryEntry) {
  WriteManyKeys(dir_.path());
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  // Written through the store that is still open, so the entry may be only in the journal. A plain
  // copy of the database file could miss it.
  store->SetInt("after", 1);
  const fs::path copy = dir_.path() / "copy.db";
  std::string error;
  ASSERT_TRUE(store->BackUpTo(copy, error)) << error;
  // The copy must be usable alone, with no journal that has to travel with it and no ".part" file
  // left over.
  EXPECT_FALSE(fs::exists(dir_.path() / "copy.db-wal"));
  EXPECT_FALSE(fs::exists(dir_.path() / "copy.db.part"));

  const auto backup = SettingsStore::OpenReadOnly(copy, error);
  ASSERT_THAT(backup, NotNull()) << error;
  EXPECT_EQ(backup->Dump(), store->Dump());
  // No value means that no problem was found.
  EXPECT_EQ(backup->CheckIntegrity(false), std::nullopt);
}

TEST_F(SettingsStoreFileTest, ACheckpointEmptiesTheJournal) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  store->SetString("slotEquInfo", std::string(4096, 'x'));
  // Makes sure that the journal holds something first; otherwise the size of 0 below would prove
  // nothing.
  ASSERT_GT(fs::file_size(dir_.path() / "settings.db-wal"), 0u);
  std::string error;
  ASSERT_TRUE(store->Checkpoint(error)) << error;
  EXPECT_EQ(fs::file_size(dir_.path() / "settings.db-wal"), 0u);
  // The value has to outlive the emptied journal, so it must have been moved into the database
  // file.
  EXPECT_EQ(store->GetString("slotEquInfo"), std::string(4096, 'x'));
}

TEST_F(SettingsStoreFileTest, SettingTheValueAlreadyThereAddsNothingToTheJournal) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  const fs::path journal = dir_.path() / "settings.db-wal";
  store->SetString("slotEquInfo", std::string(4096, 'x'));
  store->SetInt("merges", 3);
  // The journal size and the change count are taken as a baseline. Repeating both values, even
  // inside a batch, must move neither, while one real change from 3 to 4 must grow the file and
  // add exactly 1 to the count.
  const auto written = fs::file_size(journal);
  const std::uint64_t changes = store->ChangeCount();
  {
    auto batch = store->BeginBatch();
    store->SetString("slotEquInfo", std::string(4096, 'x'));
    store->SetInt("merges", 3);
  }
  EXPECT_EQ(fs::file_size(journal), written);
  EXPECT_EQ(store->ChangeCount(), changes) << "nothing for the browser to copy";
  store->SetInt("merges", 4);
  EXPECT_GT(fs::file_size(journal), written);
  EXPECT_EQ(store->ChangeCount(), changes + 1);
  EXPECT_EQ(store->GetInt("merges"), 4);
}

TEST_F(SettingsStoreFileTest, UnusableDataDirectoryGivesAClearError) {
  WriteBytes(dir_.path() / "plain-file", "x");
  // A folder stands where the database file should be, so the data folder itself is fine but the
  // file cannot be opened.
  fs::create_directories(dir_.path() / "db-is-a-dir" / SettingsStore::kFileName);
  // The first path is a file used as a folder, and the second would need a folder to be created
  // inside that file.
  std::vector<fs::path> cases = {dir_.path() / "plain-file", dir_.path() / "plain-file" / "rovane",
                                 dir_.path() / "db-is-a-dir"};
  // Permissions bind everyone but root.
  if (::geteuid() != 0) {
    fs::create_directories(dir_.path() / "read-only");
    // Listing and entering are allowed but not writing, so the store cannot create its file. The
    // folder stays empty, so clean-up can still remove it.
    fs::permissions(dir_.path() / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back(dir_.path() / "read-only");
  }
  for (const fs::path& dataDir : cases) {
    std::string error;
    EXPECT_THAT(SettingsStore::OpenFile(dataDir, error), IsNull()) << dataDir;
    // Each message must name the folder, give a reason in brackets and stay on one line.
    EXPECT_THAT(error, HasSubstr(dataDir.string())) << error;
    EXPECT_THAT(error, HasSubstr("(")) << "names a reason: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // The file that stood in the way must not be replaced by a folder or written to.
  EXPECT_THAT(ReadWholeFile(dir_.path() / "plain-file").bytes, Optional(std::string("x")));
}

}  // namespace
}  // namespace rovane
