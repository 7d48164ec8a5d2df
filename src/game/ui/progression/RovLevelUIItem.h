#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"
#include "game/base/BigNumber.h"
#include "game/base/GameEnums.h"

namespace rovane {

class Button;
class GameObject;
class Image;
class Text;
class RovLevelUI;
struct LevelDBData;

// One level of the level panel: its equipment picture, its progress or price, and the button that
// enters it when it is the next one.
class RovLevelUIItem : public Component, public BoundWidgets {
 public:
  void UpdateItem();
  void LevelBtnPress();
  LevelState State() const { return levelState_; }

  Widget<Image> icon{this, "icon"};
  EquipmentType equipmentType = EquipmentType::None;
  Widget<GameObject> costRoot{this, "costRoot"};
  // Over the dimmed piece of a level not yet reached.
  Widget<GameObject> lockMark{this, "lockMark"};
  Widget<Text> costText{this, "costText"};
  Widget<Text> progressText{this, "progressText"};
  Widget<Button> levelBtn{this, "levelBtn"};
  RovLevelUI* panel = nullptr;

 private:
  const LevelDBData* dbData_ = nullptr;
  LevelState levelState_ = LevelState::None;
  BigNumber unLockCost_;
};

}  // namespace rovane
