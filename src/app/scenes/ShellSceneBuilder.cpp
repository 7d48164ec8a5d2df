#include "app/scenes/ShellSceneBuilder.h"

#include "app/scenes/PrivacyPanels.h"
#include "framework/ui/SceneParts.h"

#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/WidgetBinder.h"
#include "framework/util/Util.h"
#include "sdl/Clipboard.h"
#include "sdl/ScreenSaver.h"
#include "shell/ads/AdConsentDialog.h"
#include "shell/ads/AdNetworkHost.h"
#include "shell/ads/AdOverlay.h"
#include "shell/ads/AdTips.h"
#include "shell/ads/AdmobSDK.h"
#include "shell/ads/Game4399SDK.h"
#include "shell/ads/SimulatedAdNetwork.h"
#include "shell/ads/TapAdn.h"
#include "shell/ads/TopOnInter.h"
#include "shell/ads/TopOnRewardVideo.h"
#include "shell/ads/TopOnSDK.h"
#include "shell/compliance/ComplianceStartup.h"
#include "shell/giftcode/GiftCodeManager.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "shell/privacy/PrivacyUI.h"
#include "shell/promo/DuloGames.h"
#include "shell/startup/InterstitialKey.h"
#include "shell/startup/Main.h"
#include "shell/startup/SDKManagerV2.h"
#include "shell/taptap/DuloTapSDK.h"
#include "shell/taptap/TapLoginUI.h"
#include "shell/taptap/TapStartup.h"
#include "shell/thanks/ThanksUI.h"

