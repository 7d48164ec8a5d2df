#include "app/sim/SimCommand.h"

namespace rovane {

// A page can start no processes, and the simulator plays each seed in one of its own.
int SimCommand::Run(const SimOptions& /*options*/, const std::filesystem::path& /*assets*/, std::ostream& /*out*/,
                    std::ostream& err) {
  err << "rovane sim: the simulator runs in the desktop build only\n";
  return kExitFailure;
}

}  // namespace rovane
