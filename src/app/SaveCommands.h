#pragma once

#include <filesystem>
#include <ostream>

#include "app/LaunchOptions.h"

namespace rovane {

// The `save` sub-commands: the profile of a data directory as a profile code (`save export`),
// and a code put in its place after a backup (`save import`). Refused while a game holds the store.
class SaveCommands {
 public:
  static int Run(const LaunchOptions& options, std::ostream& out, std::ostream& err);

 private:
  static int Export(const std::filesystem::path& dataDir, const LaunchOptions& options, std::ostream& out,
                    std::ostream& err);
  static int Import(const std::filesystem::path& dataDir, const LaunchOptions& options, std::ostream& out,
                    std::ostream& err);
};

}  // namespace rovane
