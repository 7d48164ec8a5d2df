#pragma once

#include "game/core/ProfileContext.h"

namespace rovane {

struct RunesDBData;
class SlotItem;

// The persistent record of one board slot: its open rune sockets, the runes in them and their
// summed effects.
class PlayerSlotInfoData {
 public:
  static constexpr int kMaxRunesSlotCount = 3;
  static constexpr int kSecondSocketCost = 25;
  static constexpr int kThirdSocketCost = 50;

  explicit PlayerSlotInfoData(const ProfileContext& context) : context_(context) {}

  void Init(int index);
  // Puts rune `runesId` into socket `runesIndex` (0-2); the inventory is not touched.
  void UseRunes(int runesIndex, int runesId);
  // Empties a socket; the rune does not go back to the inventory.
  void UnuseRunes(int runesIndex);
  // Opens one more socket (the caller charges the diamonds and keeps the count below three).
  void UnLockNewRunesSlot();
  void UpdateRunesData();
  // The rune id in socket `runesIndex`; 0 for an empty socket or an index beyond the three.
  int RuneIdAt(int runesIndex) const;

  int slotIndex = 0;
  int runesSlotCount = 1;
  int runes1Id = 0;
  int runes2Id = 0;
  int runes3Id = 0;
  float effectValue_Profit = 0.0f;
  float effectValue_Haste = 0.0f;
  float effectValue_Fortune = 0.0f;
  const RunesDBData* dbData1 = nullptr;
  const RunesDBData* dbData2 = nullptr;
  const RunesDBData* dbData3 = nullptr;
  SlotItem* slotItem = nullptr;
  int upgradeCost = 0;

 private:
  int* SocketId(int runesIndex);
  const RunesDBData* RowOf(int runeId) const;
  void ApplySocketCost();
  void RefreshProfit(const RunesDBData* changed);

  ProfileContext context_;
};

}  // namespace rovane
