#pragma once

#include <any>
#include <vector>

#include "framework/event/Event.h"
#include "framework/ui/BasePanelV2.h"

namespace rovane {

class Button;
class GameObject;
class LanguageBtn;
class Slider;
class Text;
struct GCResponseData;

// The settings panel: the sound and music switches and volumes, the slider that moves the game UI's
// top edge down (notches, camera cut-outs), the language buttons, the privacy policy and user
// agreement, and the gift-code entry whose answer it pays.
class RovSettingUI : public BasePanelV2 {
 public:
  static constexpr int kTopPosMax = 100;

  void OnEnable() override;
  void OnDisable() override;
  void BtnEvent() override;
  void Show() override;
  // Hides the panel and stores the top offset when it changed.
  void Hide() override;

  // The slider's value `v` (0..1) as the top offset, applied at once while the player drags.
  void OnTopPosChanged(float v);
  void RefreshSound();
  void RefreshMusic();
  void UpdateText();
  // Pays a redeemed code's items and closes the gift-code panel.
  static void GiftCodeReward(const GCResponseData& answer);

  Button* soundBtn = nullptr;
  GameObject* soundOn = nullptr;
  GameObject* soundOff = nullptr;
  Text* soundText = nullptr;
  Button* musicBtn = nullptr;
  GameObject* musicOn = nullptr;
  GameObject* musicOff = nullptr;
  Text* musicText = nullptr;
  Slider* topUIPosSlider = nullptr;
  Button* giftCodeBtn = nullptr;
  Button* ysBtn = nullptr;
  Button* yhBtn = nullptr;
  // Shows the privacy consent again, so that a player can change the answer.
  Button* privacyChoicesBtn = nullptr;
  int topPos = 0;

  // The volumes of the effects and the music, 0..1.
  Slider* soundVolumeSlider = nullptr;
  Slider* musicVolumeSlider = nullptr;
  std::vector<LanguageBtn*> languageBtns;
  // The captions, in the current language.
  Text* titleText = nullptr;
  Text* soundLabel = nullptr;
  Text* musicLabel = nullptr;
  Text* topLabel = nullptr;
  Text* languageLabel = nullptr;
  Text* ysText = nullptr;
  Text* yhText = nullptr;
  Text* giftCodeText = nullptr;
  Text* privacyChoicesText = nullptr;

 private:
  void OnLanguageChange(const std::any& sender, DuloEvent::Event& e);
  void SoundPress();
  void MusicPress();
  void PrivacyPress();
  void AgreementPress();
  void GiftCodePress();
  void PrivacyChoicesPress();
};

}  // namespace rovane
