/*
 * Picks a record's Chinese or English texts by interface language; simplified, traditional and
 * plain Chinese count as Chinese, and the returned references live as long as the record.
 */
#include "shell/promo/DuloGameData.h"

namespace rovane {

namespace {
bool IsChinese(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}
}  // namespace

const std::string& DuloGameData::GameName(SystemLanguage language) const { return IsChinese(language) ? name : nameEn; }

const std::string& DuloGameData::GameIntroduce(SystemLanguage language) const {
  return IsChinese(language) ? introduce : introduceEn;
}

}  // namespace rovane
