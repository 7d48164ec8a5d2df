#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rovane {

// The persistent key-value store of int, float and string values by key that all player state lives
// in: an SQLite database `settings.db` (WAL journal, one statement per write) that survives a killed
// process with nothing but the last write lost. An open store holds its file exclusively: a second
// store on the same directory (another game, `rovane store dump`) is refused until it closes.
// Main thread only.
class SettingsStore {
 public:
  enum class ValueType { Int, Float, String };
  struct Entry {
    std::string key;
    ValueType type;
    std::string value;  // as text; floats in the shortest form that reads back the same float
    bool operator==(const Entry&) const = default;
  };

  // Writes made while a Batch lives go into one transaction, committed when the outermost Batch
  // ends; nested batches join it. When any write of the transaction fails, the whole transaction is
  // rolled back and the rest of its writes are skipped (and logged), so a save is all or nothing.
  // A Batch must not outlive its store.
  class Batch {
   public:
    Batch(Batch&& other) noexcept;
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    Batch& operator=(Batch&&) = delete;
    ~Batch();

   private:
    friend class SettingsStore;
    explicit Batch(SettingsStore* store);
    SettingsStore* store_;
  };

  // The format this code writes; `FormatVersion` of a database it opened.
  // Format 2 adds the seal, a checksum of the values written in the same transaction (StoreSeal).
  static constexpr int kFormatVersion = 2;
  static constexpr std::string_view kFileName = "settings.db";

  // Opens `settings.db` in `dataDir`, creating the directory and a new store when there is no such
  // file. On failure returns nullptr and sets `error` to one line (path and reason). A readable
  // database of another application, or of a newer format, is refused and never modified. A file
  // that is ours by its name but cannot be read, is empty, fails SQLite's integrity check or whose
  // values do not match their seal is refused too, and sets `damaged`: it must not be played over.
  static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& dataDir, std::string& error,
                                                 bool* damaged = nullptr);
  // Opens a settings database file (`settings.db`, a backup) for reading only, with the checks of
  // OpenFile; a file of the previous format opens too. Writes to it fail.
  static std::unique_ptr<SettingsStore> OpenReadOnly(const std::filesystem::path& file, std::string& error,
                                                     bool* damaged = nullptr);
  static std::unique_ptr<SettingsStore> OpenInMemory();

  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  ~SettingsStore();

  // A key that is missing, or stored with another type, gives the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  // A set replaces the key's value and type (a value already there is left as it is). Failures are
  // logged with the key and SQLite's message; nothing is cached, so a later get returns what the
  // database really holds.
  void SetInt(std::string_view key, int value);
  // NaN cannot be stored (SQLite turns it into NULL): it is refused and logged, the old value kept.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  [[nodiscard]] Batch BeginBatch();

  // Every entry, sorted by key in byte order. When not every entry could be read, `failure` (if
  // given) says why and the entries read so far are returned.
  std::vector<Entry> Dump(std::string* failure = nullptr) const;
  // SQLite's integrity check (or its quicker form): nullopt when the file is sound, else what is
  // wrong. The full check also holds the values to their seal.
  std::optional<std::string> CheckIntegrity(bool quick) const;
  // Why the last batch (transaction) did not land, or nullopt when it did.
  const std::optional<std::string>& LastBatchFailure() const;
  // Moves the journal's pages into the database and empties the journal, so it stays small.
  bool Checkpoint(std::string& error);
  // Writes a consistent copy of the whole database to `file` (SQLite's online backup), as a
  // stand-alone file with no journal of its own; the copy appears whole or not at all.
  bool BackUpTo(const std::filesystem::path& file, std::string& error) const;
  // "int", "float", "string": the names the database and the dump use.
  static std::string_view TypeName(ValueType type);
  int FormatVersion() const;
  // Write calls (set, delete, delete all) issued since open, whatever their outcome.
  std::uint64_t WriteCount() const;
  // Writes that reached the database since open: not those refused, failed, or of a value already there.
  std::uint64_t ChangeCount() const { return changeCount_; }
  // While set, every write that would change the database fails with `reason` (its batch with it),
  // as on a full disk; nullopt ends it. Lets tests see what the game does when it cannot save.
  void InjectWriteFault(std::optional<std::string> reason) { writeFault_ = std::move(reason); }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

  SettingsStore(Database db, int formatVersion);
  enum class Access { InMemory, File, ReadOnlyFile };
  static std::unique_ptr<SettingsStore> Open(Database db, const std::string& name, Access access, std::string& error,
                                             bool* damaged);
  bool Prepare(std::string& error);

  template <typename Value>
  void Set(std::string_view key, ValueType type, const Value& value);
  // The entry `key` holds: its seal digest (0 for none) and whether it is `value` of `type` already.
  struct Current {
    std::uint64_t digest = 0;
    bool same = false;
  };
  template <typename Value>
  Current CurrentEntry(std::string_view key, ValueType type, const Value& value) const;

  // Steps a bound statement to its end; false with SQLite's reason otherwise.
  bool Step(sqlite3_stmt* statement, int bindResult, std::string& reason);
  // Steps a bound write and the seal it leaves (`sealed`), in the open batch or a transaction of
  // their own; counts it, logs a failure with `key` (none for delete-all) and SQLite's message, and
  // abandons an open batch when it fails.
  void Write(sqlite3_stmt* statement, int bindResult, std::string_view action, std::optional<std::string_view> key,
             std::uint64_t sealed);
  void EndBatch();
  // Rolls the open batch back after a failed write so that none of it lands.
  void AbandonBatch(std::string reason);

  Database db_;
  int formatVersion_;
  std::uint64_t writeCount_ = 0;
  std::uint64_t changeCount_ = 0;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
  std::optional<std::string> lastBatchFailure_;
  // The seal as written, and as it was when the open batch began (a failed batch puts it back).
  std::uint64_t sum_ = 0;
  std::uint64_t sumBeforeBatch_ = 0;
  std::optional<std::string> writeFault_;

  Statement select_;
  Statement entry_;
  Statement seal_;
  Statement has_;
  Statement set_;
  Statement delete_;
  Statement deleteAll_;
  Statement dump_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
};

}  // namespace rovane
