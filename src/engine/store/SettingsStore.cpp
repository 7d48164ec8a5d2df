#include "engine/store/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/files/DurableFile.h"
#include "engine/log/Log.h"
#include "engine/store/StoreJournal.h"
#include "engine/store/StoreSeal.h"
#include "engine/text/FloatChars.h"

namespace rovane {
namespace {

// "ROVN" in the database header's application id: tells our files from any other SQLite database.
constexpr int kApplicationId = 0x524F564E;

// SQLite's own name for a database that lives in memory; it also stands in for the file name in
// error messages.
constexpr const char* kInMemoryName = ":memory:";

constexpr const char* kLockExclusively = "PRAGMA locking_mode = EXCLUSIVE";
// A store holds a few hundred short values: 1 KiB pages keep a one-key write's WAL frame small.
constexpr const char* kSmallPages = "PRAGMA page_size = 1024";

// The value column has no declared type on purpose: any declared type would give it an affinity
// that turns strings such as "007" or "1.50" into numbers.
constexpr const char* kCreateFormatV1 =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value NOT NULL"
    ") WITHOUT ROWID";
// The checksum of the entries (StoreSeal), one row, written in every transaction that writes them.
constexpr const char* kCreateSeal =
    "CREATE TABLE IF NOT EXISTS seal (id INTEGER PRIMARY KEY CHECK (id = 1), sum INTEGER NOT NULL)";
constexpr const char* kSetSeal = "INSERT OR REPLACE INTO seal (id, sum) VALUES (1, ?1)";
constexpr const char* kSelectSeal = "SELECT sum FROM seal WHERE id = 1";
constexpr int kFormatV1 = 1;
constexpr int kFormatV2 = 2;

constexpr const char* kSelectValue = "SELECT value FROM entries WHERE key = ?1 AND type = ?2";
constexpr const char* kSelectKey = "SELECT 1 FROM entries WHERE key = ?1";
constexpr const char* kSelectEntry = "SELECT type, value FROM entries WHERE key = ?1";
// REPLACE rather than an upsert (ON CONFLICT DO UPDATE): the upsert opens a statement journal and
// measured several times slower per write.
constexpr const char* kSetValue = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDeleteKey = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";
// The fixed order makes two dumps of the same entries equal.
constexpr const char* kDumpAll = "SELECT key, type, value FROM entries ORDER BY key";

// Enough for the shortest round-trip text of any float ("-1.17549435e-38").
constexpr std::size_t kFloatTextCapacity = 32;

// Resets a cached statement and drops its bindings when a call is done with it.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  ~StatementUse() {
    // A SELECT that has returned a row stays active, and holds its read transaction, until it is
    // reset. The result code is ignored because it only repeats the error the step has already
    // given.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

int BindValue(sqlite3_stmt* statement, int index, std::string_view text) {
  // A default-constructed string_view has no data pointer, which SQLite would bind as NULL.
  const char* data = text.data() != nullptr ? text.data() : "";
  // SQLITE_STATIC means SQLite keeps the pointer and makes no copy: the text must outlive the
  // step, and StatementUse drops the binding afterwards. The explicit size allows text without a
  // terminator.
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}

int BindValue(sqlite3_stmt* statement, int index, double value) { return sqlite3_bind_double(statement, index, value); }

// Binds ?1, ?2, ... in order and returns the first failure.
template <typename... Values>
int BindAll(sqlite3_stmt* statement, const Values&... values) {
  // Parameters count from 1, hence the increment before each bind. Once a bind fails, the fold
  // stops calling BindValue and the remaining parameters stay unbound.
  int index = 0;
  int result = SQLITE_OK;
  ((result = result == SQLITE_OK ? BindValue(statement, ++index, values) : result), ...);
  return result;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // Asked for after sqlite3_column_text, which may first convert the value: an int 7 becomes "7",
  // and the size must be that of the text. Using the size also keeps characters after an embedded
  // zero.
  const int size = sqlite3_column_bytes(statement, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

std::string FloatText(float value) {
  std::array<char, kFloatTextCapacity> buffer{};
  const auto [end, error] = FloatChars::To(buffer.data(), buffer.data() + buffer.size(), value);
  assert(error == std::errc());
  return std::string(buffer.data(), end);
}

std::optional<SettingsStore::ValueType> ValueTypeNamed(std::string_view name) {
  for (const auto type :
       {SettingsStore::ValueType::Int, SettingsStore::ValueType::Float, SettingsStore::ValueType::String}) {
    if (SettingsStore::TypeName(type) == name) {
      return type;
    }
  }
  return std::nullopt;
}

// Steps a bound query to its first row: false for no row, and for a failure, which is logged.
bool FetchRow(sqlite3* db, sqlite3_stmt* statement, int bindResult, std::string_view key) {
  // A failed bind takes the place of the step's result, so a half-bound query never runs. Callers
  // see a failure and a missing row alike as false; only the log tells them apart.
  const int result = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
  if (result == SQLITE_ROW) {
    return true;
  }
  if (result != SQLITE_DONE) {
    // After a bind failure the message comes from the code itself, since BindAll passes on only
    // that code.
    const char* reason = bindResult == SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(bindResult);
    Log::Error("SettingsStore: cannot read \"" + std::string(key) + "\": " + reason);
  }
  return false;
}

bool Exec(sqlite3* db, const std::string& sql, std::string& reason) {
  char* message = nullptr;
  // Several statements separated by semicolons run in order up to the first that fails. An earlier
  // BEGIN then stays in force, which the caller has to undo.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
    return true;
  }
  // The message is copied before it is freed, as SQLite allocated it. Freeing a null pointer does
  // nothing.
  reason = message != nullptr ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// Runs a query of one integer (a pragma, a count); returns SQLite's result code.
int QueryInt(sqlite3* db, const char* sql, int& value) {
  sqlite3_stmt* raw = nullptr;
  int result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (result != SQLITE_OK) {
    return result;
  }
  result = sqlite3_step(raw);
  if (result == SQLITE_ROW) {
    value = sqlite3_column_int(raw, 0);
    // A row counts as success. A query without a row returns SQLITE_DONE, which is not SQLITE_OK,
    // so callers treat it as a failure; the value is then left as it was.
    result = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return result;
}

bool SetUpJournal(sqlite3* db, std::string& reason) { return Exec(db, StoreJournal::Pragmas(), reason); }

// The first few problems SQLite's check reports, on one line; nullopt when it says "ok".
std::optional<std::string> IntegrityProblems(sqlite3* db, bool quick) {
  constexpr int kShownProblems = 3;
  sqlite3_stmt* raw = nullptr;
  const char* sql = quick ? "PRAGMA quick_check" : "PRAGMA integrity_check";
  // A check that cannot even start is returned as a problem, so it is not mistaken for a sound
  // database.
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return std::string(sqlite3_errmsg(db));
  std::string problems;
  int shown = 0;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    std::string line = text != nullptr ? text : "";
    if (line == "ok") continue;
    std::replace(line.begin(), line.end(), '\n', ' ');
    // Counts each problem but spells out only the first three: with five, the text holds three and
    // ends in "; and 2 more".
    if (shown++ < kShownProblems) problems += (problems.empty() ? "" : "; ") + line;
  }
  // An error part way through is added to the list, since the rows read up to then say nothing
  // about the rest.
  if (result != SQLITE_DONE) problems += (problems.empty() ? "" : "; ") + std::string(sqlite3_errmsg(db));
  sqlite3_finalize(raw);
  if (problems.empty()) return std::nullopt;
  if (shown > kShownProblems) problems += "; and " + std::to_string(shown - kShownProblems) + " more";
  return problems;
}

std::string NotOurs(const std::string& name, std::string_view reason) {
  return name + " is not a Rovane settings database (" + std::string(reason) + ")";
}

// The digest of the entry of `key` whose type name and value are a row's `typeColumn` and the next.
std::optional<std::uint64_t> RowDigest(sqlite3_stmt* statement, std::string_view key, int typeColumn) {
  const std::optional<SettingsStore::ValueType> type = ValueTypeNamed(ColumnText(statement, typeColumn));
  if (!type) return std::nullopt;
  switch (*type) {
    case SettingsStore::ValueType::Int:
      return StoreSeal::OfInt(key, sqlite3_column_int64(statement, typeColumn + 1));
    case SettingsStore::ValueType::Float:
      return StoreSeal::OfFloat(key, sqlite3_column_double(statement, typeColumn + 1));
    case SettingsStore::ValueType::String:
      return StoreSeal::OfString(key, ColumnText(statement, typeColumn + 1));
  }
  return std::nullopt;
}

// The sum of every entry's digest, as the seal should hold it; nullopt and `reason` when the
// entries cannot all be read.
std::optional<std::uint64_t> SumOfEntries(sqlite3* db, std::string& reason) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM entries", -1, &raw, nullptr) != SQLITE_OK) {
    reason = sqlite3_errmsg(db);
    return std::nullopt;
  }
  std::uint64_t sum = 0;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
    sum += RowDigest(raw, ColumnText(raw, 0), 1).value_or(0);
  }
  if (result != SQLITE_DONE) reason = sqlite3_errmsg(db);
  sqlite3_finalize(raw);
  if (result != SQLITE_DONE) return std::nullopt;
  return sum;
}

// What is wrong with the seal of a database of format 2 or later, or nullopt when it matches.
std::optional<std::string> SealProblem(sqlite3* db, std::uint64_t& sum) {
  std::string reason;
  const std::optional<std::uint64_t> entries = SumOfEntries(db, reason);
  if (!entries) return "its values cannot be read (" + reason + ")";
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, kSelectSeal, -1, &raw, nullptr) != SQLITE_OK) {
    return "its checksum cannot be read (" + std::string(sqlite3_errmsg(db)) + ")";
  }
  const int result = sqlite3_step(raw);
  const std::uint64_t stored = static_cast<std::uint64_t>(sqlite3_column_int64(raw, 0));
  sqlite3_finalize(raw);
  if (result != SQLITE_ROW) return std::string("its checksum is missing");
  if (stored != *entries) return std::string("its values do not match their checksum");
  sum = stored;
  return std::nullopt;
}

