/*
 * Parses the TOML catalogue into records and answers lookups, random picks and store page requests
 * from them. InitDuloGameData has to succeed before the lookups can find anything. They return
 * pointers into duloGameDataList_, so a rebuild, or assigning a new DuloGames over this one,
 * leaves pointers handed out earlier dangling. The game type and channel given to the constructor
 * decide which record is the current game and which store address is opened.
 */
#include "shell/promo/DuloGames.h"

#include <toml++/toml.h>

#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "shell/links/LinkOpener.h"

namespace rovane {

namespace {

// A missing key, or one that is not a string, reads as an empty string, so gameType is the one
// field a row must have.
std::string Text(const toml::table& row, std::string_view key) { return row[key].value_or(std::string()); }

std::optional<DuloGameData> ReadGame(const toml::table& row, std::string& error) {
  const std::optional<std::int64_t> type = row["gameType"].value<std::int64_t>();
  // Zero is a valid type. The number of None is refused, so looking up None finds no record.
  if (!type || *type < 0 || *type == static_cast<std::int64_t>(EGameType::None)) {
    error = "a game without a valid gameType (" + Text(row, "name") + ")";
    return std::nullopt;
  }
  // The cast accepts numbers without an enumerator, as EGameType has a fixed underlying type; most
  // catalogue games rely on this. Arguments follow the parameter order, with coolApkUrl before
  // kbUrl.
  return DuloGames::CreateDuloGameData(
      Text(row, "name"), Text(row, "introduce"), Text(row, "nameEn"), Text(row, "introduceEn"), Text(row, "appleId"),
      Text(row, "androidUrl"), Text(row, "tapUrl"), Text(row, "coolApkUrl"), Text(row, "kbUrl"), Text(row, "url4399"),
      Text(row, "iconName"), static_cast<EGameType>(*type), Text(row, "packageName"));
}

}  // namespace

DuloGameData DuloGames::CreateDuloGameData(std::string nameCN, std::string introduceCN, std::string nameEN,
                                           std::string introduceEN, std::string appleId, std::string androidUrl,
                                           std::string tapUrl, std::string coolApkUrl, std::string kbUrl,
                                           std::string url4399, std::string iconFileName, EGameType gameType,
                                           std::string packageName) {
  // The values follow the field order of DuloGameData, not the parameter order: kbUrl goes to
  // android_3839_URL ahead of coolApkUrl. All of these are strings, so a swap would compile
  // unnoticed. The empty string fills imagePath, which has no parameter.
  return DuloGameData{gameType,
                      std::move(nameCN),
                      std::move(introduceCN),
                      std::move(nameEN),
                      std::move(introduceEN),
                      std::move(appleId),
                      std::move(androidUrl),
                      std::move(tapUrl),
                      std::move(kbUrl),
                      std::move(coolApkUrl),
                      std::move(url4399),
                      std::move(iconFileName),
                      std::string(),
                      std::move(packageName)};
}

bool DuloGames::InitDuloGameData(std::string_view catalogue, std::string& error) {
  // Cleared before parsing, so a failure further down leaves no old records behind; curGameData
  // goes too because it points into the list.
  duloGameDataList_.clear();
  adGameList.clear();
  curGameData = nullptr;
  toml::table table;
  try {
    table = toml::parse(catalogue, std::string_view(kCatalogueFile));
  } catch (const toml::parse_error& parseError) {
    error = std::string(kCatalogueFile) + ": " + std::string(parseError.description());
    return false;
  }
  // Rows gather in local lists and are moved into the members at the end, so a bad row halfway
  // through publishes nothing.
  std::vector<DuloGameData> games;
  std::vector<DuloGameData> appleOnly;
  const toml::array* rows = table["game"].as_array();
  for (std::size_t i = 0; rows != nullptr && i < rows->size(); ++i) {
    const toml::table* row = rows->get(i)->as_table();
    std::optional<DuloGameData> game = row == nullptr ? std::nullopt : ReadGame(*row, error);
    if (!game) {
      // Rows are counted from one in the message: a fault in the first row, i = 0, is reported as
      // game 1.
      error = std::string(kCatalogueFile) + ": game " + std::to_string(i + 1) + ": " + error;
      return false;
    }
    ((*row)["appleOnly"].value_or(false) ? appleOnly : games).push_back(std::move(*game));
  }
  // Appended last, so when a type appears in both lists GetDuloGameData finds the general record
  // first.
  if (channelType_ == EChannelType::AppleStore) games.insert(games.end(), appleOnly.begin(), appleOnly.end());
  std::vector<EGameType> ads;
  if (const toml::array* list = table["adGameList"].as_array()) {
    for (const toml::node& entry : *list) {
      // Entries that are not integers are dropped. Types without a record are kept here and passed
      // over when a card is drawn.
      if (auto type = entry.value<std::int64_t>()) ads.push_back(static_cast<EGameType>(*type));
    }
  }
  duloGameDataList_ = std::move(games);
  adGameList = std::move(ads);
  return true;
}

const DuloGameData* DuloGames::GetDuloGameData(EGameType gameType) const {
  for (const DuloGameData& data : duloGameDataList_) {
    if (data.gameType == gameType) return &data;
  }
  return nullptr;
}

// Looks the record up anew on each call, which refreshes curGameData after a rebuild.
const DuloGameData* DuloGames::GetCurDuloGameData() {
  curGameData = GetDuloGameData(gameType_);
  return curGameData;
}

const DuloGameData* DuloGames::GetRandomDuloGameData(Random& random) const {
  // Drawn among the other games only, so it never loops waiting for one that is not there.
  std::vector<const DuloGameData*> others;
  for (const DuloGameData& data : duloGameDataList_) {
    if (data.gameType != gameType_) others.push_back(&data);
  }
  if (others.empty()) return nullptr;
  return others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))];
}

const DuloGameData* DuloGames::GetRandomAdGameData(Random& random) const {
  std::vector<const DuloGameData*> offered;
  // A type listed twice is offered twice and so is drawn more often: with entries 3, 3 and 5, all
  // on record, type 3 holds two of the three places.
  for (EGameType type : adGameList) {
    if (const DuloGameData* data = GetDuloGameData(type)) offered.push_back(data);
  }
  if (offered.empty()) return nullptr;
  return offered[static_cast<std::size_t>(random.Range(0, static_cast<int>(offered.size())))];
}

// Google Play is tested before isKB, so its builds stay on androidUrl. Elsewhere isKB overrides
// the channel: on Game4399, true gives android_3839_URL and false gives android_4399_URL. Channels
// without a case use the TapTap page.
std::string DuloGames::StorePage(const DuloGameData& data, bool isKB) const {
  if (channelType_ == EChannelType::GooglePlay) return data.androidUrl;
  if (isKB) return data.android_3839_URL;
  switch (channelType_) {
    case EChannelType::HYKB:
      return data.android_3839_URL;
    case EChannelType::CoolApk:
      return data.android_COOL_URL;
    case EChannelType::Game4399:
      return data.android_4399_URL;
    default:
      return data.android_TAP_URL;
  }
}

bool DuloGames::OpenGameOnMarket(const DuloGameData* data, bool isKB) const {
  if (data == nullptr) {
    Log::Error("data is null");
    return false;
  }
  return LinkOpener::Open(StorePage(*data, isKB), "the store page of " + data->nameEn);
}

bool DuloGames::OpenCurGameOnMarket(bool isKB) { return OpenGameOnMarket(GetCurDuloGameData(), isKB); }

bool DuloGames::CheckInstall(std::string_view /*packageName*/) { return false; }

}  // namespace rovane
