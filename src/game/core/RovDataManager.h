#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/core/BoardSeam.h"
#include "game/core/OfflineSeam.h"
#include "game/core/ProfileContext.h"
#include "game/core/ScreenSeam.h"
#include "game/core/SoundSeam.h"
#include "game/db/GameTables.h"

namespace rovane {

class PlayerData;

// Holds the data tables and their lookups, and owns the player profile.
class RovDataManager : public Singleton<RovDataManager> {
 public:
  // Out of line, where PlayerData is complete: its includers need not include it.
  RovDataManager();
  ~RovDataManager() override;

  // The tables are assigned when the scene is built, before the game starts.
  void SetTables(GameTables tables) { tables_ = std::move(tables); }
  const GameTables& tables() const { return tables_; }
  // The features above the profile and the managers, as far as the scene wires them in; until then
  // each call says once that it reached nothing.
  void SetBoard(BoardSeam& seam) { board_ = &seam; }
  void SetScreens(ScreenSeam& seam) { screens_ = &seam; }
  void SetSound(SoundSeam& seam) { sound_ = &seam; }
  void SetOffline(OfflineSeam& seam) { offline_ = &seam; }
  BoardSeam& board() const { return *board_; }
  ScreenSeam& screens() const { return *screens_; }
  SoundSeam& sound() const { return *sound_; }
  OfflineSeam& offline() const { return *offline_; }
  ProfileContext profileContext();

  const BoxDBData* GetBoxDB(int id) const { return tables_.GetBoxDB(id); }
  const RunesDBData* GetRunesDBData(int id) const { return tables_.GetRunesDBData(id); }
  const AchievementDBData* GetAchievementDBData(int achLevel, AchType achType) const {
    return tables_.GetAchievementDBData(achLevel, achType);
  }
  const LevelDBData* GetLevelDBData(EquipmentType et) const { return tables_.GetLevelDBData(et); }
  const EquipmentDBData* GetEquipmentDBData(int id, EquipmentType et) const {
    return tables_.GetEquipmentDBData(id, et);
  }

  // Groups the equipment rows by type, in table order. Runs once at start-up.
  void InitDBData();
  void InitPlayerData();
  void InitData();

  std::map<EquipmentType, std::vector<const EquipmentDBData*>> equipmentDBListDic;
  std::unique_ptr<PlayerData> playerData;
  bool initFinish = false;

 private:
  GameTables tables_;
  BoardSeam unwiredBoard_;
  ScreenSeam unwiredScreens_;
  SoundSeam unwiredSound_;
  OfflineSeam unwiredOffline_;
  BoardSeam* board_ = &unwiredBoard_;
  ScreenSeam* screens_ = &unwiredScreens_;
  SoundSeam* sound_ = &unwiredSound_;
  OfflineSeam* offline_ = &unwiredOffline_;
};

}  // namespace rovane
