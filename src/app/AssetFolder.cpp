#include "app/AssetFolder.h"

#include <array>
#include <ostream>
#include <system_error>

#include "app/GameApp.h"
#include "engine/platform/ExecutablePath.h"

namespace rovane {

namespace {

constexpr const char* kHint = " (pass --assets DIR)";

// The entries every start reads or may read; checking them up front turns a wrong folder into one
// clear line instead of a table error or silently missing pictures later on.
struct RequiredEntry {
  const char* path;
  std::filesystem::file_type type;
};

constexpr std::array<RequiredEntry, 7> kRequired = {{
    {"config/settings.toml", std::filesystem::file_type::regular},
    {"tables", std::filesystem::file_type::directory},
    {"lang", std::filesystem::file_type::directory},
    {"ui", std::filesystem::file_type::directory},
    {"icon", std::filesystem::file_type::directory},
    {"UI", std::filesystem::file_type::directory},
    {"Sound", std::filesystem::file_type::directory},
}};

// Follows symbolic links, as the build tree's share/games/rovane is one; errors read as "not there".
std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
  std::error_code failure;
  return std::filesystem::status(path, failure).type();
}

// What `folder` lacks of the shipped data, as a comma-separated list; empty when nothing.
std::string Lacks(const std::filesystem::path& folder) {
  std::string lacks;
  for (const RequiredEntry& entry : kRequired) {
    if (TypeOf(folder / entry.path) == entry.type) continue;
    if (!lacks.empty()) lacks += ", ";
    lacks += entry.path;
    if (entry.type == std::filesystem::file_type::directory) lacks += '/';
  }
  return lacks;
}

}  // namespace

std::optional<std::filesystem::path> AssetFolder::Resolve(const std::optional<std::filesystem::path>& flag,
                                                          const std::optional<std::filesystem::path>& executable,
                                                          std::string& error) {
  if (!flag && !executable) {
    error = std::string("no asset folder: cannot tell where the executable is") + kHint;
    return std::nullopt;
  }
  const std::filesystem::path folder =
      flag ? *flag : (executable->parent_path() / kBesideExecutable).lexically_normal();
  if (TypeOf(folder) != std::filesystem::file_type::directory) {
    error = "no asset folder at " + folder.string() + kHint;
    return std::nullopt;
  }
  if (const std::string lacks = Lacks(folder); !lacks.empty()) {
    error = "the asset folder " + folder.string() + " lacks " + lacks + kHint;
    return std::nullopt;
  }
  return folder;
}

std::optional<GameTables> AssetFolder::LoadTables(const std::optional<std::filesystem::path>& flag, std::ostream& err) {
  std::string error;
  const std::optional<std::filesystem::path> folder = Resolve(flag, ExecutablePath::Find(), error);
  std::optional<GameTables> tables;
  if (folder) tables = GameTables::Load(*folder / GameApp::kTablesFolder, error);
  if (!tables) err << "rovane: " << error << '\n';
  return tables;
}

}  // namespace rovane
