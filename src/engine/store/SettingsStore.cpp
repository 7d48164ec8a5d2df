#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/store/StoreJournal.h"
#include "engine/text/FloatChars.h"

namespace rovane {
namespace {

// "ROVN" in the database header's application id: tells our files from any other SQLite database.
constexpr int kApplicationId = 0x524F564E;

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

constexpr const char* kSelectValue = "SELECT value FROM entries WHERE key = ?1 AND type = ?2";
constexpr const char* kSelectKey = "SELECT 1 FROM entries WHERE key = ?1";
// The value column has no affinity, so an int never equals a string of its digits.
constexpr const char* kSameValue = "SELECT 1 FROM entries WHERE key = ?1 AND type = ?2 AND value = ?3";
// REPLACE rather than an upsert (ON CONFLICT DO UPDATE): the upsert opens a statement journal and
// measured several times slower per write.
constexpr const char* kSetValue = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDeleteKey = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";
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
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}

int BindValue(sqlite3_stmt* statement, int index, double value) { return sqlite3_bind_double(statement, index, value); }

// Binds ?1, ?2, ... in order and returns the first failure.
template <typename... Values>
int BindAll(sqlite3_stmt* statement, const Values&... values) {
  int index = 0;
  int result = SQLITE_OK;
  ((result = result == SQLITE_OK ? BindValue(statement, ++index, values) : result), ...);
  return result;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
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
  const int result = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
  if (result == SQLITE_ROW) {
    return true;
  }
  if (result != SQLITE_DONE) {
    const char* reason = bindResult == SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(bindResult);
    Log::Error("SettingsStore: cannot read \"" + std::string(key) + "\": " + reason);
  }
  return false;
}

bool Exec(sqlite3* db, const std::string& sql, std::string& reason) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
    return true;
  }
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
    result = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return result;
}

// A page size takes only before a file's first write, so only new files get the small pages.
bool SetUpJournal(sqlite3* db, bool isNewFile, std::string& reason) {
  if (isNewFile && !Exec(db, kSmallPages, reason)) {
    return false;
  }
  return Exec(db, StoreJournal::Pragmas(), reason);
}

// The first few problems SQLite's check reports, on one line; nullopt when it says "ok".
std::optional<std::string> IntegrityProblems(sqlite3* db, bool quick) {
  constexpr int kShownProblems = 3;
  sqlite3_stmt* raw = nullptr;
  const char* sql = quick ? "PRAGMA quick_check" : "PRAGMA integrity_check";
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return std::string(sqlite3_errmsg(db));
  std::string problems;
  int shown = 0;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    std::string line = text != nullptr ? text : "";
    if (line == "ok") continue;
    std::replace(line.begin(), line.end(), '\n', ' ');
    if (shown++ < kShownProblems) problems += (problems.empty() ? "" : "; ") + line;
  }
  if (result != SQLITE_DONE) problems += (problems.empty() ? "" : "; ") + std::string(sqlite3_errmsg(db));
  sqlite3_finalize(raw);
  if (problems.empty()) return std::nullopt;
  if (shown > kShownProblems) problems += "; and " + std::to_string(shown - kShownProblems) + " more";
  return problems;
}

std::string NotOurs(const std::string& name, std::string_view reason) {
  return name + " is not a Rovane settings database (" + std::string(reason) + ")";
}

// Brings a database of an older format up to kFormatVersion; version 0 is a new, empty file. The
// steps of later formats go here, each in its own transaction with the version it reaches.
bool UpgradeFormat(sqlite3* db, int fromVersion, const std::string& name, std::string& error) {
  if (fromVersion >= SettingsStore::kFormatVersion) {
    return true;
  }
  constexpr int kFormatV1 = 1;
  static_assert(SettingsStore::kFormatVersion == kFormatV1, "a new format needs its upgrade step here");
  const std::string createV1 = std::string("BEGIN IMMEDIATE; ") + kCreateFormatV1 +
                               "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                               "; PRAGMA user_version = " + std::to_string(kFormatV1) + "; COMMIT";
  std::string reason;
  if (Exec(db, createV1, reason)) {
    return true;
  }
  std::string ignored;
  Exec(db, "ROLLBACK", ignored);
  error = name + ": cannot initialise the settings database (" + reason + ")";
  return false;
}

}  // namespace

void SettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void SettingsStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SettingsStore::Batch::Batch(SettingsStore* store) : store_(store) {}

SettingsStore::Batch::Batch(Batch&& other) noexcept : store_(std::exchange(other.store_, nullptr)) {}

SettingsStore::Batch::~Batch() {
  if (store_ != nullptr) {
    store_->EndBatch();
  }
}

SettingsStore::SettingsStore(Database db, int formatVersion) : db_(std::move(db)), formatVersion_(formatVersion) {}

