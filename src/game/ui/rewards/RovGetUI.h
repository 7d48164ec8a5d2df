#pragma once

#include <memory>
#include <string>

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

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

  Widget<Text> titleText{this, "titleText"};
  Widget<Text> countText{this, "countText"};
  Widget<Image> icon{this, "icon"};
  Widget<Text> tipText{this, "tipText"};
  Widget<Button> getBtn{this, "getBtn"};
  Widget<Text> getBtnText{this, "getBtnText"};
  // The calendar whose entries change state after a claim.
  RovDailyRewardUI* dailyRewardUI = nullptr;

 private:
  const DailyRewardDBData* db_ = nullptr;
};

}  // namespace rovane
