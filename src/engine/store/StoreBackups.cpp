#include "engine/store/StoreBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/files/DurableFile.h"
#include "engine/log/Log.h"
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
// What may be left beside a backup: its rollback journal, or the WAL of a copy killed mid-way.
constexpr std::array<std::string_view, 3> kStrayJournals = {"-journal", "-wal", "-shm"};
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Zero padding gives every field a fixed width, so sorting names as text also sorts them by time:
// 7 March 2024, 9:05:02 becomes 20240307-090502.
std::string Stamp(const LocalDateTime& t) {
  std::array<char, kTimeCapacity> text{};
  std::snprintf(text.data(), text.size(), "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text.data();
}

// Reverses Stamp: settings-20240307-090502.db is cut to 20240307-090502, then read by position,
// with the hour at 9 because the dash sits at 8. Names of another shape give nullopt, which keeps
// foreign files out of the list and so out of pruning.
std::optional<LocalDateTime> ReadStamp(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kExtension)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kExtension.size());
  constexpr std::size_t kDateDigits = 8;
  // The length is tested first so that indexing the dash stays in range for short names.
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

// Appends to the file name itself; operator/ would add a new path component instead.
fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

// True when another connection (a running game) holds the database file exclusively.
bool IsHeld(const fs::path& file) {
  sqlite3* raw = nullptr;
  // Without the create flag, probing a missing file fails instead of leaving an empty database
  // behind.
  if (sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(raw);
    return false;
  }
  const int result = sqlite3_exec(raw, "BEGIN EXCLUSIVE; ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(raw);
  // Other errors, such as a file that is not a database, do not count as held, so a damaged store
  // can still be replaced.
  return result == SQLITE_BUSY || result == SQLITE_LOCKED;
}

}  // namespace

// folder_ is built from the member, since the parameter has already been moved from; dataDir_ must
// therefore stay declared before folder_.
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
  RemoveStrays();
  const fs::path file = folder_ / (std::string(kPrefix) + Stamp(time) + std::string(kExtension));
  if (!store.BackUpTo(file, error)) return false;
  Prune(now);
  return true;
}

void StoreBackups::RemoveStrays() const {
  std::error_code code;
  // A copy cut short by a killed process is no backup; nor is a journal beside one.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, code)) {
    const std::string name = entry.path().filename().string();
    const bool partial = name.ends_with(".part") || name.find(".part-") != std::string::npos;
    const bool journal =
        name.starts_with(kPrefix) && std::any_of(kStrayJournals.begin(), kStrayJournals.end(),
                                                 [&](std::string_view s) { return name.ends_with(s); });
    if (partial || journal) fs::remove(entry.path(), code);
  }
  // The game's store runs its journal without shared memory; an index beside it is a reading
  // tool's, and no reader is attached while the game holds the store.
  for (const std::string_view left : {".new", ".new-journal", ".restoring", "-shm"}) {
    fs::remove(WithSuffix(dataDir_ / SettingsStore::kFileName, left), code);
  }
}

void StoreBackups::Prune(const LocalDateTime& now) const {
  const std::vector<Backup> backups = List();
  std::vector<bool> keep(backups.size(), false);
  const LocalDateTime firstDay = now.AddSeconds(-std::int64_t{kSecondsPerDay} * (kDaysKept - 1));
  const auto dayOf = [](const LocalDateTime& t) { return (t.year * 100 + t.month) * 100 + t.day; };
  int lastDay = -1;
  bool goodKept = false;
  for (std::size_t i = 0; i < backups.size(); ++i) {
    const int day = dayOf(backups[i].time);
    // Newest first: the first of a day is that day's newest.
    const bool newestOfItsDay = day != lastDay && day >= dayOf(firstDay);
    lastDay = day;
    keep[i] = i < kKept || newestOfItsDay;
    if (!goodKept) {
      std::string error;
      const std::unique_ptr<SettingsStore> copy = SettingsStore::OpenReadOnly(backups[i].file, error);
      goodKept = copy && !copy->CheckIntegrity(false);
      keep[i] = keep[i] || goodKept;
    }
  }
  std::error_code code;
  for (std::size_t i = 0; i < backups.size(); ++i) {
    if (!keep[i]) fs::remove(backups[i].file, code);
  }
}

void StoreBackups::PruneAside(std::string_view mark) const {
  const std::string prefix = std::string(SettingsStore::kFileName) + "." + std::string(mark) + "-";
  std::vector<fs::path> aside;
  std::error_code code;
  for (const fs::directory_entry& entry : fs::directory_iterator(dataDir_, code)) {
    const std::string name = entry.path().filename().string();
    const bool journal = std::any_of(kJournalSuffixes.begin(), kJournalSuffixes.end(),
                                     [&](std::string_view s) { return name.ends_with(s); });
    if (name.starts_with(prefix) && !journal) aside.push_back(entry.path());
  }
  // The stamp, then the counter of a second file within a second: the order they were made in.
  const auto made = [&prefix](const fs::path& file) {
    const std::string rest = file.filename().string().substr(prefix.size());
    const int counter =
        rest.size() > kStampLength + 1 ? ParseNumber<int>(rest.substr(kStampLength + 1)).value_or(1) : 1;
    return std::pair{rest.substr(0, kStampLength), counter};
  };
  std::sort(aside.begin(), aside.end(), [&made](const fs::path& a, const fs::path& b) { return made(a) > made(b); });
  for (std::size_t i = kAsideKept; i < aside.size(); ++i) {
    fs::remove(aside[i], code);
    for (const std::string_view suffix : kJournalSuffixes) fs::remove(WithSuffix(aside[i], suffix), code);
  }
}

std::vector<StoreBackups::Backup> StoreBackups::List() const {
  std::vector<Backup> backups;
  std::error_code code;
  // A missing folder sets the code and yields an end iterator, so the list is simply empty.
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
  std::string reason = code ? code.message() : "";
  // On the disk before it takes the name, or a power cut could leave an empty store in its place.
  if (reason.empty() && !DurableFile::Sync(incoming, reason)) reason = "not synced: " + reason;
  if (!reason.empty()) {
    error = "cannot copy " + backup.file.string() + " (" + reason + ")";
    fs::remove(incoming, code);
    return false;
  }
  if (present) {
    // Kept under a second name first, so that a process killed at any moment leaves a store in place.
    const fs::path first = WithSuffix(store, "." + std::string(mark) + "-" + Stamp(now));
    // A second within the same second counts on from the last, also when older ones were pruned.
    int last = 0;
    const std::string base = first.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir_, code)) {
      const std::string name = entry.path().filename().string();
      if (name == base) last = std::max(last, 1);
      if (name.starts_with(base + "-"))
        last = std::max(last, ParseNumber<int>(name.substr(base.size() + 1)).value_or(0));
    }
    const fs::path aside = last == 0 ? first : WithSuffix(first, "-" + std::to_string(last + 1));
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
  std::string unsynced;
  if (!DurableFile::Sync(dataDir_, unsynced)) Log::Error("StoreBackups: " + unsynced);
  PruneAside(mark);
  return true;
}

std::string StoreBackups::TimeText(const LocalDateTime& t) {
  std::array<char, kTimeCapacity> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text.data();
}

}  // namespace rovane
