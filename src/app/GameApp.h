#pragma once

#include <ostream>

#include "app/LaunchOptions.h"

namespace rovane {

// The executable's work: set up the services, build the game scene and play it, or inspect the
// store. Errors a user must see go to `err` as one line each. The shipped data is read from
// --assets, else from the folder beside the executable (AssetFolder).
class GameApp {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitStartupFailure = 1;
  // The data tables' folder inside the asset folder.
  static constexpr const char* kTablesFolder = "tables";

  static int Run(const LaunchOptions& options, std::ostream& out, std::ostream& err);

 private:
  static int Play(const LaunchOptions& options, std::ostream& err);
  static int Simulate(const LaunchOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace rovane
