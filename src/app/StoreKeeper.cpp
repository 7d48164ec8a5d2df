#include "app/StoreKeeper.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/WallClock.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"

namespace rovane {

StoreKeeper::StoreKeeper(SettingsStore& store, const std::filesystem::path& dataDir, const WallClock& clock,
                         const StoreRecovery::Opened& opened, SteadyNow now, Tell tell)
    : store_(store),
      backups_(dataDir),
      clock_(clock),
      opened_(opened),
      now_(std::move(now)),
      tell_(std::move(tell)),
      lastBackup_(now_()) {
  if (!tell_) {
    tell_ = [](const std::string& reason) {
      UIManager::Instance().ShowFlyTip(Localization::Instance().GetFormatString("backupFailed", reason), kTipSeconds);
    };
  }
}

void StoreKeeper::AfterLoad() {
  TakeBackup();
  if (!opened_.restored) return;
  // The box names the file; its folder is in the log line, which has the room.
  const Localization& texts = Localization::Instance();
  UIManager::Instance().ShowOneBtnBox(
      texts.GetFormatString("storeRestored", opened_.damagedFile.filename().string(), opened_.backupTime),
      texts.GetString("storeRestoredOk"), nullptr);
}

void StoreKeeper::Frame(const std::function<bool()>& gameLoaded) {
  if (!loaded_) {
    if (!gameLoaded()) return;
    loaded_ = true;
    AfterLoad();
    return;
  }
  if (now_() - lastBackup_ < kBackupInterval) return;
  TakeBackup();
}

void StoreKeeper::TakeBackup() {
  lastBackup_ = now_();
  std::string error;
  const LocalDateTime now = clock_.Now();
  if (backups_.Take(store_, now, error)) return;
  Log::Error("StoreBackups: " + error);
  const int day = (now.year * 100 + now.month) * 100 + now.day;
  if (day == toldDay_) return;
  toldDay_ = day;
  tell_(error);
}

}  // namespace rovane
