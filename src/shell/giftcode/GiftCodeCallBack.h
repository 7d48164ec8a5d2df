#pragma once

#include <functional>

#include "shell/giftcode/GCResponseData.h"

namespace rovane {

// Told a redeemed code's checked answer; it pays the items.
using GiftCodeCallBack = std::function<void(const GCResponseData&)>;

}  // namespace rovane
