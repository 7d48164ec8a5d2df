#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/support/PanelScene.h"
#include "shell/ads/GameTimeAdClock.h"
#include "shell/ads/SimulatedAdNetwork.h"
#include "shell/ads/TopOnInter.h"
#include "shell/ads/TopOnRewardVideo.h"
#include "shell/ads/TopOnSDK.h"
#include "shell/config/SDKDataV2.h"
#include "shell/startup/Main.h"
#include "shell/startup/SDKManagerV2.h"
#include "shell/thanks/ThanksUI.h"

namespace rovane {

// The ad service over our simulated network on game time: the UI manager with its fly tips, the
// localization, the TopOn adapter, the SDK manager (TopOn only) with the thank-you letter, and Main.
// Nothing is started until Start(); the test may change the network's behaviour before.
class AdScene {
 public:
  static constexpr std::uint32_t kSeed = 7;
  static constexpr double kLoad = 1.5;
  static constexpr double kAdLength = 15.0;
  static constexpr double kViewerClose = 0.5;

  AdScene() {
    config.loadDelayMs = static_cast<int>(kLoad * 1000);
    config.adLengthMs = static_cast<int>(kAdLength * 1000);
    config.viewerCloseMs = static_cast<int>(kViewerClose * 1000);
  }

  void Start(SystemLanguage language = SystemLanguage::English) {
    Scene& scene = panels.runtime().activeScene();
    GameObject& texts = scene.CreateObject("Localization");
    texts.SetActive(false);
    texts.AddComponent<Localization>().systemLanguage = [language] { return language; };
    texts.SetActive(true);

    GameObject& host = scene.CreateObject("SimulatedAdNetwork");
    clock = std::make_unique<GameTimeAdClock>(host.AddComponent<Component>());
    network = std::make_unique<SimulatedAdNetwork>(config, *clock, random);

    GameObject& topOnObject = scene.CreateObject("TopOnSDK");
    topOnObject.SetActive(false);
    topOn = &topOnObject.AddComponent<TopOnSDK>();
    topOn->network = network.get();
    topOn->rewardVideo = &scene.CreateObject("TopOnRewardVideo", &topOnObject).AddComponent<TopOnRewardVideo>();
    topOn->rewardVideo->network = network.get();
    topOn->inter = &scene.CreateObject("TopOnInter", &topOnObject).AddComponent<TopOnInter>();
    topOn->inter->network = network.get();

    manager = &scene.CreateObject("SDKManagerV2").AddComponent<SDKManagerV2>();
    manager->TopOn = true;
    manager->useThanks = useThanks;
    if (consentGate) manager->consentGate = consentGate;
    manager->topOnSDK = topOn;
    SDKDataV2 data;
    data.topOnAndroidAppId = "a_test";
    data.topOnAndroidAppKey = "k_test_secret";
    data.topOnAndroidRewardVideoPlacementId = "b_reward";
    data.topOnAndroidInterPlacementId = "b_inter";
    manager->SetSdkData(data);
    panels.manager->thanksUI = letter = &BuildLetter(scene);

    GameObject& mainObject = scene.CreateObject("Main");
    mainObject.SetActive(false);
    main = &mainObject.AddComponent<Main>();
    main->channelType = EChannelType::TapTap;
    main->isDebug = debug;
    main->duloGameCatalogue = catalogue;
    main->gameType = gameType;
    main->networkReachable = [this] { return online; };
    mainObject.SetActive(true);
    Frame();
  }

  void Frame() { panels.runtime().Frame(VirtualTimeDriver::kDefaultStep); }
  void RunFor(double seconds) { panels.RunFor(seconds); }
  std::vector<std::string> Tips() const { return panels.VisibleTips(); }
  // Asks for a paid ad whose reward counts into `paid`.
  void Request(bool notUseThanks = false) {
    manager->ShowRewardVideo([this] { ++paid; }, notUseThanks);
  }

  // The network outlives the scene, whose adapters unsubscribe from it as they go.
  SimulatedAdConfig config;
  Random random{kSeed};
  std::unique_ptr<GameTimeAdClock> clock;
  std::unique_ptr<SimulatedAdNetwork> network;
  PanelScene panels;
  bool useThanks = false;
  bool online = true;
  // The SDK manager's consent gate, when the test sets one before Start.
  ConsentGate consentGate;
  // The build's debug flag, handed to the network as it starts.
  bool debug = false;
  // This game and the studio's games as config/games.toml lists them; Main builds them as it starts.
  int gameType = Main::kGameTypeNone;
  std::string catalogue;
  TopOnSDK* topOn = nullptr;
  SDKManagerV2* manager = nullptr;
  ThanksUI* letter = nullptr;
  Main* main = nullptr;
  int paid = 0;

 private:
  // `label` is a Text* or a panel's Widget<Text>.
  template <typename Slot>
  static Button& AddButton(GameObject& parent, const char* name, Slot& label) {
    GameObject& object = parent.scene().CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    label = &parent.scene().CreateObject(std::string(name) + "Text", &object).AddComponent<Text>();
    return object.AddComponent<Button>();
  }
  static ThanksUI& BuildLetter(Scene& scene) {
    GameObject& object = scene.CreateObject("ThanksUI");
    auto& letter = object.AddComponent<ThanksUI>();
    GameObject& root = scene.CreateObject("ThanksRoot", &object);
    letter.rootRect = &root.AddComponent<RectTransform>();
    letter.contentText = &scene.CreateObject("content", &root).AddComponent<Text>();
    letter.getRewardBtn = &AddButton(root, "getRewardBtn", letter.getRewardText);
    letter.qqBtn = &AddButton(root, "qqBtn", letter.qqText);
    letter.gameInfoBtn = &AddButton(root, "gameInfoBtn", letter.gameInfoText);
    Text* closeLabel = nullptr;
    letter.closeBtn = &AddButton(root, "closeBtn", closeLabel);
    root.SetActive(false);
    return letter;
  }
};

}  // namespace rovane
