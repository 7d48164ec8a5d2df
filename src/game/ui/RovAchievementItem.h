#pragma once

#include "engine/core/Component.h"

namespace rovane {

class AchievementPlayerData;
class Button;
class GameObject;
class Image;
class Text;

// One achievement: its icon, level, goal, progress and reward, and the button that claims it.
class RovAchievementItem : public Component {
 public:
  // Shows `record`; the first call also wires the button.
  void Init(AchievementPlayerData& record);
  void UpdateItem();
  void GetPress();

  const AchievementPlayerData* Record() const { return achPlayerData_; }

  Text* achNameText = nullptr;
  Text* achProgressText = nullptr;
  Text* levelText = nullptr;
  Button* getBtn = nullptr;
  Text* getBtnText = nullptr;
  Text* rewardText = nullptr;
  Image* achIcon = nullptr;
  GameObject* maskObj = nullptr;
  GameObject* rewardRoot = nullptr;
  GameObject* clearRoot = nullptr;
  Text* clearText = nullptr;

 private:
  AchievementPlayerData* achPlayerData_ = nullptr;
};

}  // namespace rovane
