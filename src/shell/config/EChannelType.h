#pragma once

#include <string>
#include <string_view>

namespace rovane {

// The store channel a build was published to, stored and compared as these integers.
enum class EChannelType {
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

// The enumeration name ("TapTap"), which the ad network is told.
std::string ChannelName(EChannelType channel);
// The channel a store reports by its exact, case-sensitive text; None for any other text. The two
// configured-only channels are never detected.
EChannelType DetectedChannel(std::string_view text);
// The channel a setting names by its enumeration name, configured-only ones included.
EChannelType ConfiguredChannel(std::string_view name);

}  // namespace rovane
