#pragma once

#include <string>

#include "framework/localization/SystemLanguage.h"
#include "shell/promo/EGameType.h"

namespace rovane {

// One game of the studio: its names in Chinese and English and its page in every store it is on
// (an empty address: not on that store).
struct DuloGameData {
  EGameType gameType = EGameType::None;
  std::string name;
  std::string introduce;
  std::string nameEn;
  std::string introduceEn;
  std::string appleId;
  std::string androidUrl;
  std::string android_TAP_URL;
  std::string android_3839_URL;
  std::string android_COOL_URL;
  std::string android_4399_URL;
  std::string iconName;
  std::string imagePath;
  std::string packageName;

  // Chinese for the Chinese interface languages, else English.
  const std::string& GameName(SystemLanguage language) const;
  const std::string& GameIntroduce(SystemLanguage language) const;
};

}  // namespace rovane
