#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace rovane {

struct SDKDataV2;

// The 4399 adapter: reads its game key and screen orientation, nothing more.
class Game4399SDK : public Singleton<Game4399SDK> {
 public:
  std::string gameKey;
  int orientation = 0;

  void InitSDK(const SDKDataV2& data);
};

}  // namespace rovane
