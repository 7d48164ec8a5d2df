#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "game/db/GameTables.h"

namespace rovane {

// Where the data shipped with the game is (tables, texts, layouts, pictures, sounds, settings):
// --assets, else share/games/rovane beside the executable's folder (Debian's layout for games). A
// build tree is laid out like an installed prefix, so one rule serves both.
class AssetFolder {
 public:
  // From the folder holding the executable to the asset folder: <prefix>/games to
  // <prefix>/share/games/rovane.
  static constexpr const char* kBesideExecutable = "../share/games/rovane";

  // The folder to read from, or nullopt and one line naming the folder and what it lacks.
  // `executable` is the running executable's file, nullopt when the platform cannot tell.
  static std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& flag,
                                                      const std::optional<std::filesystem::path>& executable,
                                                      std::string& error);

  // The shipped tables from the folder `flag` or the executable names, or nullopt after one line to
  // `err` saying why not: what the store and save commands that hold values to the tables read.
  static std::optional<GameTables> LoadTables(const std::optional<std::filesystem::path>& flag, std::ostream& err);
};

}  // namespace rovane