std::string SealStatement(std::uint64_t sum) {
  return std::string("INSERT OR REPLACE INTO seal (id, sum) VALUES (1, ") +
         std::to_string(static_cast<std::int64_t>(sum)) + ")";
}

// Brings a database of an older format up to kFormatVersion in one transaction; version 0 is a
// new, empty database. Each later format adds its step after the last.
bool UpgradeFormat(sqlite3* db, int fromVersion, const std::string& name, std::string& error) {
  if (fromVersion >= SettingsStore::kFormatVersion) {
    return true;
  }
  static_assert(SettingsStore::kFormatVersion == kFormatV2, "a new format needs its upgrade step here");
  std::string reason;
  std::string steps = "BEGIN IMMEDIATE; ";
  if (fromVersion < kFormatV1) {
    steps += std::string(kCreateFormatV1) + "; PRAGMA application_id = " + std::to_string(kApplicationId) + "; ";
  }
  // Format 2 seals the entries already there.
  bool upgraded = Exec(db, steps + kCreateSeal, reason);
  const std::optional<std::uint64_t> sum = upgraded ? SumOfEntries(db, reason) : std::nullopt;
  upgraded = sum && Exec(db, SealStatement(*sum) + "; PRAGMA user_version = " + std::to_string(kFormatV2) + "; COMMIT",
                         reason);
  if (upgraded) {
    return true;
  }
  std::string ignored;
  Exec(db, "ROLLBACK", ignored);
  error = name + ": cannot bring the settings database to format " + std::to_string(kFormatV2) + " (" + reason + ")";
  return false;
}

}  // namespace

void SettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// The v2 form accepts a connection that still has statements: it is released when the last of them
// is finalized, so the order in which the members are destroyed does not matter.
void SettingsStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

// Does not touch the depth: BeginBatch has already counted this batch before constructing it.
SettingsStore::Batch::Batch(SettingsStore* store) : store_(store) {}

// The moved-from batch loses its store, so one BeginBatch is matched by one EndBatch.
SettingsStore::Batch::Batch(Batch&& other) noexcept : store_(std::exchange(other.store_, nullptr)) {}

SettingsStore::Batch::~Batch() {
  if (store_ != nullptr) {
    store_->EndBatch();
  }
}

SettingsStore::SettingsStore(Database db, int formatVersion) : db_(std::move(db)), formatVersion_(formatVersion) {}

// A Batch keeps a plain pointer to the store and calls EndBatch from its destructor, so each one
// must be gone before the store is.
SettingsStore::~SettingsStore() { assert(batchDepth_ == 0 && "a Batch outlived its SettingsStore"); }

namespace {

// A path as a URI's path: the characters a URI gives a meaning to are escaped.
std::string UriPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr const char* kHex = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      escaped += {'%', kHex[byte >> 4U], kHex[byte & 0xFU]};
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// A new store is made whole under a second name and then renamed into place, so that a
// `settings.db` that exists is always one the game wrote: one that cannot be read is damage.
bool CreateStoreFile(const std::filesystem::path& file, std::string& error) {
  std::filesystem::path building = file;
  building += ".new";
  std::filesystem::path journal = building;
  journal += "-journal";
  std::error_code code;
  std::filesystem::remove(building, code);
  std::filesystem::remove(journal, code);
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int opened = sqlite3_open_v2(building.string().c_str(), &raw, flags, nullptr);
  std::string reason;
  if (opened != SQLITE_OK) {
    reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
  } else if (!Exec(raw, kSmallPages, reason) || !UpgradeFormat(raw, 0, building.string(), reason)) {
    // The reason is set.
  }
  if (sqlite3_close(raw) != SQLITE_OK && reason.empty()) reason = "cannot close it";
  if (reason.empty() && DurableFile::SyncAndRename(building, file, reason)) return true;
  std::filesystem::remove(building, code);
  std::filesystem::remove(journal, code);
  error = file.string() + ": cannot create (" + reason + ")";
  return false;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& dataDir, std::string& error,
                                                       bool* damaged) {
  if (damaged != nullptr) *damaged = false;
  std::error_code code;
  std::filesystem::create_directories(dataDir, code);
  if (code || !std::filesystem::is_directory(dataDir, code)) {
    const std::string reason = code ? code.message() : "not a directory";
    error = dataDir.string() + ": cannot use as data directory (" + reason + ")";
    return nullptr;
  }
  const std::filesystem::path file = dataDir / kFileName;
  const std::string name = file.string();
  const bool exists = std::filesystem::exists(file, code);
  if (exists && !std::filesystem::is_regular_file(file, code)) {
    error = name + ": cannot open (not a regular file)";
    return nullptr;
  }
  if (!exists && !CreateStoreFile(file, error)) return nullptr;
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  const int result = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Database db(raw);
  if (result != SQLITE_OK) {
    error = name + ": cannot open (" + (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(result)) + ")";
    return nullptr;
  }
  // SQLite quietly falls back to read-only for a write-protected file; the game would then lose
  // every save without a word.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    error = name + ": cannot open for writing (the file is read-only)";
    return nullptr;
  }
  return Open(std::move(db), name, Access::File, error, damaged);
}

