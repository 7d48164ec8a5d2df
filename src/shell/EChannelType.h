#pragma once

#include <cstdint>
#include <string_view>

namespace rovane {

// The store a build was published through; it decides which store page a link opens.
enum class EChannelType : std::int32_t {
  GooglePlay = 0,
  AppleStore = 1,
  HYKB = 2,
  CoolApk = 3,
  Game4399 = 4,
  WDJ = 5,
  TapTap = 6,
  Game7723 = 7,
  CCZS = 8,
  TapIO = 9,
  MoMoYu = 10,
  DYOffical = 11,
  MiniGame_TapTap = 12,
  None = 13,
};

}  // namespace rovane
