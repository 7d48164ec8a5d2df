#include "shell/thanks/ThanksUI.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/links/LinkOpener.h"
#include "shell/promo/DuloGames.h"

namespace rovane {

namespace {

// Our labels' rich text names colours by hex only; the letters name theirs.
constexpr std::string_view kNamedRed = "<color=red>";
constexpr std::string_view kHexRed = "<color=#FF0000>";

// Replaces each named red tag in place. The search resumes at the same spot, which still ends
// because the hex tag does not contain the named one.
std::string WithHexColours(std::string text) {
  for (std::size_t at = text.find(kNamedRed); at != std::string::npos; at = text.find(kNamedRed, at)) {
    text.replace(at, kNamedRed.size(), kHexRed);
  }
  return text;
}

void SetText(Text* label, const char* key) {
  if (label != nullptr) label->text = WithHexColours(Localization::Instance().GetString(key));
}

void SetShown(Button* button, bool shown) {
  if (button != nullptr) button->gameObject().SetActive(shown);
}

}  // namespace

void ThanksUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (getRewardBtn != nullptr)
    getRewardBtn->onClick.Subscribe([this] {
      GetReward();
      Hide();
    });
  if (qqBtn != nullptr)
    qqBtn->onClick.Subscribe([this] {
      GetReward();
      LinkOpener::Open(qqGroup, "this game's community group");
      Hide();
    });
  if (gameInfoBtn != nullptr)
    gameInfoBtn->onClick.Subscribe([this] {
      GetReward();
      if (games != nullptr) {
        games->OpenCurGameOnMarket(false);
      } else {
        Log::Error("data is null");
      }
      Hide();
    });
}

void ThanksUI::Show(RewardVideoCallBack rewardCallBack) {
  BasePanelUI::Show();
  rewardCB = std::move(rewardCallBack);
  HideStudioButtons();
  SetTexts();
  HideStudioButtons();
}

void ThanksUI::GetReward() {
  // The member is emptied before the call, so a reward that stores a new callback here does not
  // have it wiped afterwards. An empty callback is skipped.
  if (RewardVideoCallBack reward = std::exchange(rewardCB, nullptr)) reward();
}

void ThanksUI::SetTexts() {
  SetText(contentText, "thanksLetter");
  SetText(getRewardText, "thanksGetReward");
  SetText(qqText, "thanksQQ");
  SetText(gameInfoText, "thanksForum");
}

void ThanksUI::HideStudioButtons() {
  SetShown(qqBtn, false);
  SetShown(gameInfoBtn, false);
}

}  // namespace rovane
