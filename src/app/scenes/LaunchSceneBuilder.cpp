#include "app/scenes/LaunchSceneBuilder.h"

#include "framework/ui/SceneParts.h"

#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/resources/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/AnimatedImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/WidgetBinder.h"
#include "shell/launch/HYKBManager.h"
#include "shell/launch/LogoPanel.h"
#include "shell/launch/SplashVideo.h"

namespace rovane {

namespace {

// Indexed by the phase's number, so the order must follow Phase: Intro is 2 and loads the scene
// named Launch.
constexpr const char* kSceneNames[] = {"Logo", "Splash", "Launch"};
constexpr const char* kLogo = "launch/logo";
constexpr const char* kSplash = "launch/splash";
constexpr const char* kIntro = "launch/intro";

// The animation `path` played in the layout's image `name`.
AnimatedImage* Animate(Runtime& runtime, const UiLayout& layout, const char* name, const char* path,
                       std::string& error) {
  Image* image = layout.Get<Image>(name, error);
  if (image == nullptr) return nullptr;
  std::optional<Animation> animation = Animation::Load(runtime.resources(), path, error);
  if (!animation) return nullptr;
  // The player is added once both the image and the animation are there, so a failure leaves the
  // image as it was. Playback isn't started here.
  auto& player = image->gameObject().AddComponent<AnimatedImage>();
  player.image = image;
  player.animation = std::move(*animation);
  return &player;
}

void SetCaption(const UiLayout& layout, const char* name, const LaunchSceneBuilder::Context& context, const char* key,
                std::string& missing) {
  const auto found = context.texts.find(key);
  if (Text* text = layout.Get<Text>(name, missing)) text->text = found == context.texts.end() ? "" : found->second;
}

void ConfigureLauncher(HYKBManager& launcher, const LaunchSceneBuilder::Context& context) {
  const Settings& settings = *context.settings;
  const std::string host = settings.GetString("hykb.checkUpdateHost");
  if (settings.GetBool("hykb.checkUpdate") && !host.empty())
    launcher.checkUpdateUrl = host + HYKBManager::kCheckUpdatePath;
  launcher.gameType = settings.GetInt("app.gameType", launcher.gameType);
  launcher.curVersion = settings.GetInt("app.curVersion", launcher.curVersion);
  launcher.gameIds[launcher.gameType] = settings.GetString("hykb.gameId");
  launcher.signKey = settings.GetSecret("hykb.signKey");
  launcher.caFile = settings.GetString("hykb.caFile");
  launcher.timeoutMs = settings.GetTimeoutMs("hykb.timeoutMs", static_cast<int>(launcher.timeoutMs));
  launcher.gamePage = settings.GetString("hykb.gamePage");
  launcher.isDebug = settings.GetBool("app.debug");
  launcher.http = context.http;
  const bool offline = context.offline;
  launcher.networkReachable = [offline] { return !offline && NetworkReachability::Reachable(); };
}

}  // namespace

std::optional<std::string> LaunchSceneBuilder::Build(Runtime& runtime, Phase phase, const Context& context,
                                                     const std::function<void()>& advance) {
  Scene& scene = runtime.LoadScene(kSceneNames[static_cast<int>(phase)]);
  Canvas& canvas = SceneParts::AddCanvas(scene, "LaunchCanvas", 0, context.screenWidth, context.screenHeight);
  const std::optional<std::string> text = runtime.resources().LoadText(kLayout);
  if (!text) return std::string(kLayout) + " is missing";
  std::string error;
  const std::optional<UiLayout> layout =
      UiLayout::Build(*text, kLayout, canvas.gameObject(), runtime.resources(), error);
  if (!layout) return error;
  std::string missing;
  GameObject* logo = layout->Object("LaunchBackground", missing);
  GameObject* splash = layout->Object("splashBackground", missing);
  GameObject* intro = layout->Object("introBackground", missing);
  if (!missing.empty()) return missing;
  logo->SetActive(phase == Phase::Logo);
  splash->SetActive(phase == Phase::Splash);
  intro->SetActive(phase == Phase::Intro);
  SetCaption(*layout, "logoCaption", context, "launchStudio", missing);
  SetCaption(*layout, "splashCaption", context, "launchSkip", missing);
  SetCaption(*layout, "introCaption", context, "launchIntro", missing);
  if (!missing.empty()) return missing;

  switch (phase) {
    case Phase::Logo: {
      AnimatedImage* player = Animate(runtime, *layout, "logoImage", kLogo, error);
      if (player == nullptr) return error;
      player->gameObject().SetActive(false);
      auto& panel = scene.CreateObject("LogoPanel").AddComponent<LogoPanel>();
      panel.NextScene = advance;
      WidgetBinder::Bind(*layout, panel, missing);
      if (context.settings != nullptr) {
        panel.logoDurTime = static_cast<float>(context.settings->GetNumber("launch.logoDurTime", panel.logoDurTime));
      }
      player->gameObject().SetActive(true);
      player->Play();
      break;
    }
    case Phase::Splash: {
      auto& video = scene.CreateObject("SplashVideo").AddComponent<SplashVideo>();
      video.video = Animate(runtime, *layout, "splashImage", kSplash, error);
      if (video.video == nullptr) return error;
      WidgetBinder::Bind(*layout, video, missing);
      video.mainScene = advance;
      break;
    }
    case Phase::Intro: {
      GameObject& object = scene.CreateObject("HYKBManager");
      object.SetActive(false);
      auto& launcher = object.AddComponent<HYKBManager>();
      launcher.videoPlayer = Animate(runtime, *layout, "introImage", kIntro, error);
      if (launcher.videoPlayer == nullptr) return error;
      WidgetBinder::Bind(*layout, launcher, missing);
      launcher.gameScene = context.prepareGame;
      launcher.allowSceneActivation = advance;
      if (context.settings != nullptr) ConfigureLauncher(launcher, context);
      object.SetActive(true);
      launcher.Init();
      break;
    }
    case Phase::Game:
      break;
  }
  if (!missing.empty()) return missing;
  return std::nullopt;
}

}  // namespace rovane
