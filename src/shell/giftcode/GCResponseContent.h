#pragma once

#include <cstdint>
#include <string>

namespace rovane {

// One reward item of a gift-code answer: its name ("金币", "钻石", "传奇") and amount.
struct GCResponseContent {
  std::string name;
  std::int32_t number = 0;
};

}  // namespace rovane
