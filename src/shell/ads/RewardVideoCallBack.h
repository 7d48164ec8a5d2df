#pragma once

#include <functional>

namespace rovane {

// What a rewarded request pays through: called at most once, only when the reward is earned.
using RewardVideoCallBack = std::function<void()>;

}  // namespace rovane
