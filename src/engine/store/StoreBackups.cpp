#include "engine/store/StoreBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/store/SettingsStore.h"
#include "engine/text/ParseNumber.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "settings-";
constexpr std::string_view kExtension = ".db";
// settings-YYYYMMDD-HHMMSS.db
constexpr std::size_t kStampLength = 15;
constexpr std::size_t kTimeCapacity = 32;
// The journal SQLite keeps beside a database in WAL mode.
constexpr std::array<std::string_view, 2> kJournalSuffixes = {"-wal", "-shm"};

std::string Stamp(const LocalDateTime& t) {
  std::array<char, kTimeCapacity> text{};
  std::snprintf(text.data(), text.size(), "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text.data();
}

std::optional<LocalDateTime> ReadStamp(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kExtension)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kExtension.size());
  constexpr std::size_t kDateDigits = 8;
  if (name.size() != kStampLength || name[kDateDigits] != '-') return std::nullopt;
  const auto field = [&](std::size_t at, std::size_t length) { return ParseNumber<int>(name.substr(at, length)); };
  const auto year = field(0, 4);
  const auto month = field(4, 2);
  const auto day = field(6, 2);
  const auto hour = field(9, 2);
  const auto minute = field(11, 2);
  const auto second = field(13, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  return LocalDateTime{*year, *month, *day, *hour, *minute, *second};
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

// True when another connection (a running game) holds the database file exclusively.
bool IsHeld(const fs::path& file) {
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(raw);
    return false;
  }
  const int result = sqlite3_exec(raw, "BEGIN EXCLUSIVE; ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(raw);
  return result == SQLITE_BUSY || result == SQLITE_LOCKED;
}

}  // namespace

StoreBackups::StoreBackups(fs::path dataDir) : dataDir_(std::move(dataDir)), folder_(dataDir_ / kFolder) {}

bool StoreBackups::Take(const SettingsStore& store, const LocalDateTime& now, std::string& error) const {
  // A copy of a damaged store would rotate the good copies out.
  if (const std::optional<std::string> problems = store.CheckIntegrity(false)) {
    error = "the store fails its check, so no backup is taken (" + *problems + ")";
    return false;
  }
  std::error_code code;
  fs::create_directories(folder_, code);
  if (code) {
    error = "cannot make the backup folder " + folder_.string() + " (" + code.message() + ")";
    return false;
  }
  // Two backups in one second: the later one steps past the earlier.
  LocalDateTime time = now;
  const std::vector<Backup> existing = List();
  if (!existing.empty() && existing.front().time.SecondsSinceEpoch() >= time.SecondsSinceEpoch()) {
    time = existing.front().time.AddSeconds(1);
  }
  // A copy cut short by a killed process is no backup.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, code)) {
    if (entry.path().extension() == ".part") fs::remove(entry.path(), code);
  }
  const fs::path file = folder_ / (std::string(kPrefix) + Stamp(time) + std::string(kExtension));
  if (!store.BackUpTo(file, error)) return false;
  const std::vector<Backup> kept = List();
  for (std::size_t i = kKept; i < kept.size(); ++i) fs::remove(kept[i].file, code);
  return true;
}

std::vector<StoreBackups::Backup> StoreBackups::List() const {
  std::vector<Backup> backups;
  std::error_code code;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, code)) {
    if (!entry.is_regular_file(code)) continue;
    if (const std::optional<LocalDateTime> time = ReadStamp(entry.path().filename().string())) {
      backups.push_back(Backup{entry.path(), *time});
    }
  }
  std::sort(backups.begin(), backups.end(),
            [](const Backup& a, const Backup& b) { return a.file.filename() > b.file.filename(); });
  return backups;
}

std::optional<StoreBackups::Backup> StoreBackups::NewestGood(std::vector<std::string>& skipped) const {
  for (const Backup& backup : List()) {
    std::string error;
    if (SettingsStore::OpenReadOnly(backup.file, error)) return backup;
    skipped.push_back(error);
  }
  return std::nullopt;
}

bool StoreBackups::PutBack(const Backup& backup, std::string_view mark, const LocalDateTime& now,
                           std::optional<fs::path>& movedAside, std::string& error) const {
  const fs::path store = dataDir_ / SettingsStore::kFileName;
  std::error_code code;
  const bool present = fs::exists(store, code);
  if (present && IsHeld(store)) {
    error = store.string() + ": in use by another store, e.g. a running game";
    return false;
  }
  const fs::path incoming = WithSuffix(store, ".restoring");
  fs::copy_file(backup.file, incoming, fs::copy_options::overwrite_existing, code);
  if (code) {
    error = "cannot copy " + backup.file.string() + " (" + code.message() + ")";
    fs::remove(incoming, code);
    return false;
  }
  if (present) {
    // Kept under a second name first, so that a process killed at any moment leaves a store in place.
    const fs::path aside = WithSuffix(store, "." + std::string(mark) + "-" + Stamp(now));
    fs::create_hard_link(store, aside, code);
    if (code) fs::copy_file(store, aside, code);
    if (code) {
      error = "cannot keep " + store.string() + " aside (" + code.message() + ")";
      fs::remove(incoming, code);
      return false;
    }
    movedAside = aside;
    // A journal left behind would be played into the restored file.
    for (const std::string_view suffix : kJournalSuffixes) {
      const fs::path journal = WithSuffix(store, suffix);
      if (!fs::exists(journal, code)) continue;
      fs::rename(journal, WithSuffix(aside, suffix), code);
      if (code) {
        error = "cannot move " + journal.string() + " aside (" + code.message() + ")";
        fs::remove(incoming, code);
        return false;
      }
    }
  }
  fs::rename(incoming, store, code);
  if (code) {
    error = "cannot put " + incoming.string() + " in place (" + code.message() + ")";
    return false;
  }
  return true;
}

std::string StoreBackups::TimeText(const LocalDateTime& t) {
  std::array<char, kTimeCapacity> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text.data();
}

}  // namespace rovane