std::unique_ptr<SettingsStore> SettingsStore::OpenReadOnly(const std::filesystem::path& file, std::string& error,
                                                           bool* damaged) {
  if (damaged != nullptr) *damaged = false;
  const std::string name = file.string();
  std::error_code code;
  if (!std::filesystem::is_regular_file(file, code)) {
    error = name + ": cannot open (not a regular file)";
    return nullptr;
  }
  // SQLite reads a WAL file only beside a journal index it can create. In a folder it may not
  // write, a file with no journal waiting (a closed store, a backup) is read as it stands.
  std::filesystem::path journal = file;
  journal += "-wal";
  const bool folderWritable = ::access(file.parent_path().empty() ? "." : file.parent_path().c_str(), W_OK) == 0;
  const bool journalWaiting = std::filesystem::file_size(journal, code) > 0 && !code;
  if (!folderWritable && journalWaiting) {
    error = name + ": cannot read (its journal holds writes, and its folder cannot be written)";
    return nullptr;
  }
  const std::string target = folderWritable ? name : "file:" + UriPath(name) + "?immutable=1";
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (folderWritable ? 0 : SQLITE_OPEN_URI);
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
  Database db(raw);
  if (result != SQLITE_OK) {
    error = name + ": cannot open (" + (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(result)) + ")";
    return nullptr;
  }
  return Open(std::move(db), name, Access::ReadOnlyFile, error, damaged);
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(kInMemoryName, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database db(raw);
  // There is no caller's string to fill here, so failures go to the log and the result is nullptr.
  std::string error;
  if (result != SQLITE_OK) {
    Log::Error(std::string("SettingsStore: cannot open an in-memory database: ") + sqlite3_errstr(result));
    return nullptr;
  }
  auto store = Open(std::move(db), kInMemoryName, Access::InMemory, error, nullptr);
  if (!store) {
    Log::Error("SettingsStore: " + error);
  }
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(Database db, const std::string& name, Access access,
                                                   std::string& error, bool* damaged) {
  sqlite3* raw = db.get();
  const bool onDisk = access != Access::InMemory;
  const auto isDamaged = [&](std::string_view reason) {
    error = name + " is damaged (" + std::string(reason) + ")";
    if (damaged != nullptr) *damaged = true;
    return nullptr;
  };
  std::string reason;
  // Set before the first read so that WAL runs without shared memory and without a file lock per
  // write: a write costs half as much, and a second game on the same data directory is refused.
  if (access == Access::File && !Exec(raw, kLockExclusively, reason)) {
    error = name + ": cannot open (" + reason + ")";
    return nullptr;
  }
  std::error_code code;
  if (onDisk && std::filesystem::file_size(name, code) == 0 && !code) return isDamaged("the file is empty");
  int applicationId = 0;
  int version = 0;
  int schemaObjects = 0;
  // Only reads until the file is known to be ours: a foreign or broken file is left as it was.
  for (const auto& [sql, value] :
       {std::pair{"PRAGMA application_id", &applicationId}, std::pair{"PRAGMA user_version", &version},
        std::pair{"SELECT count(*) FROM sqlite_master", &schemaObjects}}) {
    const int result = QueryInt(raw, sql, *value);
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
      error = name + ": in use by another store, e.g. a running game (" + sqlite3_errmsg(raw) + ")";
      return nullptr;
    }
    // The file is ours by its name: one that cannot be read at all (cut short, overwritten) is damage.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
      return isDamaged(sqlite3_errmsg(raw));
    }
    if (result != SQLITE_OK) {
      error = name + ": cannot read (" + sqlite3_errmsg(raw) + ")";
      return nullptr;
    }
  }
  const bool isEmpty = applicationId == 0 && schemaObjects == 0;
  if (applicationId != kApplicationId && !isEmpty) {
    error = NotOurs(name, "it belongs to another application");
    return nullptr;
  }
  // New stores are made whole before they get their name (CreateStoreFile).
  if (onDisk && isEmpty) return isDamaged("it holds no settings");
  if (version > kFormatVersion) {
    error = name + " has settings format " + std::to_string(version) + ", newer than this build reads (" +
            std::to_string(kFormatVersion) + ")";
    return nullptr;
  }
  // A damaged page read as if it were sound would start a new profile over the player's.
  if (onDisk) {
    if (const std::optional<std::string> problems = IntegrityProblems(raw, false)) return isDamaged(*problems);
  }
  if (access == Access::File && !SetUpJournal(raw, reason)) {
    error = name + ": cannot set up the journal (" + reason + ")";
    return nullptr;
  }
  if (access != Access::ReadOnlyFile && !UpgradeFormat(raw, version, name, error)) {
    return nullptr;
  }
  if (access != Access::ReadOnlyFile) version = kFormatVersion;
  // A copy of the previous format has no seal; it gets one when it is next opened for writing.
  std::uint64_t sum = 0;
  if (version >= kFormatV2) {
    if (const std::optional<std::string> problem = SealProblem(raw, sum)) return isDamaged(*problem);
  }
  std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(db), version));
  store->sum_ = sum;
  if (!store->Prepare(reason)) {
    error = NotOurs(name, reason);
    return nullptr;
  }
  return store;
}