SettingsStore::~SettingsStore() { assert(batchDepth_ == 0 && "a Batch outlived its SettingsStore"); }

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
  if (std::filesystem::exists(file, code) && !std::filesystem::is_regular_file(file, code)) {
    error = name + ": cannot open (not a regular file)";
    return nullptr;
  }
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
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

std::unique_ptr<SettingsStore> SettingsStore::OpenReadOnly(const std::filesystem::path& file, std::string& error) {
  const std::string name = file.string();
  std::error_code code;
  if (!std::filesystem::is_regular_file(file, code)) {
    error = name + ": cannot open (not a regular file)";
    return nullptr;
  }
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  Database db(raw);
  if (result != SQLITE_OK) {
    error = name + ": cannot open (" + (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(result)) + ")";
    return nullptr;
  }
  return Open(std::move(db), name, Access::ReadOnlyFile, error, nullptr);
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(kInMemoryName, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database db(raw);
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
  const bool onDisk = access == Access::File;
  std::string reason;
  // Set before the first read so that WAL runs without shared memory and without a file lock per
  // write: a write costs half as much, and a second game on the same data directory is refused.
  if (onDisk && !Exec(raw, kLockExclusively, reason)) {
    error = name + ": cannot open (" + reason + ")";
    return nullptr;
  }
  int applicationId = 0;
  int version = 0;
  int schemaObjects = 0;
  // Only reads until the file is known to be ours: a foreign or broken file is left as it was.
  for (const auto& [sql, value] :
       {std::pair{"PRAGMA application_id", &applicationId}, std::pair{"PRAGMA user_version", &version},
        std::pair{"SELECT count(*) FROM sqlite_master", &schemaObjects}}) {
    const int result = QueryInt(raw, sql, *value);
    if (result == SQLITE_CORRUPT && applicationId == kApplicationId) {
      error = name + " is damaged (" + sqlite3_errmsg(raw) + ")";
      if (damaged != nullptr) *damaged = true;
      return nullptr;
    }
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
      error = NotOurs(name, sqlite3_errmsg(raw));
      return nullptr;
    }
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
      error = name + ": in use by another store, e.g. a running game (" + sqlite3_errmsg(raw) + ")";
      return nullptr;
    }
    if (result != SQLITE_OK) {
      error = name + ": cannot read (" + sqlite3_errmsg(raw) + ")";
      return nullptr;
    }
  }
  const bool isNewFile = applicationId == 0 && schemaObjects == 0;
  if (applicationId != kApplicationId && !isNewFile) {
    error = NotOurs(name, "it belongs to another application");
    return nullptr;
  }
  if (version > kFormatVersion) {
    error = name + " has settings format " + std::to_string(version) + ", newer than this build reads (" +
            std::to_string(kFormatVersion) + ")";
    return nullptr;
  }
  // A damaged page read as if it were sound would start a new profile over the player's.
  if (access != Access::InMemory && !isNewFile) {
    if (const std::optional<std::string> problems = IntegrityProblems(raw, true)) {
      error = name + " is damaged (" + *problems + ")";
      if (damaged != nullptr) *damaged = true;
      return nullptr;
    }
  }
  if (access == Access::ReadOnlyFile) {
    if (isNewFile) {
      error = NotOurs(name, "it holds no settings");
      return nullptr;
    }
    std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(db), version));
    if (!store->Prepare(reason)) {
      error = NotOurs(name, reason);
      return nullptr;
    }
    return store;
  }
  if (onDisk && !SetUpJournal(raw, isNewFile, reason)) {
    error = name + ": cannot set up the journal (" + reason + ")";
    return nullptr;
  }
  if (!UpgradeFormat(raw, version, name, error)) {
    return nullptr;
  }
  if (QueryInt(raw, "PRAGMA user_version", version) != SQLITE_OK) {
    error = name + ": cannot read (" + sqlite3_errmsg(raw) + ")";
    return nullptr;
  }
  std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(db), version));
  if (!store->Prepare(reason)) {
    error = NotOurs(name, reason);
    return nullptr;
  }
  return store;
}

