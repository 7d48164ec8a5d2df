#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/LaunchOptions.h"

namespace rovane {

// What a run of the whole app printed and how it ended.
struct RunResult {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs the app in this process as the command line would, on the shipped data unless `assetRoot`
// names another folder.
inline RunResult RunApp(LaunchOptions options, const std::filesystem::path& assetRoot = ROVANE_DATA_DIR) {
  options.assets = assetRoot;
  std::ostringstream out;
  std::ostringstream err;
  const int code = GameApp::Run(options, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace rovane