bool SettingsStore::Prepare(std::string& error) {
  const std::pair<Statement*, const char*> statements[] = {
      {&select_, kSelectValue},     {&entry_, kSelectEntry}, {&seal_, kSetSeal},        {&has_, kSelectKey},
      {&set_, kSetValue},           {&delete_, kDeleteKey},  {&deleteAll_, kDeleteAll}, {&dump_, kDumpAll},
      {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"},    {&rollback_, "ROLLBACK"},
  };
  for (const auto& [statement, sql] : statements) {
    // A read-only copy of the previous format has no seal to write (nor can it be written).
    if (statement == &seal_ && formatVersion_ < kFormatV2) continue;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db_.get());
      return false;
    }
    statement->reset(raw);
  }
  return true;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  StatementUse use(select_.get());
  if (!FetchRow(db_.get(), use.get(), BindAll(use.get(), key, TypeName(ValueType::Int)), key)) {
    return defaultValue;
  }
  // Read at 64 bits so that the range test sees the real number: 2147483648 fetched directly as an
  // int would already have wrapped to a negative one.
  const std::int64_t value = sqlite3_column_int64(use.get(), 0);
  // Only a hand-edited file can hold more than an int; reading it truncated would be a lie.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  StatementUse use(select_.get());
  if (!FetchRow(db_.get(), use.get(), BindAll(use.get(), key, TypeName(ValueType::Float)), key)) {
    return defaultValue;
  }
  // Each float is exactly representable as a double, so a value stored by SetFloat comes back
  // unchanged.
  return static_cast<float>(sqlite3_column_double(use.get(), 0));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  StatementUse use(select_.get());
  if (!FetchRow(db_.get(), use.get(), BindAll(use.get(), key, TypeName(ValueType::String)), key)) {
    return std::string(defaultValue);
  }
  // The result is a copy, made before the statement is reset, which would invalidate the column's
  // memory.
  return ColumnText(use.get(), 0);
}

