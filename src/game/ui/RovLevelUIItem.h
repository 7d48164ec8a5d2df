#pragma once

#include "engine/core/Component.h"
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
class RovLevelUIItem : public Component {
 public:
  void UpdateItem();
  void LevelBtnPress();
  LevelState State() const { return levelState_; }

  Image* icon = nullptr;
  EquipmentType equipmentType = EquipmentType::None;
  GameObject* costRoot = nullptr;
  // Over the dimmed piece of a level not yet reached.
  GameObject* lockMark = nullptr;
  Text* costText = nullptr;
  Text* progressText = nullptr;
  Button* levelBtn = nullptr;
  RovLevelUI* panel = nullptr;

 private:
  const LevelDBData* dbData_ = nullptr;
  LevelState levelState_ = LevelState::None;
  BigNumber unLockCost_;
};

}  // namespace rovane
