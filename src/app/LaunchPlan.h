#pragma once

#include <vector>

#include "app/scenes/LaunchSceneBuilder.h"
#include "shell/config/EChannelType.h"

namespace rovane {

class SettingsStore;

// Which launch scenes a start plays before the game. Every start shows the logo. The splash movie,
// the game's introduction, plays on a first start only: a returning player goes from the logo to
// the board. The intro, last in both, is the launcher and the loading screen: it shows only while
// the game is still loading when its turn comes (the game loads from the logo on).
class LaunchPlan {
 public:
  using Phase = LaunchSceneBuilder::Phase;

  static std::vector<Phase> Steps(bool returningPlayer);
  // A profile in `store` and no privacy question waiting for its player on `channel`.
  static bool ReturningPlayer(const SettingsStore& store, EChannelType channel);
};

}  // namespace rovane