namespace {

bool SameValue(sqlite3_stmt* row, std::int64_t value) {
  return sqlite3_column_type(row, 1) == SQLITE_INTEGER && sqlite3_column_int64(row, 1) == value;
}
bool SameValue(sqlite3_stmt* row, std::string_view value) {
  return sqlite3_column_type(row, 1) == SQLITE_TEXT && ColumnText(row, 1) == value;
}
// Floats are always written again: SQL holds -0 equal to 0.
bool SameValue(sqlite3_stmt* /*row*/, double /*value*/) { return false; }

std::uint64_t DigestOf(std::string_view key, std::int64_t value) { return StoreSeal::OfInt(key, value); }
std::uint64_t DigestOf(std::string_view key, double value) { return StoreSeal::OfFloat(key, value); }
std::uint64_t DigestOf(std::string_view key, std::string_view value) { return StoreSeal::OfString(key, value); }

}  // namespace

template <typename Value>
SettingsStore::Current SettingsStore::CurrentEntry(std::string_view key, ValueType type, const Value& value) const {
  StatementUse use(entry_.get());
  if (!FetchRow(db_.get(), use.get(), BindAll(use.get(), key), key)) return {};
  const bool sameType = ColumnText(use.get(), 0) == TypeName(type);
  return {RowDigest(use.get(), key, 0).value_or(0), sameType && SameValue(use.get(), value)};
}

template <typename Value>
void SettingsStore::Set(std::string_view key, ValueType type, const Value& value) {
  // Writing the same value again would still dirty its pages, which the commit then writes out: a
  // save rewrites every key, and most have not changed since the last.
  const Current current = CurrentEntry(key, type, value);
  if (!batchFailed_ && current.same) {
    ++writeCount_;
    return;
  }
  StatementUse use(set_.get());
  Write(use.get(), BindAll(use.get(), key, TypeName(type), value), "set", key,
        sum_ - current.digest + DigestOf(key, value));
}

// Widened to the 64-bit type that BindValue and the comparison in Holds work with.
void SettingsStore::SetInt(std::string_view key, int value) { Set(key, ValueType::Int, std::int64_t{value}); }

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    // SQLite turns a bound NaN into NULL, which the NOT NULL column refuses, and that failure
    // would roll back an open batch. Stopped here, only this value is dropped, though the call
    // still counts as a write.
    ++writeCount_;
    Log::Error("SettingsStore: cannot set \"" + std::string(key) + "\": NaN is not a storable float");
    return;
  }
  Set(key, ValueType::Float, double{value});
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, ValueType::String, value); }

