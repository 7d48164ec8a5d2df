#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class GameObject;
class Image;
class Text;
class RovDailyRewardUI;
struct BoxDBData;
struct DailyRewardDBData;

// One day of the calendar: its reward's icon and amount, and whether it was claimed, can be claimed
// today or waits. A press opens the claim panel.
class RovDailyRewardUIItem : public Component, public BoundWidgets {
 public:
  // The first call remembers the row and wires the button; every call refreshes the state.
  void Init(const DailyRewardDBData& row, RovDailyRewardUI& panel);
  void InitIcon();
  // Gold rewards read as hours below a day and as days from then on.
  void InitRewardTime(int h);
  void UpdateState();
  void Press();

  bool CanGet() const { return canGet_; }
  const DailyRewardDBData* Row() const { return db_; }

  Widget<Image> iconImage{this, "iconImage"};
  Widget<Image> getImage{this, "getImage"};
  Widget<Image> maskImage{this, "maskImage"};
  Widget<GameObject> canGetTip{this, "canGetTip"};
  Widget<Text> countText{this, "countText"};
  // The day's number, so the calendar reads as one.
  Widget<Text> dayText{this, "dayText"};
  Widget<Button> btn{this, "btn"};

 private:
  const DailyRewardDBData* db_ = nullptr;
  const BoxDBData* boxDB_ = nullptr;
  RovDailyRewardUI* panel_ = nullptr;
  bool canGet_ = false;
  bool isInit_ = false;
};

}  // namespace rovane
