#pragma once

#include <ostream>

#include "app/sim/SimOptions.h"

namespace rovane {

// `rovane sim`: the parent runs every seed as a child process of this executable (the game's
// runtime is one per process), as many at once as --jobs allows, then writes the combined tables,
// the plot and the milestone table. A child (--seed) plays its one seed.
class SimCommand {
 public:
  static int Run(const SimOptions& options, std::ostream& out, std::ostream& err);

 private:
  static int PlaySeed(const SimOptions& options, std::ostream& err);
  static int PlayAll(const SimOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace rovane