bool SettingsStore::HasKey(std::string_view key) const {
  StatementUse use(has_.get());
  // Looks at the key alone, so it can be true while a getter of another type returns its default.
  return FetchRow(db_.get(), use.get(), BindAll(use.get(), key), key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  const std::uint64_t digest = CurrentEntry(key, ValueType::String, std::string_view()).digest;
  StatementUse use(delete_.get());
  Write(use.get(), BindAll(use.get(), key), "delete", key, sum_ - digest);
}

void SettingsStore::DeleteAll() {
  StatementUse use(deleteAll_.get());
  Write(use.get(), SQLITE_OK, "delete all keys", std::nullopt, 0);
}

bool SettingsStore::Step(sqlite3_stmt* statement, int bindResult, std::string& reason) {
  const int result = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
  if (result == SQLITE_DONE) return true;
  reason = bindResult == SQLITE_OK ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(bindResult);
  return false;
}

void SettingsStore::Write(sqlite3_stmt* statement, int bindResult, std::string_view action,
                          std::optional<std::string_view> key, std::uint64_t sealed) {
  ++writeCount_;
  const auto logFailure = [&](std::string_view reason) {
    std::string line = "SettingsStore: cannot " + std::string(action);
    if (key) {
      line += " \"" + std::string(*key) + "\"";
    }
    Log::Error(line + ": " + std::string(reason));
  };
  if (batchFailed_) {
    logFailure("skipped, an earlier write of this batch failed");
    return;
  }
  if (writeFault_) {
    logFailure(*writeFault_);
    if (batchDepth_ > 0) {
      AbandonBatch(*writeFault_);
    }
    return;
  }
  // A write outside a batch is a transaction of its own, with its seal.
  const bool alone = batchDepth_ == 0;
  std::string reason;
  bool written = !alone || Step(StatementUse(begin_.get()).get(), SQLITE_OK, reason);
  written = written && Step(statement, bindResult, reason);
  if (written && seal_) {
    StatementUse seal(seal_.get());
    written = Step(seal.get(), BindAll(seal.get(), static_cast<std::int64_t>(sealed)), reason);
  }
  if (written && alone) written = Step(StatementUse(commit_.get()).get(), SQLITE_OK, reason);
  if (written) {
    ++changeCount_;
    sum_ = sealed;
    return;
  }
  logFailure(reason);
  if (!alone) {
    AbandonBatch(reason);
  } else if (sqlite3_get_autocommit(db_.get()) == 0) {
    sqlite3_step(StatementUse(rollback_.get()).get());
  }
}

SettingsStore::Batch SettingsStore::BeginBatch() {
  if (batchDepth_++ > 0) {
    return Batch(this);
  }
  batchFailed_ = false;
  lastBatchFailure_.reset();
  sumBeforeBatch_ = sum_;
  StatementUse use(begin_.get());
  if (sqlite3_step(use.get()) != SQLITE_DONE) {
    lastBatchFailure_ = sqlite3_errmsg(db_.get());
    Log::Error("SettingsStore: cannot start a batch: " + *lastBatchFailure_);
    batchFailed_ = true;
  }
  return Batch(this);
}

void SettingsStore::EndBatch() {
  assert(batchDepth_ > 0);
  if (--batchDepth_ > 0) {
    return;
  }
  if (std::exchange(batchFailed_, false)) {
    return;
  }
  StatementUse use(commit_.get());
  if (sqlite3_step(use.get()) == SQLITE_DONE) {
    return;
  }
  lastBatchFailure_ = sqlite3_errmsg(db_.get());
  sum_ = sumBeforeBatch_;
  Log::Error("SettingsStore: cannot commit a batch, none of it was kept: " + *lastBatchFailure_);
  if (sqlite3_get_autocommit(db_.get()) == 0) {
    StatementUse rollback(rollback_.get());
    sqlite3_step(rollback.get());
  }
}

void SettingsStore::AbandonBatch(std::string reason) {
  batchFailed_ = true;
  lastBatchFailure_ = std::move(reason);
  sum_ = sumBeforeBatch_;
  Log::Error("SettingsStore: batch rolled back, none of its writes were kept");
  // SQLite may already have rolled back on its own (a full disk does that).
  if (sqlite3_get_autocommit(db_.get()) != 0) {
    return;
  }
  StatementUse use(rollback_.get());
  if (sqlite3_step(use.get()) != SQLITE_DONE) {
    Log::Error(std::string("SettingsStore: cannot roll a batch back: ") + sqlite3_errmsg(db_.get()));
  }
}

std::vector<SettingsStore::Entry> SettingsStore::Dump(std::string* failure) const {
  std::vector<Entry> entries;
  StatementUse use(dump_.get());
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(use.get())) == SQLITE_ROW) {
    const std::optional<ValueType> type = ValueTypeNamed(ColumnText(use.get(), 1));
    if (!type) {
      continue;  // the table's CHECK keeps other names out
    }
    // Narrowed to float before it is formatted: 0.1f is stored as a double near 0.10000000149, and
    // only as a float does its shortest text become "0.1".
    std::string value = *type == ValueType::Float ? FloatText(static_cast<float>(sqlite3_column_double(use.get(), 2)))
                                                  : ColumnText(use.get(), 2);
    entries.push_back(Entry{ColumnText(use.get(), 0), *type, std::move(value)});
  }
  if (result != SQLITE_DONE) {
    Log::Error(std::string("SettingsStore: cannot read every entry: ") + sqlite3_errmsg(db_.get()));
    // The entries read before the error are still returned, so a caller who needs the complete
    // list has to look at this string. It is not touched on success.
    if (failure != nullptr) *failure = sqlite3_errmsg(db_.get());
  }
  return entries;
}

