#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/net/Http.h"
#include "framework/ui/Widget.h"

namespace rovane {

class AnimatedImage;
class Button;
class GameObject;
class Image;
struct CheckUpdateData;

// The launch scene's manager: plays the intro while the game scene is prepared, then lets the game
// scene in; hides its overlay once start-up may go on and, where enabled, asks the HYKB service
// whether a newer version exists. Whatever the answer, the game starts.
class HYKBManager : public Singleton<HYKBManager>, public BoundWidgets {
 public:
  static constexpr const char* kCheckUpdatePath = "/hykb/gave/api/ApiGameActionV2.php";
  static constexpr const char* kLogicFinish = "HYKB_LogicFinish";

  bool isDebug = false;
  Widget<Image> bgImage{this, "introBackground"};
  Widget<GameObject> uiRoot{this, "introCaption"};
  int gameType = 0;
  // Empty when the version check is off.
  std::string checkUpdateUrl;
  bool isInit = false;
  AnimatedImage* videoPlayer = nullptr;
  // A full-screen button over the intro: a touch anywhere ends it.
  Widget<Button> touch{this, "introBackground"};
  // Starts preparing the game scene without switching to it; then lets it replace this scene.
  std::function<void()> gameScene;
  std::function<void()> allowSceneActivation;
  // This build's version number, compared with the service's last client version.
  int curVersion = 0;
  // The HYKB game id of each game type; the signing key of the check's token (a secret).
  std::map<int, std::string> gameIds;
  std::string signKey;
  long timeoutMs = Http::kDefaultTimeoutMs;
  // The certificates the service's TLS is checked against; empty: the system's.
  std::string caFile;
  Http* http = nullptr;
  // A game's page on HYKB, "{0}" standing for its id: what the desktop opens for the HYKB app.
  std::string gamePage;
  std::function<bool()> networkReachable = [] { return true; };
  // Seconds since 1970-01-01 00:00:00 UTC.
  std::function<std::int64_t()> unixTime;

  void Awake() override;
  void Start() override;

  void Init();
  void HideUIRoot();
  void HideHYKBUIRoot();
  void LoadMainScene();
  // The launch scene is about to go. This object outlives it and its widgets do not, so a version
  // check that answers later must find none of them; nor is there a game scene left to let in.
  void LeaveLaunchScene();
  // Opens game `gameId`'s HYKB page through the link service; an id that is not plain letters,
  // digits, "-" or "_" is refused, so it cannot change where the address leads.
  bool OpenOnHYKBApp(const std::string& gameId);
  // The check's signed form, for the time `ts`.
  Http::FormPost CheckUpdateRequest(std::int64_t ts) const;

 private:
  void EndMovie();
  void CheckUpdate();
  void OnCheckUpdate(const Http::Response& response);
  void Compare(const CheckUpdateData& data);

  bool movieEnded_ = false;
};

}  // namespace rovane