bool SettingsStore::Prepare(std::string& error) {
  const std::pair<Statement*, const char*> statements[] = {
      {&select_, kSelectValue}, {&same_, kSameValue},      {&has_, kSelectKey}, {&set_, kSetValue},
      {&delete_, kDeleteKey},   {&deleteAll_, kDeleteAll}, {&dump_, kDumpAll},  {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},     {&rollback_, "ROLLBACK"},
  };
  for (const auto& [statement, sql] : statements) {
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
  return static_cast<float>(sqlite3_column_double(use.get(), 0));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  StatementUse use(select_.get());
  if (!FetchRow(db_.get(), use.get(), BindAll(use.get(), key, TypeName(ValueType::String)), key)) {
    return std::string(defaultValue);
  }
  return ColumnText(use.get(), 0);
}

template <typename Value>
bool SettingsStore::Holds(std::string_view key, ValueType type, const Value& value) const {
  StatementUse use(same_.get());
  return FetchRow(db_.get(), use.get(), BindAll(use.get(), key, TypeName(type), value), key);
}

template <typename Value>
void SettingsStore::Set(std::string_view key, ValueType type, const Value& value) {
  // Writing the same value again would still dirty its pages, which the commit then writes out: a
  // save rewrites every key, and most have not changed since the last. Floats are written again:
  // SQL holds -0 equal to 0.
  if constexpr (!std::is_same_v<Value, double>) {
    if (!batchFailed_ && Holds(key, type, value)) {
      ++writeCount_;
      return;
    }
  }
  StatementUse use(set_.get());
  Write(use.get(), BindAll(use.get(), key, TypeName(type), value), "set", key);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, ValueType::Int, std::int64_t{value}); }

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    ++writeCount_;
    Log::Error("SettingsStore: cannot set \"" + std::string(key) + "\": NaN is not a storable float");
    return;
  }
  Set(key, ValueType::Float, double{value});
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, ValueType::String, value); }

bool SettingsStore::HasKey(std::string_view key) const {
  StatementUse use(has_.get());
  return FetchRow(db_.get(), use.get(), BindAll(use.get(), key), key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  StatementUse use(delete_.get());
  Write(use.get(), BindAll(use.get(), key), "delete", key);
}

void SettingsStore::DeleteAll() {
  StatementUse use(deleteAll_.get());
  Write(use.get(), SQLITE_OK, "delete all keys", std::nullopt);
}

void SettingsStore::Write(sqlite3_stmt* statement, int bindResult, std::string_view action,
                          std::optional<std::string_view> key) {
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
  const int result = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
  if (result == SQLITE_DONE) {
    ++changeCount_;
    return;
  }
  const std::string reason = bindResult == SQLITE_OK ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(bindResult);
  logFailure(reason);
  if (batchDepth_ > 0) {
    AbandonBatch(reason);
  }
}

SettingsStore::Batch SettingsStore::BeginBatch() {
  if (batchDepth_++ > 0) {
    return Batch(this);
  }
  batchFailed_ = false;
  lastBatchFailure_.reset();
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
  Log::Error("SettingsStore: cannot commit a batch, none of it was kept: " + *lastBatchFailure_);
  if (sqlite3_get_autocommit(db_.get()) == 0) {
    StatementUse rollback(rollback_.get());
    sqlite3_step(rollback.get());
  }
}

void SettingsStore::AbandonBatch(std::string reason) {
  batchFailed_ = true;
  lastBatchFailure_ = std::move(reason);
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
    std::string value = *type == ValueType::Float ? FloatText(static_cast<float>(sqlite3_column_double(use.get(), 2)))
                                                  : ColumnText(use.get(), 2);
    entries.push_back(Entry{ColumnText(use.get(), 0), *type, std::move(value)});
  }
  if (result != SQLITE_DONE) {
    Log::Error(std::string("SettingsStore: cannot read every entry: ") + sqlite3_errmsg(db_.get()));
    if (failure != nullptr) *failure = sqlite3_errmsg(db_.get());
  }
  return entries;
}

std::optional<std::string> SettingsStore::CheckIntegrity(bool quick) const {
  return IntegrityProblems(db_.get(), quick);
}

const std::optional<std::string>& SettingsStore::LastBatchFailure() const { return lastBatchFailure_; }

bool SettingsStore::Checkpoint(std::string& error) {
  std::string reason;
  if (Exec(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", reason)) return true;
  error = "cannot checkpoint the journal: " + reason;
  return false;
}

bool SettingsStore::BackUpTo(const std::filesystem::path& file, std::string& error) const {
  std::filesystem::path partial = file;
  partial += ".part";
  std::error_code code;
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
      const int stepped = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (stepped != SQLITE_DONE) reason = sqlite3_errstr(stepped);
    }
    // The copy inherits the journal mode; a copy in its own rollback mode needs no -wal beside it.
    if (reason.empty()) Exec(raw, "PRAGMA journal_mode = DELETE", reason);
  } else {
    reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
  }
  copy.reset();
  if (reason.empty()) std::filesystem::rename(partial, file, code);
  if (reason.empty() && code) reason = code.message();
  if (reason.empty()) return true;
  std::filesystem::remove(partial, code);
  error = "cannot back up to " + file.string() + " (" + reason + ")";
  return false;
}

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

std::uint64_t SettingsStore::WriteCount() const { return writeCount_; }

}  // namespace rovane
