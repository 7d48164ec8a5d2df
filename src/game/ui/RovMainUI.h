#pragma once

#include "engine/core/Singleton.h"

namespace rovane {

// The main screen over the board. Its one-second tick drives forging and, while that bonus runs,
// the automatic merge.
class RovMainUI : public Singleton<RovMainUI> {
 public:
  static constexpr float kUpdateTimeInterval = 1.0f;
  static constexpr float kAutoMergeInterval = 1.0f;

  // Shown once at start-up: starts the tick.
  void Show();
  void MainUITimeTick();
  // Forges when the forge time is due; true when it was due, whether or not a piece fitted.
  bool CheckCreateNewItem();

  float curTime = 0.0f;
  float updateTimeInterval = kUpdateTimeInterval;
  float autoMergeTime = 0.0f;
};

}  // namespace rovane
