#pragma once

#include <string>

#include "framework/localization/SystemLanguage.h"
#include "framework/ui/BasePanelUI.h"
#include "shell/ads/RewardVideoCallBack.h"

namespace rovane {

class Button;
class DuloGames;
class Text;

// The studio's thank-you letter, shown in place of a rewarded video: any of its buttons pays the
// request's reward without an ad; closing it pays nothing.
class ThanksUI : public BasePanelUI {
 public:
  ThanksUI() : BasePanelUI("ThanksRoot", "thanksCloseBtn") {}

  Widget<Text> contentText{this, "thanksContentText"};
  Widget<Button> getRewardBtn{this, "getRewardBtn"};
  Widget<Button> qqBtn{this, "qqBtn"};
  Widget<Button> gameInfoBtn{this, "gameInfoBtn"};
  Widget<Text> getRewardText{this, "getRewardText"};
  Widget<Text> qqText{this, "qqText"};
  Widget<Text> gameInfoText{this, "gameInfoText"};
  RewardVideoCallBack rewardCB;
  // Where the QQ and forum buttons lead: this game's community group (none yet: empty) and, through
  // the studio's games, its store page.
  std::string qqGroup;
  DuloGames* games = nullptr;

  void BtnEvent() override;
  using BasePanelUI::Show;
  // The letter's callback is the reward of the request it answers, not a hide callback.
  void Show(RewardVideoCallBack rewardCallBack) override;
  // Pays the stored reward once: it is cleared as it is paid.
  void GetReward();

 private:
  void SetTexts();
  void HideStudioButtons();
};

}  // namespace rovane
