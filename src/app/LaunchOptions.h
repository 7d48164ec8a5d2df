#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/sim/SimOptions.h"

namespace rovane {

// What the command line asked for.
struct LaunchOptions {
  enum class Command {
    Play,
    StoreDump,
    StoreCheck,
    StoreBackups,
    StoreRestore,
    SaveExport,
    SaveImport,
    Sim,
    Help,
    Version
  };
  static constexpr int kDefaultWindowWidth = 540;
  static constexpr int kDefaultWindowHeight = 960;

  Command command = Command::Play;
  std::optional<std::filesystem::path> dataDir;
  // Where the shipped data is, when not beside the executable.
  std::optional<std::filesystem::path> assets;
  std::optional<std::string> lang;
  std::optional<std::string> channel;
  bool offline = false;
  bool debug = false;
  bool headless = false;
  std::optional<double> runFor;  // game seconds
  bool fast = false;
  // The window's first size, in its own (logical) units.
  int windowWidth = kDefaultWindowWidth;
  int windowHeight = kDefaultWindowHeight;
  // Where to save the last frame shown, as PNG, when the run ends.
  std::optional<std::filesystem::path> screenshot;
  // Where to keep a JSON view of the objects on screen up to date.
  std::optional<std::filesystem::path> uiTree;
  // What --help or --version prints.
  std::string helpText;
  // Which backup `store restore` puts back: 1 is the newest.
  int restoreNumber = 1;
  // Where `save export` writes the profile code (standard output when absent) and `save import` reads it.
  std::optional<std::filesystem::path> saveFile;
  // What `rovane sim` plays.
  SimOptions sim;
};

}  // namespace rovane
