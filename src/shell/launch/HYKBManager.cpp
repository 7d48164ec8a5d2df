#include "shell/launch/HYKBManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/text/ParseNumber.h"
#include "engine/ui/AnimatedImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/event/EventManager.h"
#include "framework/util/Util.h"
#include "shell/launch/CheckUpdateData.h"
#include "shell/links/LinkOpener.h"

namespace rovane {

namespace {

constexpr const char* kSuccess = "100";
constexpr const char* kNoUpdateDemanded = "-1";
constexpr const char* kGameIdSlot = "{0}";

// The last piece of a dotted version, 0 when it is not a number.
int LastVersionNumber(const std::string& version) {
  // "1.4.27" gives the piece "27" and so 27; without a dot the whole text is parsed.
  const std::size_t dot = version.rfind('.');
  const std::string last = dot == std::string::npos ? version : version.substr(dot + 1);
  return ParseNumber<int>(last).value_or(0);
}

}  // namespace

void HYKBManager::Awake() {
  // The object must survive the scene change, because the version check's callback keeps a pointer
  // to it.
  runtime().DontDestroyOnLoad(gameObject());
  // A clock set beforehand is kept.
  if (!unixTime) {
    unixTime = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
}

void HYKBManager::Start() {
  // Preparation begins before the movie so that the two overlap.
  if (gameScene) gameScene();
  if (videoPlayer == nullptr) {
    // Without a movie no end event would come, so the scene is let in at once.
    LoadMainScene();
    return;
  }
  if (touch != nullptr) touch->onClick.Subscribe([this] { EndMovie(); });
  videoPlayer->gameObject().SetActive(true);
  videoPlayer->onFinished = [this] { EndMovie(); };
  videoPlayer->Play();
}

void HYKBManager::EndMovie() {
  // A touch and the movie's own end both arrive here; the flag lets only the first one through.
  if (movieEnded_) return;
  movieEnded_ = true;
  videoPlayer->Stop();
  if (bgImage != nullptr) bgImage->color = Color{};
  LoadMainScene();
}

void HYKBManager::LoadMainScene() {
  if (allowSceneActivation) allowSceneActivation();
}

void HYKBManager::LeaveLaunchScene() {
  gameScene = nullptr;
  allowSceneActivation = nullptr;
  bgImage = nullptr;
  uiRoot = nullptr;
  videoPlayer = nullptr;
  touch = nullptr;
}

bool HYKBManager::OpenOnHYKBApp(const std::string& gameId) {
  // "ab-1_2" passes, "12&x" fails on the "&". The unsigned char matters: isalnum is undefined for
  // negative values.
  const bool plain = !gameId.empty() && std::all_of(gameId.begin(), gameId.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '_';
  });
  if (!plain) {
    Log::Error("OpenOnHYKB: not a game id: \"" + gameId + "\"");
    return false;
  }
  const std::size_t slot = gamePage.find(kGameIdSlot);
  // A gamePage without the slot, or an empty one, goes on as an empty address, so LinkOpener
  // refuses it.
  if (slot == std::string::npos) return LinkOpener::Open("", "the HYKB page of game " + gameId);
  std::string url = gamePage;
  url.replace(slot, std::string_view(kGameIdSlot).size(), gameId);
  return LinkOpener::Open(url, "the HYKB page of game " + gameId);
}

void HYKBManager::Init() {
  // The flag is not set on the offline path, so a later call tests the network again.
  if (isInit) return;
  if (videoPlayer != nullptr) videoPlayer->gameObject().SetActive(false);
  if (!networkReachable()) {
    HideUIRoot();
    Log::Info("当前设备无网络，直接进游戏");
    return;
  }
  if (!checkUpdateUrl.empty()) CheckUpdate();
  isInit = true;
}

void HYKBManager::HideUIRoot() {
  if (uiRoot != nullptr) uiRoot->SetActive(false);
  // Pushed even when there is no overlay, so listeners are not left waiting; HideHYKBUIRoot hides
  // without this event.
  DuloEvent::EventManager::Instance().PushEvent(kLogicFinish);
}

void HYKBManager::HideHYKBUIRoot() {
  if (uiRoot != nullptr) uiRoot->SetActive(false);
}

Http::FormPost HYKBManager::CheckUpdateRequest(std::int64_t ts) const {
  const auto found = gameIds.find(gameType);
  const std::string gameid = found == gameIds.end() ? "" : found->second;
  const std::string stamp = std::to_string(ts);
  // Separators and order are part of the signature: id "42", key "K" and time 1000 hash
  // "#42&K*1000|". The same stamp is sent as "ts", so the two must not be taken from separate
  // clock reads.
  const std::string token = Util::GetMD5HashFromText("#" + gameid + "&" + signKey + "*" + stamp + "|");
  return Http::FormPost{checkUpdateUrl,
                        {{"gameid", gameid}, {"ac", "readgameversion"}, {"ts", stamp}, {"token", token}},
                        timeoutMs,
                        caFile};
}

void HYKBManager::CheckUpdate() {
  if (http == nullptr) {
    Log::Error("version check: no web requests in this scene");
    HideUIRoot();
    return;
  }
  http->Post(CheckUpdateRequest(unixTime()), [this](const Http::Response& response) { OnCheckUpdate(response); });
}

void HYKBManager::OnCheckUpdate(const Http::Response& response) {
  // No return here: the body is still parsed, and one that cannot be read ends in the branch
  // below.
  if (!response.transportError.empty()) Log::Error("version check: " + response.transportError);
  Log::Info("version check: status " + std::to_string(response.status) + " body " + response.body);
  const std::optional<CheckUpdateData> data = CheckUpdateData::Parse(response.body);
  if (!data) {
    Log::Info("解析失败");
    HideUIRoot();
    return;
  }
  if (!data->result) {
    Log::Info("result 解析失败");
    HideUIRoot();
    return;
  }
  Compare(*data);
  HideUIRoot();
}

// An older build still starts: the update is told in the log, and the overlay goes as always.
void HYKBManager::Compare(const CheckUpdateData& data) {
  // data.result is dereferenced unchecked, so the caller must have ruled out nullopt, as
  // OnCheckUpdate does.
  if (data.code != kSuccess || data.result->force_update == kNoUpdateDemanded) return;
  // Only the last piece counts: curVersion 12 against "1.3.15" is 12 < 15, an older build; equal
  // numbers are not.
  if (curVersion < LastVersionNumber(data.result->last_client_version)) {
    Log::Info("版本比较低，需要弹窗");
    return;
  }
  Log::Info("当前版本比较高,不需要弹窗");
}

}  // namespace rovane
