#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
class Text;
class RovBoxUI;
struct BoxDBData;

// One lucky box of the box panel: its rarity, picture and diamond price; a press buys and opens it.
class RovBoxUIItem : public Component, public BoundWidgets {
 public:
  // The first call sets the box up; every call re-colours the price.
  void Init(int id, RovBoxUI& panel);
  void UpdateCost();
  void BoxPress();

  Widget<Image> boxIcon{this, "boxIcon"};
  Widget<Text> boxName{this, "boxName"};
  Widget<Text> costText{this, "costText"};
  Widget<Button> btn{this, "btn"};

 private:
  const BoxDBData* dbData_ = nullptr;
  RovBoxUI* panel_ = nullptr;
  bool isInit_ = false;
};

}  // namespace rovane
