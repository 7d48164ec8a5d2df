/*
 * Picks each tip's wording by language. IsChinese makes the choice for the three messages, and
 * AdOverlay asks it too, so the ad and the tips agree on the language.
 */
#include "shell/ads/AdTips.h"

namespace rovane {

bool AdTips::IsChinese(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

std::string AdTips::NotReady(SystemLanguage language) {
  return IsChinese(language) ? "广告加载中......" : "Ad is not ready";
}

std::string AdTips::ClosedEarly(SystemLanguage language) {
  return IsChinese(language) ? "广告未看完，没有奖励" : "The ad was closed early: no reward";
}

std::string AdTips::ShowFailed(SystemLanguage language) {
  return IsChinese(language) ? "广告播放失败，没有奖励" : "The ad could not be shown: no reward";
}

}  // namespace rovane
