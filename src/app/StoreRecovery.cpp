#include "app/StoreRecovery.h"

#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackups.h"

namespace rovane {

std::optional<StoreRecovery::Opened> StoreRecovery::Open(const std::filesystem::path& dataDir, const LocalDateTime& now,
                                                         std::string& error) {
  bool damaged = false;
  Opened opened;
  opened.store = SettingsStore::OpenFile(dataDir, error, &damaged);
  // Only once the store is held: no other game's backup is under way then.
  if (opened.store) {
    StoreBackups(dataDir).RemoveStrays();
    return opened;
  }
  if (!damaged) return std::nullopt;

  const StoreBackups backups(dataDir);
  std::vector<std::string> skipped;
  const std::optional<StoreBackups::Backup> backup = backups.NewestGood(skipped);
  if (!backup) {
    error += "; no good backup in " + (dataDir / StoreBackups::kFolder).string() +
             ", so the game does not start: the file is left as it is";
    return std::nullopt;
  }
  std::optional<std::filesystem::path> aside;
  std::string putBackError;
  if (!backups.PutBack(*backup, StoreBackups::kDamagedMark, now, aside, putBackError)) {
    error += "; " + putBackError;
    return std::nullopt;
  }
  const std::string damage = error;
  opened.store = SettingsStore::OpenFile(dataDir, error);
  if (!opened.store) return std::nullopt;
  backups.RemoveStrays();
  opened.damagedFile = aside.value_or(std::filesystem::path());
  opened.backupTime = StoreBackups::TimeText(backup->time);
  opened.restored = damage + "; it was moved aside as " + opened.damagedFile.string() + " and the backup of " +
                    opened.backupTime + " (" + backup->file.string() + ") was restored";
  return opened;
}

}  // namespace rovane
