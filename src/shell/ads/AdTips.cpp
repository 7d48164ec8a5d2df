#include "shell/ads/AdTips.h"

#include "framework/localization/Localization.h"

namespace rovane {

bool AdTips::IsChinese(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

std::string AdTips::NotReady() { return Localization::Instance().GetString("adNotReady"); }

std::string AdTips::ClosedEarly() { return Localization::Instance().GetString("adClosedEarly"); }

std::string AdTips::ShowFailed() { return Localization::Instance().GetString("adShowFailed"); }

}  // namespace rovane
