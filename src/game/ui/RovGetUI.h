#pragma once

#include <memory>
#include <string>

#include "framework/ui/BasePanelV2.h"

namespace rovane {

class Button;
class Image;
class Text;
class RovDailyRewardUI;
struct DailyRewardDBData;
struct Sprite;

// The claim panel of one calendar day: the reward, its description and, for the day that can be
// claimed today, the claim button.
class RovGetUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  using BasePanelV2::Show;
  void Show(const DailyRewardDBData& row, std::shared_ptr<const Sprite> iconS, const std::string& countStr,
            bool canGet);
  // The row's Chinese description for Chinese readers, the English one for everyone else.
  std::string GetDesc() const;
  void GetPress();

  Text* titleText = nullptr;
  Text* countText = nullptr;
  Image* icon = nullptr;
  Text* tipText = nullptr;
  Button* getBtn = nullptr;
  Text* getBtnText = nullptr;
  // The calendar whose entries change state after a claim.
  RovDailyRewardUI* dailyRewardUI = nullptr;

 private:
  const DailyRewardDBData* db_ = nullptr;
};

}  // namespace rovane
