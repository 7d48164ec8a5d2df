#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class AchievementPlayerData;
class Button;
class GameObject;
class Image;
class Text;

// One achievement: its icon, level, goal, progress and reward, and the button that claims it.
class RovAchievementItem : public Component, public BoundWidgets {
 public:
  // Shows `record`; the first call also wires the button.
  void Init(AchievementPlayerData& record);
  void UpdateItem();
  void GetPress();

  const AchievementPlayerData* Record() const { return achPlayerData_; }

  Widget<Text> achNameText{this, "achNameText"};
  Widget<Text> achProgressText{this, "achProgressText"};
  Widget<Text> levelText{this, "levelText"};
  Widget<Button> getBtn{this, "getBtn"};
  Widget<Text> getBtnText{this, "getBtnText"};
  Widget<Text> rewardText{this, "rewardText"};
  Widget<Image> achIcon{this, "achIcon"};
  Widget<GameObject> maskObj{this, "maskObj"};
  Widget<GameObject> rewardRoot{this, "rewardRoot"};
  Widget<GameObject> clearRoot{this, "clearRoot"};
  Widget<Text> clearText{this, "clearText"};

 private:
  AchievementPlayerData* achPlayerData_ = nullptr;
};

}  // namespace rovane