std::optional<std::string> SettingsStore::CheckIntegrity(bool quick) const {
  std::optional<std::string> problems = IntegrityProblems(db_.get(), quick);
  if (problems || quick || formatVersion_ < kFormatV2) return problems;
  std::uint64_t sum = 0;
  return SealProblem(db_.get(), sum);
}

// Refers to the store's own member, so the value a caller sees changes with the next batch.
const std::optional<std::string>& SettingsStore::LastBatchFailure() const { return lastBatchFailure_; }

bool SettingsStore::Checkpoint(std::string& error) {
  std::string reason;
  // TRUNCATE asks SQLite to move the WAL's content into the main file and then cut the WAL file to
  // zero length.
  if (Exec(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", reason)) return true;
  error = "cannot checkpoint the journal: " + reason;
  return false;
}

bool SettingsStore::BackUpTo(const std::filesystem::path& file, std::string& error) const {
  // The copy is built under a second name and renamed when complete, so a failure on the way
  // leaves an earlier backup under the final name as it was.
  std::filesystem::path partial = file;
  partial += ".part";
  std::error_code code;
  // Removes what an interrupted backup may have left. An error is not checked here, as the open or
  // the copy would then report the trouble.
  std::filesystem::remove(partial, code);
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(partial.string().c_str(), &raw,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database copy(raw);
  std::string reason;
  if (opened == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db_.get(), "main");
    if (backup == nullptr) {
      reason = sqlite3_errmsg(raw);
    } else {
      // A page count of -1 copies the whole database in one step.
      const int stepped = sqlite3_backup_step(backup, -1);
      // Needed after a failed step too, since it releases the backup object. It must come before
      // the copy's journal mode is changed.
      sqlite3_backup_finish(backup);
      if (stepped != SQLITE_DONE) reason = sqlite3_errstr(stepped);
    }
    // The copy inherits the journal mode; a copy in its own rollback mode needs no -wal beside it.
    if (reason.empty()) Exec(raw, "PRAGMA journal_mode = DELETE", reason);
  } else {
    reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
  }
  // The connection has to be closed before the rename, so that SQLite is done with the file;
  // Windows also refuses to rename a file that is held open.
  copy.reset();
  if (reason.empty()) std::filesystem::rename(partial, file, code);
  if (reason.empty() && code) reason = code.message();
  if (reason.empty()) return true;
  // The reason is already saved, so the error code can be reused and a failed removal does not
  // hide the first cause.
  std::filesystem::remove(partial, code);
  error = "cannot back up to " + file.string() + " (" + reason + ")";
  return false;
}

// These names are stored in the type column, listed in the table's CHECK and written into profile
// codes. Changing one would make existing entries of that type unfindable.
std::string_view SettingsStore::TypeName(ValueType type) {
  switch (type) {
    case ValueType::Int:
      return "int";
    case ValueType::Float:
      return "float";
    case ValueType::String:
      return "string";
  }
  return "string";
}

int SettingsStore::FormatVersion() const { return formatVersion_; }

// Counts calls that asked for a write, including unchanged, skipped and failed ones.
std::uint64_t SettingsStore::WriteCount() const { return writeCount_; }

}  // namespace rovane
