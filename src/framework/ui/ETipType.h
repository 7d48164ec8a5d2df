#pragma once

#include <cstdint>

namespace rovane {

// What an entry of the promotion panel opens.
enum class ETipType : std::int32_t {
  OPEN_URL = 0,
  APP_STORE = 1,
  // The players' chat group.
  QUN = 2,
};

}  // namespace rovane
