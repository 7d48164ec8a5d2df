#pragma once

#include "game/core/Seam.h"

namespace rovane {

// The earnings paid for the time the game was closed.
class OfflineSeam : public Seam {
 public:
  virtual void RewardOfflineCheck() { NotWired(kName, "RewardOfflineCheck"); }

 private:
  static constexpr const char* kName = "offline";
};

}  // namespace rovane
