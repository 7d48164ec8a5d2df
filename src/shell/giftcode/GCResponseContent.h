#pragma once

#include <cstdint>
#include <string>

namespace rovane {

// One reward item of a gift-code answer: its name ("金币", "钻石", "传奇") and amount.
struct GCResponseContent {
  static constexpr const char* kGold = "金币";
  static constexpr const char* kDiamonds = "钻石";
  static constexpr const char* kLegendBox = "传奇";

  std::string name;
  std::int32_t number = 0;
};

}  // namespace rovane
