#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LocalDateTime.h"

namespace rovane {

class SettingsStore;

// The last good copies of the settings store, in `<data-dir>/backups/` as
// settings-YYYYMMDD-HHMMSS.db, and the move that puts one back in place of `settings.db`. Kept:
// the newest kKept, the newest of each of the last kDaysKept days, and always the newest that
// passes the full check, so that a run of bad starts cannot rotate every good copy away.
class StoreBackups {
 public:
  static constexpr std::size_t kKept = 5;
  static constexpr int kDaysKept = 7;
  // Files moved aside (damaged, replaced) kept of each kind, the newest.
  static constexpr std::size_t kAsideKept = 3;
  static constexpr std::string_view kFolder = "backups";
  // The marks of a file moved aside: a damaged store, and one replaced by a restore.
  static constexpr std::string_view kDamagedMark = "damaged";
  static constexpr std::string_view kReplacedMark = "replaced";

  struct Backup {
    std::filesystem::path file;
    LocalDateTime time;
  };

  explicit StoreBackups(std::filesystem::path dataDir);

  // Copies the open store into a new backup when it passes the full check, then drops the backups
  // no longer kept.
  bool Take(const SettingsStore& store, const LocalDateTime& now, std::string& error) const;
  // Removes what a killed backup or restore left behind (partial copies and their journals) and a
  // reading tool's journal index beside the store. Only while the game holds the store.
  void RemoveStrays() const;
  // Newest first.
  std::vector<Backup> List() const;
  // The newest backup that opens as a sound settings database; `skipped` collects why others did not.
  std::optional<Backup> NewestGood(std::vector<std::string>& skipped) const;
  // Puts a copy of `backup` in place of `settings.db`, on the disk before it takes the name. A file
  // already there (and its journal) is kept beside it as `settings.db.<mark>-YYYYMMDD-HHMMSS` (a
  // counter added for a second one within a second), named in `movedAside`; of each mark the
  // newest kAsideKept are kept. Refused while a store holds the file (a running game).
  bool PutBack(const Backup& backup, std::string_view mark, const LocalDateTime& now,
               std::optional<std::filesystem::path>& movedAside, std::string& error) const;

  // "YYYY-MM-DD HH:MM:SS", as the backups are listed.
  static std::string TimeText(const LocalDateTime& time);

 private:
  void Prune(const LocalDateTime& now) const;
  void PruneAside(std::string_view mark) const;

  std::filesystem::path dataDir_;
  std::filesystem::path folder_;
};

}  // namespace rovane
