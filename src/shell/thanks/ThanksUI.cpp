/*
 * Shows a letter in the player's language and pays the waiting request's reward when one of its
 * buttons is clicked. Show stores the reward callback and fills in the texts. The click handlers
 * wired in BtnEvent all go through GetReward, which empties the callback as it pays, so a second
 * click pays nothing.
 */
#include "shell/thanks/ThanksUI.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/ads/AdTips.h"
#include "shell/links/LinkOpener.h"
#include "shell/promo/DuloGames.h"

namespace rovane {

namespace {

constexpr const char* kChineseLetter =
    "<size=38>DuloGame 工作室的感谢信</size>\n\n感谢您玩我们工作室的游戏！\n"
    "为了给您带来更好的游戏体验，本次<color=red>广告无需观看</color>，关闭本感谢信后，可以"
    "<color=red>直接获得</color>相应奖励！这样的感谢信在后续的游戏中还会收到很多次。\n"
    "如果您觉得游戏还不错，希望可以给我们一个好评，不要吝啬您的赞美之词，非常感谢！\n"
    "如有不足之处，希望可以批评指正，多提宝贵意见，我们一定会努力改正！\n"
    "欢迎大家来游戏论坛或者QQ群畅所欲言~";
constexpr const char* kSpanishLetter =
    "<size=38>DuloGameStudio le expresa su agradecimiento</size>\n\n¡Gracias por jugar nuestro juego! En esta "
    "ocasión, no es necesario ver el anuncio; puedes recibir tu recompensa directamente.";
constexpr const char* kEnglishLetter =
    "<size=38>Thank you from DuloGameStudio</size>\n\nThank you for playing our game. You don't need to watch this "
    "AD to receive rewards directly\nIf you like our game, I hope you can give it a positive review";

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

void SetText(Text* label, const char* text) {
  if (label != nullptr) label->text = WithHexColours(text);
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
  // Overwrites a reward left by an earlier letter that was closed without a click, so that one is
  // never paid later.
  rewardCB = std::move(rewardCallBack);
  HideStudioButtons();
  SetTexts(Localization::Instance().curLanguage);
  HideStudioButtons();
}

void ThanksUI::GetReward() {
  // The member is emptied before the call, so a reward that stores a new callback here does not
  // have it wiped afterwards. An empty callback is skipped.
  if (RewardVideoCallBack reward = std::exchange(rewardCB, nullptr)) reward();
}

void ThanksUI::SetTexts(SystemLanguage lang) {
  if (AdTips::IsChinese(lang)) {
    SetText(contentText, kChineseLetter);
    SetText(getRewardText, "获得奖励");
    SetText(qqText, "QQ群");
    SetText(gameInfoText, "游戏论坛");
    return;
  }
  // Only the letter and the reward label are set here; the two studio labels keep their earlier
  // text, and Show hides their buttons.
  if (lang == SystemLanguage::Spanish) {
    SetText(contentText, kSpanishLetter);
    SetText(getRewardText, "Recoger");
    return;
  }
  SetText(contentText, kEnglishLetter);
  SetText(getRewardText, "Get Reward");
  SetText(qqText, "QQ");
  SetText(gameInfoText, "Forum");
}

void ThanksUI::HideStudioButtons() {
  SetShown(qqBtn, false);
  SetShown(gameInfoBtn, false);
}

}  // namespace rovane
