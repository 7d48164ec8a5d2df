#include "game/ui/settings/RovSettingUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "framework/localization/LanguageBtn.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovMainUI.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "shell/startup/Main.h"
#include "shell/startup/SDKManagerV2.h"

namespace rovane {

namespace {

using DuloEvent::EventManager;

constexpr const char* kOnText = "switchOn";
constexpr const char* kOffText = "switchOff";
constexpr float kTopPosScale = 100.0f;
// A stored offset shown on the slider and read back must give the same whole number: 0.24f * 100
// lies a hair above 24, which rounding up would make 25.
constexpr float kRoundingSlack = 1e-4f;

void ShowSwitch(bool open, GameObject* on, GameObject* off, Text* label) {
  if (on != nullptr) on->SetActive(open);
  if (off != nullptr) off->SetActive(!open);
  if (label != nullptr) label->text = PanelSupport::Localized(open ? kOnText : kOffText);
}

void SetCaption(Text* text, const char* key) {
  if (text != nullptr) text->text = PanelSupport::Localized(key);
}

bool OnTapTap() { return Main::Instance().channelType == EChannelType::TapTap; }

}  // namespace

void RovSettingUI::OnEnable() {
  EventManager::Instance().Register(LanguageBtn::kLanguageChangeEvent,
                                    EventManager::EventHandler::Bind(*this, &RovSettingUI::OnLanguageChange));
}

void RovSettingUI::OnDisable() {
  EventManager::Instance().UnRegister(LanguageBtn::kLanguageChangeEvent,
                                      EventManager::EventHandler::Bind(*this, &RovSettingUI::OnLanguageChange));
}

void RovSettingUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  soundBtn->onClick.Subscribe([this] { SoundPress(); });
  musicBtn->onClick.Subscribe([this] { MusicPress(); });
  ysBtn->onClick.Subscribe([this] { PrivacyPress(); });
  yhBtn->onClick.Subscribe([this] { AgreementPress(); });
  giftCodeBtn->onClick.Subscribe([this] { GiftCodePress(); });
  privacyChoicesBtn->onClick.Subscribe([this] { PrivacyChoicesPress(); });
  topUIPosSlider->onValueChanged.Subscribe([this](float v) { OnTopPosChanged(v); });
  soundVolumeSlider->onValueChanged.Subscribe([](float v) {
    SoundManager& sound = SoundManager::Instance();
    if (v != sound.audioVolume) sound.SetAudioVolume(v);
  });
  musicVolumeSlider->onValueChanged.Subscribe([](float v) {
    SoundManager& sound = SoundManager::Instance();
    if (v != sound.musicVolume) sound.SetMusicVolume(v);
  });
}

void RovSettingUI::Show() {
  BasePanelV2::Show();
  RefreshSound();
  RefreshMusic();
  topPos = PanelSupport::Player().uiTopPosY;
  topUIPosSlider->SetValue(static_cast<float>(topPos) / kTopPosScale);
  const SoundManager& sound = SoundManager::Instance();
  soundVolumeSlider->SetValue(sound.audioVolume);
  musicVolumeSlider->SetValue(sound.musicVolume);
  UpdateText();
}

void RovSettingUI::Hide() {
  BasePanelV2::Hide();
  PanelSupport::Player().SaveUITopPos(topPos);
}

void RovSettingUI::OnTopPosChanged(float v) {
  topPos = std::clamp(static_cast<int>(std::ceil(v * kTopPosScale - kRoundingSlack)), 0, kTopPosMax);
  RovUIManager::Instance().UpdateTopUIRoot(topPos);
}

void RovSettingUI::RefreshSound() { ShowSwitch(SoundManager::Instance().SoundOpen(), soundOn, soundOff, soundText); }

void RovSettingUI::RefreshMusic() { ShowSwitch(SoundManager::Instance().MusicOpen(), musicOn, musicOff, musicText); }

void RovSettingUI::UpdateText() {
  SetCaption(titleText, "settingTitle");
  SetCaption(soundLabel, "settingSound");
  SetCaption(musicLabel, "settingMusic");
  SetCaption(topLabel, "settingTopEdge");
  SetCaption(languageLabel, "settingLanguage");
  SetCaption(ysText, "settingPrivacy");
  SetCaption(yhText, "settingAgreement");
  SetCaption(giftCodeText, "settingGiftCode");
  SetCaption(privacyChoicesText, "settingPrivacyChoices");
}

void RovSettingUI::OnLanguageChange(const std::any& /*sender*/, DuloEvent::Event& /*e*/) {
  UpdateText();
  RefreshSound();
  RefreshMusic();
  // The main screen is always in view: its captions follow the choice at once.
  if (RovMainUI* main = RovUIManager::Instance().mainUI) main->UpdateText();
}

void RovSettingUI::SoundPress() {
  PanelSupport::PlayAudio(kClickSound);
  SoundManager& sound = SoundManager::Instance();
  if (sound.SoundOpen()) {
    sound.StopSound();
  } else {
    sound.ResumeSound();
  }
  RefreshSound();
}

void RovSettingUI::MusicPress() {
  PanelSupport::PlayAudio(kClickSound);
  SoundManager& sound = SoundManager::Instance();
  if (sound.MusicOpen()) {
    sound.StopMusic();
  } else {
    sound.ResumeMusic();
  }
  RefreshMusic();
}

void RovSettingUI::PrivacyPress() {
  PanelSupport::PlayAudio(kClickSound);
  DocumentSeam& documents = RovUIManager::Instance().documents();
  if (OnTapTap()) {
    documents.OpenPrivacyVelto();
  } else {
    documents.OpenPrivacy();
  }
}

void RovSettingUI::AgreementPress() {
  PanelSupport::PlayAudio(kClickSound);
  DocumentSeam& documents = RovUIManager::Instance().documents();
  if (OnTapTap()) {
    documents.OpenUserAgreementVelto();
  } else {
    documents.OpenUserAgreement();
  }
}

void RovSettingUI::GiftCodePress() {
  PanelSupport::PlayAudio(kClickSound);
  GiftCodeUI* panel = UIManager::Instance().giftCodeUI;
  if (panel == nullptr) {
    Log::Warning("not built yet: giftCodeUI");
    return;
  }
  panel->Show(&RovSettingUI::GiftCodeReward);
}

void RovSettingUI::PrivacyChoicesPress() {
  PanelSupport::PlayAudio(kClickSound);
  SDKManagerV2::Instance().ShowPrivacyChoices();
}

void RovSettingUI::GiftCodeReward(const GCResponseData& answer) {
  if (const PurchaseResult redeemed = PanelSupport::Purchases().RedeemGiftCode(answer); !redeemed.ok())
    PanelSupport::Refuse(redeemed);
  if (GiftCodeUI* panel = UIManager::Instance().giftCodeUI) panel->Hide();
}

}  // namespace rovane
