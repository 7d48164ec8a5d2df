#pragma once

#include "engine/core/Component.h"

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
class RovDailyRewardUIItem : public Component {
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

  Image* iconImage = nullptr;
  Image* getImage = nullptr;
  Image* maskImage = nullptr;
  GameObject* canGetTip = nullptr;
  Text* countText = nullptr;
  // The day's number, so the calendar reads as one.
  Text* dayText = nullptr;
  Button* btn = nullptr;

 private:
  const DailyRewardDBData* db_ = nullptr;
  const BoxDBData* boxDB_ = nullptr;
  RovDailyRewardUI* panel_ = nullptr;
  bool canGet_ = false;
  bool isInit_ = false;
};

}  // namespace rovane
