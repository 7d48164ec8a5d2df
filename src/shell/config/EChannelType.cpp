/*
 * Translates between channels and their names by scanning one shared table, so a channel added
 * there is known in both directions. DetectedChannel is ConfiguredChannel with two results
 * filtered out.
 */
#include "shell/config/EChannelType.h"

#include <array>
#include <utility>

namespace rovane {

namespace {

// The size must match the number of rows: a spare row would be zero-filled, pairing GooglePlay
// with an empty name, and empty text would then match it.
constexpr std::array<std::pair<EChannelType, std::string_view>, 14> kNames{{
    {EChannelType::GooglePlay, "GooglePlay"},
    {EChannelType::AppleStore, "AppleStore"},
    {EChannelType::HYKB, "HYKB"},
    {EChannelType::CoolApk, "CoolApk"},
    {EChannelType::Game4399, "Game4399"},
    {EChannelType::WDJ, "WDJ"},
    {EChannelType::TapTap, "TapTap"},
    {EChannelType::Game7723, "Game7723"},
    {EChannelType::CCZS, "CCZS"},
    {EChannelType::TapIO, "TapIO"},
    {EChannelType::MoMoYu, "MoMoYu"},
    {EChannelType::DYOffical, "DYOffical"},
    {EChannelType::MiniGame_TapTap, "MiniGame_TapTap"},
    {EChannelType::None, "None"},
}};

}  // namespace

std::string ChannelName(EChannelType channel) {
  for (const auto& [value, name] : kNames) {
    if (value == channel) return std::string(name);
  }
  return "None";
}

EChannelType DetectedChannel(std::string_view text) {
  const EChannelType channel = ConfiguredChannel(text);
  // "AppleStore" gives None here, but AppleStore through ConfiguredChannel.
  if (channel == EChannelType::AppleStore || channel == EChannelType::MiniGame_TapTap) return EChannelType::None;
  return channel;
}

EChannelType ConfiguredChannel(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text == name) return value;
  }
  return EChannelType::None;
}

}  // namespace rovane
