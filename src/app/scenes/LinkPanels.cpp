#include "app/scenes/LinkPanels.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedText.h"
#include "framework/ui/SceneParts.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiLayout.h"
#include "framework/util/Util.h"
#include "framework/widgets/BackgroundFitter.h"
#include "framework/widgets/ScreenShot.h"
#include "shell/letters/AdsPanel.h"
#include "shell/letters/RateUsPanel.h"
#include "shell/links/DesktopUrlHandler.h"
#include "shell/promo/DuloGames.h"
#include "shell/startup/Main.h"

namespace rovane {

namespace {

constexpr const char* kCommonCanvas = "CommonCanvas";
constexpr const char* kMainScreen = "MainUI";

void RouteLinks() {
  const char* log = std::getenv(LinkPanels::kLinkLogVariable);
  if (log == nullptr || *log == '\0') {
    DesktopUrlHandler::Install();
    return;
  }
  const std::string path = log;
  PlatformBridge::SetUrlHandler([path](const std::string& url) {
    std::ofstream(path, std::ios::app) << url << '\n';
    Log::Info("link recorded: " + url);
  });
}

void SetLabel(const UiLayout& layout, const char* widget, const char* key, std::string& missing) {
  if (Text* text = layout.Get<Text>(widget, missing)) LocalizedText::Attach(*text, key);
}

template <typename Panel>
Panel& AddPanel(const UiLayout& layout, const char* name, std::string& missing) {
  if (Panel* panel = SceneParts::Attach<Panel>(layout, name, missing)) return *panel;
  // A panel without its widgets is reported through `missing`; it is built on a scratch object.
  return Runtime::Current()->activeScene().CreateObject(name).AddComponent<Panel>();
}

}  // namespace

std::optional<std::string> LinkPanels::Build(Runtime& runtime, const Settings& settings, Renderer& renderer,
                                             const std::filesystem::path& dataDir) {
  Scene& scene = runtime.activeScene();
  RouteLinks();

  const std::string channelName = settings.GetString("app.channel", "None");
  Main* shell = runtime.FindObjectOfType<Main>();
  if (shell == nullptr) return std::string("no Main for the studio's panels");
  DuloGames& games = shell->duloGames;
  std::string error;

  auto& shot = scene.CreateObject("ScreenShot").AddComponent<ScreenShot>();
  shot.prefix = "rovane";
  shot.channelType = channelName;
  shot.renderer = &renderer;
  shot.directory = dataDir / kScreenshotFolder;

  GameObject* canvas = runtime.Find(kCommonCanvas);
  if (canvas == nullptr) return std::string("no ") + kCommonCanvas + " for the studio's panels";
  const std::optional<std::string> text = runtime.resources().LoadText(kPromoLayout);
  if (!text) return std::string(kPromoLayout) + " is missing";
  GameObject& root = scene.CreateObject("PromoUI", canvas);
  SceneParts::FillParent(root);
  const std::optional<UiLayout> layout = UiLayout::Build(*text, kPromoLayout, root, runtime.resources(), error);
  if (!layout) return error;

  std::string missing;
  auto& rate = AddPanel<RateUsPanel>(*layout, "RateUsPanel", missing);
  rate.games = &games;
  SetLabel(*layout, "rateUsTitle", "rateUsTitle", missing);
  SetLabel(*layout, "rateButtonText", "rateUsButton", missing);

  auto& ads = AddPanel<AdsPanel>(*layout, "AdsPanel", missing);
  ads.resources = &runtime.resources();
  if (GameObject* picture = layout->Object("adsPicture", missing)) {
    picture->GetComponent<RectTransform>()->anchorMax = picture->GetComponent<RectTransform>()->anchorMin;
    ads.background = &picture->AddComponent<BackgroundFitter>();
  }
  // The promotion entries: another of the studio's games in its store (or the page of them all, when
  // set), and the players' group.
  auto& entries = UIManager::Instance().adsDataArray;
  const std::string moreGames = settings.GetString("links.moreGames");
  const DuloGameData* promoted = games.adGameList.empty() ? nullptr : games.GetDuloGameData(games.adGameList.front());
  if (moreGames.empty() && promoted != nullptr) {
    entries[0].tipType = ETipType::APP_STORE;
    entries[0].appID = promoted->packageName;
  }
  entries[0].url = moreGames;
  entries[1].url = settings.GetString(Util::kQQGroupLink);

  SetLabel(*layout, "rateUsEntryText", "rateUsTitle", missing);
  SetLabel(*layout, "moreGamesEntryText", "moreGames", missing);
  if (Button* entry = layout->Get<Button>("rateUsEntry", missing)) entry->onClick.Subscribe([&rate] { rate.Show(); });
  if (Button* entry = layout->Get<Button>("moreGamesEntry", missing)) {
    entry->onClick.Subscribe([&ads, &runtime] { ads.ShowAds(runtime.random()); });
  }
  if (!missing.empty()) return missing;
  // The entries are part of the main screen: a panel opened over it covers them, as it covers the
  // screen's own buttons. The two panels stay above everything on the common canvas.
  GameObject* mainScreen = runtime.Find(kMainScreen);
  if (mainScreen == nullptr) return std::string("no ") + kMainScreen + " for the studio's entry buttons";
  for (const char* entry : {"rateUsEntry", "moreGamesEntry"}) {
    if (GameObject* object = layout->Object(entry, missing)) object->SetParent(mainScreen);
  }
  return std::nullopt;
}

}  // namespace rovane
