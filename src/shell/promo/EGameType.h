#pragma once

#include <cstdint>

namespace rovane {

// A game of the studio. The studio's catalogue (data/config/games.toml) numbers the others; None
// stands for "no particular game" (a promotion card then picks one at random).
enum class EGameType : std::int32_t {
  Rovane = 0,
  None = 18,
};

}  // namespace rovane
