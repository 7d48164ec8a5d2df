// The reader of the saved board ("slotEquInfo"): any text gives slot/id pairs, and the board string
// written from them reads back to the same pairs for every slot of the board.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/core/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::map<int, int> slots = rovane::PlayerData::ParseSlotInfo(text);
  constexpr int kSlots = rovane::PlayerData::kSlotCount;
  const std::map<int, int> reread =
      rovane::PlayerData::ParseSlotInfo(rovane::PlayerData::SlotInfoString(slots, kSlots));
  ROVANE_FUZZ_CHECK(static_cast<int>(reread.size()) == kSlots);
  for (const auto& [index, id] : reread) {
    const auto it = slots.find(index);
    ROVANE_FUZZ_CHECK(id == (it == slots.end() ? 0 : it->second));
  }
  return 0;
}
