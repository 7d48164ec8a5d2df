#include "game/ui/profile/PlayerOptions.h"

#include <fstream>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/files/DurableFile.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerData.h"
#include "game/core/ProfileTransfer.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovGameManager.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovMainUI.h"
#include "game/ui/profile/ExportUI.h"
#include "game/ui/profile/StatisticsUI.h"

namespace rovane {
namespace {

// Written beside the earlier export and renamed over it, so that a full disk leaves the earlier whole.
bool WriteCode(const std::filesystem::path& file, const std::string& code) {
  std::string error;
  if (DurableFile::Replace(file, code + '\n', error)) return true;
  Log::Error("profile export: " + error);
  return false;
}

void RefreshAmounts() {
  if (RovMainUI* main = RovUIManager::Instance().mainUI) {
    main->UpdateGoldCount();
    main->UpdateDiamondCount();
    main->UpdateTotalOutputSpeed();
  }
}

}  // namespace

void PlayerOptions::Refuse(const std::string& reason) {
  Log::Warning("profile import refused: " + reason);
  const Localization& texts = Localization::Instance();
  UIManager::Instance().ShowOneBtnBox(texts.GetFormatString("importRefused", reason), texts.GetString("importOk"),
                                      nullptr);
}

bool PlayerOptions::ExportProfile() {
  RovGameManager& game = RovGameManager::Instance();
  game.SaveGame();
  const Localization& texts = Localization::Instance();
  if (game.LastSaveFailed()) {
    UIManager::Instance().ShowOneBtnBox(texts.GetString("exportNotSaved"), texts.GetString("importOk"), nullptr);
    return false;
  }
  std::string error;
  const std::optional<std::string> code = ProfileTransfer::Export(runtime().store(), error);
  if (!code) {
    Log::Error("profile export: " + error);
    UIManager::Instance().ShowOneBtnBox(texts.GetString("exportNotSaved"), texts.GetString("importOk"), nullptr);
    return false;
  }
  PlatformBridge::SetClipboardText(*code);
  if (exportUI != nullptr) exportUI->ShowCode(*code, KeepCode(*code));
  return true;
}

std::string PlayerOptions::KeepCode(const std::string& code) const {
  const Localization& texts = Localization::Instance();
  if (PlatformBridge::HasPlayerFiles()) {
    PlatformBridge::SaveForPlayer(kExportFileName, code + '\n');
    return texts.GetFormatString("exportDownloaded", kExportFileName);
  }
  const bool written = !exportFile.empty() && WriteCode(exportFile, code);
  if (!written) Log::Error("profile export: cannot write " + exportFile.string());
  return written ? texts.GetFormatString("exportDone", exportFile.string())
                 : texts.GetFormatString("exportNoFile", exportFile.string());
}

void PlayerOptions::OpenImport() {
  if (exportUI != nullptr) exportUI->ShowImport();
}

bool PlayerOptions::ImportProfile(std::string_view code) {
  std::string error;
  std::optional<std::vector<SettingsStore::Entry>> entries =
      ProfileTransfer::Read(code, RovDataManager::Instance().tables(), runtime().clock(), error);
  if (!entries) {
    Refuse(error);
    return false;
  }
  const Localization& texts = Localization::Instance();
  UIManager::Instance().ShowTwoBtnBox(
      texts.GetString("importConfirm"), texts.GetString("importOk"), texts.GetString("importCancel"),
      [this, checked = std::move(*entries)] { importer_->RestartWith(checked); }, nullptr);
  return true;
}

bool PlayerOptions::ImportFromClipboard() {
  const std::optional<std::string> text = PlatformBridge::GetClipboardText();
  if (!text || text->empty()) {
    Refuse(Localization::Instance().GetString("importNoClipboard"));
    return false;
  }
  return ImportProfile(*text);
}

bool PlayerOptions::ImportFromFile(const std::filesystem::path& file) {
  return ImportRead(file.string(), ReadWholeFile(file));
}

void PlayerOptions::ImportFromPickedFile() {
  PlatformBridge::PickPlayerFile(kMaxPickedBytes,
                                 [this](const PlatformBridge::PickedFile& file) { ImportRead(file.name, file.read); });
}

bool PlayerOptions::ImportRead(const std::string& name, const FileReadResult& read) {
  if (!read.bytes) {
    Refuse(Localization::Instance().GetFormatString("importNoFile", name) + " (" +
           std::string(FileReadErrorText(read.error)) + ")");
    return false;
  }
  return ImportProfile(*read.bytes);
}

void PlayerOptions::SetNotation(NumberNotation notation) {
  RovDataManager::Instance().playerData->display.SetNotation(notation);
  RefreshAmounts();
  if (statisticsUI != nullptr && statisticsUI->IsShow()) statisticsUI->UpdateRows();
}

void PlayerOptions::SetCalmAnimations(CalmAnimations level) {
  RovDataManager::Instance().playerData->display.SetCalmAnimations(level);
}

void PlayerOptions::OpenStatistics() {
  if (statisticsUI != nullptr) statisticsUI->Show();
}

}  // namespace rovane
