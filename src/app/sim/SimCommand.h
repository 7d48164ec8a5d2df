#pragma once

#include <filesystem>
#include <ostream>

#include "app/sim/SimOptions.h"

namespace rovane {

// `rovane sim`: the parent runs every seed as a child process of this executable (the game's
// runtime is one per process), as many at once as --jobs allows, then writes the combined tables,
// the plot and the milestone table. A child (--seed) plays its one seed.
class SimCommand {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitFailure = 1;

  // `assets` is the shipped data the game reads; the children are told the same folder.
  static int Run(const SimOptions& options, const std::filesystem::path& assets, std::ostream& out, std::ostream& err);

 private:
  static int PlaySeed(const SimOptions& options, const std::filesystem::path& assets, std::ostream& err);
  static int PlayAll(const SimOptions& options, const std::filesystem::path& assets, std::ostream& out,
                     std::ostream& err);
};

}  // namespace rovane
