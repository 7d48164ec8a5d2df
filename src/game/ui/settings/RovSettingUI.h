#pragma once

#include <any>
#include <vector>

#include "framework/event/Event.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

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

  Widget<Button> soundBtn{this, "soundBtn"};
  Widget<GameObject> soundOn{this, "soundOn"};
  Widget<GameObject> soundOff{this, "soundOff"};
  Widget<Text> soundText{this, "soundText"};
  Widget<Button> musicBtn{this, "musicBtn"};
  Widget<GameObject> musicOn{this, "musicOn"};
  Widget<GameObject> musicOff{this, "musicOff"};
  Widget<Text> musicText{this, "musicText"};
  Widget<Slider> topUIPosSlider{this, "topUIPosSlider"};
  Widget<Button> giftCodeBtn{this, "giftCodeBtn"};
  Widget<Button> ysBtn{this, "ysBtn"};
  Widget<Button> yhBtn{this, "yhBtn"};
  // Shows the privacy consent again, so that a player can change the answer.
  Widget<Button> privacyChoicesBtn{this, "privacyChoicesBtn"};
  int topPos = 0;

  // The volumes of the effects and the music, 0..1.
  Widget<Slider> soundVolumeSlider{this, "soundVolumeSlider"};
  Widget<Slider> musicVolumeSlider{this, "musicVolumeSlider"};
  std::vector<LanguageBtn*> languageBtns;
  // The captions, in the current language.
  Widget<Text> titleText{this, "titleText"};
  Widget<Text> soundLabel{this, "soundLabel"};
  Widget<Text> musicLabel{this, "musicLabel"};
  Widget<Text> topLabel{this, "topLabel"};
  Widget<Text> languageLabel{this, "languageLabel"};
  Widget<Text> ysText{this, "ysText"};
  Widget<Text> yhText{this, "yhText"};
  Widget<Text> giftCodeText{this, "giftCodeText"};
  Widget<Text> privacyChoicesText{this, "privacyChoicesText"};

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
