#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/config/EChannelType.h"
#include "shell/promo/DuloGameData.h"

namespace rovane {

class Random;

// The studio's games, read from the catalogue at start: lookups by type, random picks for the
// promotion cards, and the store page of a game for the channel this build came from. What Main
// holds as its game list; start-up calls InitDuloGameData once.
class DuloGames {
 public:
  static constexpr const char* kCatalogueFile = "config/games.toml";

  DuloGames(EGameType gameType, EChannelType channelType) : gameType_(gameType), channelType_(channelType) {}

  // Rebuilds the list from the catalogue's text; on an error the list is empty and `error` says why.
  bool InitDuloGameData(std::string_view catalogue, std::string& error);
  static DuloGameData CreateDuloGameData(std::string nameCN, std::string introduceCN, std::string nameEN,
                                         std::string introduceEN, std::string appleId, std::string androidUrl,
                                         std::string tapUrl, std::string coolApkUrl, std::string kbUrl,
                                         std::string url4399, std::string iconFileName, EGameType gameType,
                                         std::string packageName);

  // The first record of that type, or nullptr.
  const DuloGameData* GetDuloGameData(EGameType gameType) const;
  // This game's record (remembered as curGameData), or nullptr.
  const DuloGameData* GetCurDuloGameData();
  // A random record of another game; nullptr when the list has none.
  const DuloGameData* GetRandomDuloGameData(Random& random) const;
  // A random entry of adGameList that has a record (the others are skipped); nullptr when none has.
  const DuloGameData* GetRandomAdGameData(Random& random) const;

  // The store page of `data` for this channel (isKB: the HYKB page, except on Google Play).
  std::string StorePage(const DuloGameData& data, bool isKB) const;
  // False (logged) without a record or when the chosen store has no page for it.
  bool OpenGameOnMarket(const DuloGameData* data, bool isKB) const;
  bool OpenCurGameOnMarket(bool isKB);
  // Whether a package is installed: the desktop has no such packages, so always false.
  static bool CheckInstall(std::string_view packageName);

  const std::vector<DuloGameData>& duloGameDataList() const { return duloGameDataList_; }
  std::vector<EGameType> adGameList;
  const DuloGameData* curGameData = nullptr;

 private:
  EGameType gameType_;
  EChannelType channelType_;
  std::vector<DuloGameData> duloGameDataList_;
};

}  // namespace rovane