namespace rovane {

namespace {

// Over every other canvas: an ad covers the whole game.
constexpr int kAdCanvasOrder = 100;
// Room for more than the longest accepted code, so that a paste of one too long is still
// refused with the wrong-code tip instead of being cut to an accepted length.
constexpr int kGiftCodeInputLimit = 40;
constexpr const char* kHttpsScheme = "https://";

// Makes an object that carries one component. A root object is switched off once the component is
// on it; a child keeps its own switch on and hangs under `parent`, as the reward video and
// interstitial parts do under the inactive TopOn object.
template <typename T>
T& Adapter(Scene& scene, const char* name, GameObject* parent = nullptr) {
  GameObject& object = scene.CreateObject(name, parent);
  auto& component = object.AddComponent<T>();
  if (parent == nullptr) object.SetActive(false);
  return component;
}

// The first two reads pass the component's present value as the fallback, so a key absent from the
// file keeps what the component was built with. The flags after them pass no fallback of their
// own.
void ConfigureManager(SDKManagerV2& manager, const Settings& settings) {
  manager.useThanks = settings.GetBool("ads.useThanks", manager.useThanks);
  manager.thankShowAdCount = settings.GetInt("ads.thankShowAdCount", manager.thankShowAdCount);
  manager.Admob = settings.GetBool("ads.flags.Admob");
  manager.AdmobTest = settings.GetBool("ads.flags.AdmobTest");
  manager.Umeng = settings.GetBool("ads.flags.Umeng");
  manager.HYKB = settings.GetBool("ads.flags.HYKB");
  manager.TapTap = settings.GetBool("ads.flags.TapTap");
  manager.TopOn = settings.GetBool("ads.flags.TopOn");
  manager.tapAdn = settings.GetBool("ads.flags.tapAdn");
  manager.Game4399 = settings.GetBool("ads.flags.Game4399");
}

void ConfigureDocuments(Main& main, const Settings& settings) {
  main.privacyUrl = settings.GetString("documents.privacy");
  main.privacyGlobalUrl = settings.GetString("documents.privacyGlobal");
  main.userAgreementUrl = settings.GetString("documents.userAgreement");
  main.privacyVeltoUrl = settings.GetString("documents.tapPrivacy");
  main.userAgreementVeltoUrl = settings.GetString("documents.tapUserAgreement");
  // The bound is inclusive: `kGameTypeNone` has an address of its own too. The keys are numbered,
  // so type 0 reads `documents.ageTip.0`. An empty result writes nothing and leaves that type's
  // entry as it was.
  for (int type = 0; type <= Main::kGameTypeNone; ++type) {
    const std::string url = settings.GetString("documents.ageTip." + std::to_string(type));
    if (!url.empty()) main.ageTipUrls[type] = url;
  }
}

void ConfigureMain(Main& main, const Settings& settings, const ShellOptions& options, Runtime& runtime) {
  main.isDebug = options.debug || settings.GetBool("app.debug");
  main.showVersion = settings.GetString("app.showVersion", main.showVersion);
  main.curVersion = settings.GetInt("app.curVersion", main.curVersion);
  main.identifier = settings.GetString("app.identifier", main.identifier);
  main.gameType = settings.GetInt("app.gameType", main.gameType);
  main.channelType = ShellSceneBuilder::Channel(settings, options);
  ConfigureDocuments(main, settings);
  const bool offline = options.offline;
  const std::function<bool()> reachable =
      options.networkReachable ? options.networkReachable : std::function<bool()>(&NetworkReachability::Reachable);
  main.networkReachable = [offline, reachable] { return !offline && reachable(); };
  main.keepAwake = [](bool awake) { ScreenSaver::SetAllowed(!awake); };
  main.quitApplication = [&runtime] { runtime.Quit(); };
  if (options.windowed) {
    main.shareText = [](const std::string& text) {
      std::string error;
      if (Clipboard::SetText(text, error)) return true;
      Log::Error("share: the clipboard refused the text: " + error);
      return false;
    };
  }
}

// The studio's games are built once here, so a broken catalogue stops start-up and the letter and
// the consent (which names this game) can use them; Main builds them again before its first frame.
std::optional<std::string> ConfigureGames(Main& main, Runtime& runtime, ThanksUI& letter, const Settings& settings) {
  const std::optional<std::string> catalogue = runtime.resources().LoadText(DuloGames::kCatalogueFile);
  if (!catalogue) return std::string(DuloGames::kCatalogueFile) + " is missing";
  // Has to be set before `InitDuloGameData`, which gets no catalogue as an argument, just the
  // place for its error.
  main.duloGameCatalogue = *catalogue;
  std::string error;
  if (!main.InitDuloGameData(error)) return error;
  // The letter and the privacy panel point at the list inside `Main` instead of holding copies, so
  // they see the same games when `Main` fills it again. `Main` must therefore live as long as they
  // use it.
  letter.games = &main.duloGames;
  // The panel is looked up in the running scene, so it has to be built before this call; when none
  // is found, this link is skipped.
  if (auto* privacy = runtime.FindObjectOfType<PrivacyUI>()) privacy->games = &main.duloGames;
  letter.qqGroup = settings.GetString(Util::kQQGroupLink);
  return std::nullopt;
}

// A code and its signature are never sent in the clear: a host that is not https:// stops start-up.
std::optional<std::string> ConfigureGiftCodes(GiftCodeManager& codes, const Settings& settings, Http* http) {
  const std::string host = settings.GetString("giftcode.host");
  if (!host.empty() && !host.starts_with(kHttpsScheme))
    return "the setting giftcode.host (\"" + host + "\") must start with " + kHttpsScheme;
  if (!host.empty()) codes.SetHost(host);
  codes.nonceStr = settings.GetString("giftcode.nonceStr");
  codes.caFile = settings.GetString("giftcode.caFile");
  codes.timeoutMs = settings.GetTimeoutMs("giftcode.timeoutMs", static_cast<int>(codes.timeoutMs));
  codes.maxNumber = settings.GetInt("giftcode.maxNumber", codes.maxNumber);
  codes.maxBoxes = settings.GetInt("giftcode.maxBoxes", codes.maxBoxes);
  codes.http = http;
  return std::nullopt;
}

std::optional<std::string> BuildThanks(Runtime& runtime, Canvas& common, UIManager& manager) {
  std::string error;
  const std::optional<UiLayout> layout =
      SceneParts::LoadLayout(runtime, ShellSceneBuilder::kThanksLayout, common.gameObject(), error);
  if (!layout) return error;
  std::string missing;
  ThanksUI* const found = SceneParts::Attach<ThanksUI>(*layout, "ThanksUI", missing);
  if (found == nullptr) return missing;
  ThanksUI& letter = *found;
  if (!missing.empty()) return missing;
  manager.thanksUI = &letter;
  return std::nullopt;
}

std::optional<std::string> BuildGiftCode(Runtime& runtime, Canvas& common, UIManager& manager) {
  std::string error;
  const std::optional<UiLayout> layout =
      SceneParts::LoadLayout(runtime, ShellSceneBuilder::kGiftCodeLayout, common.gameObject(), error);
  if (!layout) return error;
  std::string missing;
  GiftCodeUI* const found = SceneParts::Attach<GiftCodeUI>(*layout, "GiftCodeUI", missing);
  if (found == nullptr) return missing;
  GiftCodeUI& panel = *found;
  if (panel.inputField != nullptr) {
    panel.inputField->placeholder = panel.tipText;
    panel.inputField->characterLimit = kGiftCodeInputLimit;
  }
  if (!missing.empty()) return missing;
  manager.giftCodeUI = &panel;
  return std::nullopt;
}

// Above the advert: the network may ask while an ad loads.
std::optional<std::string> BuildConsentDialog(Runtime& runtime, GameObject& canvas, SimulatedAdNetwork& network) {
  std::string error;
  const std::optional<UiLayout> layout =
      SceneParts::LoadLayout(runtime, ShellSceneBuilder::kAdConsentLayout, canvas, error);
  if (!layout) return error;
  std::string missing;
  GameObject* host = layout->Object("AdConsentDialog", missing);
  if (host == nullptr) return missing;
  host->SetActive(false);
  // Bound while switched off: it wakes with its widgets.
  auto& dialog = host->AddComponent<AdConsentDialog>();
  WidgetBinder::Bind(*layout, dialog, missing);
  dialog.network = &network;
  if (!missing.empty()) return missing;
  host->SetActive(true);
  return std::nullopt;
}

std::optional<std::string> BuildTapLogin(Runtime& runtime, Canvas& common, UIManager& manager) {
  std::string error;
  const std::optional<UiLayout> layout =
      SceneParts::LoadLayout(runtime, ShellSceneBuilder::kTapLoginLayout, common.gameObject(), error);
  if (!layout) return error;
  std::string missing;
  TapLoginUI* const found = SceneParts::Attach<TapLoginUI>(*layout, "TapLoginUI", missing);
  if (found == nullptr) return missing;
  TapLoginUI& panel = *found;
  const Localization& texts = Localization::Instance();
  for (const auto& [widget, key] :
       {std::pair{"tapLoginTitle", "tapLoginTitle"}, std::pair{"tapLoginContent", "tapLoginContent"},
        std::pair{"tapLoginText", "tapLoginButton"}}) {
    if (Text* text = layout->Get<Text>(widget, missing)) text->text = texts.GetString(key);
  }
  if (!missing.empty()) return missing;
  manager.tapLoginPanel = &panel;
  return std::nullopt;
}

std::optional<std::string> BuildOverlay(Runtime& runtime, Canvas& common, SimulatedAdNetwork& network) {
  Canvas& canvas =
      SceneParts::AddCanvas(runtime.activeScene(), "AdCanvas", kAdCanvasOrder, common.screenWidth, common.screenHeight);
  GameObject& object = canvas.gameObject();
  std::string error;
  const std::optional<UiLayout> layout =
      SceneParts::LoadLayout(runtime, ShellSceneBuilder::kAdOverlayLayout, object, error);
  if (!layout) return error;
  std::string missing;
  AdOverlay* const found = SceneParts::Attach<AdOverlay>(*layout, "AdOverlay", missing);
  if (found == nullptr) return missing;
  AdOverlay& overlay = *found;
  overlay.network = &network;
  if (!missing.empty()) return missing;
  return BuildConsentDialog(runtime, object, network);
}

}  // namespace

std::optional<std::string> ShellSceneBuilder::Build(Runtime& runtime, Canvas& common, UIManager& manager,
                                                    const ShellOptions& options) {
  if (options.settings == nullptr) return "the app shell needs the settings it is configured from";
  const Settings* const settings = options.settings;
  // In a window the simulated services call back from threads of their own, as real SDKs do.
  const bool ownThreads = options.windowed && WorkerThreads::Available();

  Scene& scene = runtime.activeScene();
  auto& host = scene.CreateObject("SimulatedAdNetwork").AddComponent<AdNetworkHost>();
  SimulatedAdNetwork& network =
      host.Open(SimulatedAdConfig::FromSettings(*settings),
                ownThreads ? AdNetworkHost::Delivery::OwnThread : AdNetworkHost::Delivery::GameTime);

  auto& topOn = Adapter<TopOnSDK>(scene, "TopOnSDK");
  topOn.network = &network;
  topOn.rewardVideo = &Adapter<TopOnRewardVideo>(scene, "TopOnRewardVideo", &topOn.gameObject());
  topOn.rewardVideo->network = &network;
  topOn.inter = &Adapter<TopOnInter>(scene, "TopOnInter", &topOn.gameObject());
  topOn.inter->network = &network;

  auto& sdk = scene.CreateObject("SDKManagerV2").AddComponent<SDKManagerV2>();
  ConfigureManager(sdk, *settings);
  sdk.topOnSDK = &topOn;
  sdk.admobSDK = &Adapter<AdmobSDK>(scene, "AdmobSDK");
  sdk.tapAdnSDK = &Adapter<TapAdn>(scene, "TapAdn");
  sdk.game4399SDK = &Adapter<Game4399SDK>(scene, "Game4399SDK");
  const SimulatedComplianceService::Clock complianceClock =
      ownThreads ? SimulatedComplianceService::Clock::OwnThread : SimulatedComplianceService::Clock::GameTime;
  sdk.hykbStart = [&scene, &sdk, settings = *settings, complianceClock] {
    std::string startError;
    if (ComplianceStartup::StartHykb(scene, settings, sdk.SdkData(), complianceClock, startError) == nullptr)
      Log::Error("HYKB: " + startError);
  };
  sdk.tapStart = [&scene, &sdk, settings = *settings, complianceClock] {
    std::string startError;
    if (TapStartup::StartTap(scene, settings, sdk.SdkData(), complianceClock, startError) == nullptr)
      Log::Error("TapTap: " + startError);
  };

  if (std::optional<std::string> broken = ConfigureGiftCodes(
          scene.CreateObject("GiftCodeManager").AddComponent<GiftCodeManager>(), *settings, options.http))
    return broken;
  if (std::optional<std::string> broken = PrivacyPanels::Build(runtime, common, sdk, Channel(*settings, options)))
    return broken;

  if (std::optional<std::string> broken = BuildThanks(runtime, common, manager)) return broken;
  if (std::optional<std::string> broken = BuildGiftCode(runtime, common, manager)) return broken;
  if (std::optional<std::string> broken = BuildTapLogin(runtime, common, manager)) return broken;
  if (options.windowed) {
    if (std::optional<std::string> broken = BuildOverlay(runtime, common, network)) return broken;
  }

  // Configured before it wakes: it reads its channel as it is created.
  GameObject& main = scene.CreateObject("Main");
  main.SetActive(false);
  auto& shell = main.AddComponent<Main>();
  ConfigureMain(shell, *settings, options, runtime);
  if (std::optional<std::string> broken = ConfigureGames(shell, runtime, *manager.thanksUI, *settings)) return broken;
  main.SetActive(true);
  // After Main: its start gives the placements their ids before the key's first load.
  if (options.debug && options.windowed)
    scene.CreateObject("InterstitialKey").AddComponent<InterstitialKey>().manager = &sdk;
  return std::nullopt;
}

EChannelType ShellSceneBuilder::Channel(const Settings& settings, const ShellOptions& options) {
  return ConfiguredChannel(options.channel.value_or(settings.GetString("app.channel", "None")));
}

}  // namespace rovane
