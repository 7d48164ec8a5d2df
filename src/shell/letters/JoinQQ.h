#pragma once

#include "engine/core/Component.h"

namespace rovane {

class Button;
class Settings;

// The community button: opens the players' QQ group set in the settings.
class JoinQQ : public Component {
 public:
  Button* btn = nullptr;
  const Settings* settings = nullptr;

  void Start() override;
  void Join() const;
};

}  // namespace rovane
