#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Image;
class Text;

// Announces a piece reached for the first time: its picture and name. The stone it earns was
// counted where the piece was reached; this panel only shows it.
class RovNewEquipmentUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  using BasePanelV2::Show;
  // The piece `id` of the current equipment type.
  void Show(int id);

  Widget<Image> newEquipIcon{this, "newEquipIcon"};
  Widget<Text> newEquipNameText{this, "newEquipNameText"};
  Widget<Text> titleText{this, "titleText"};
};

}  // namespace rovane
