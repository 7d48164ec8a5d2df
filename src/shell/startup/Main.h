#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "shell/config/EChannelType.h"
#include "shell/promo/DuloGames.h"

namespace rovane {

// The app shell's one long-lived object: the build's channel, game and version, the user time id,
// the enter-game counter and the studio's games. Before the first frame it checks the network and
// starts the SDK manager; without a network only a message box that quits remains.
class Main : public Singleton<Main> {
 public:
  static constexpr int kGameTypeNone = 18;
  static constexpr const char* kUserTimeIdKey = "userTimeId";
  static constexpr const char* kEnterGameNumberKey = "EnterGameNumber_u";

  bool isDebug = false;
  std::string showVersion = "1.0.0";
  std::string startShowVersion;
  std::string identifier = "com.dulogame.rovane";
  int curVersion = 1;
  std::string utid;
  int gameType = kGameTypeNone;
  EChannelType channelType = EChannelType::None;
  int enterGameNumber = 0;
  bool sdkCallGameLigic = true;
  std::vector<std::function<void()>> gameLogicCB;
  // Document addresses (settings): the privacy policy in Chinese and for the international stores,
  // the user agreement, the TapTap channel's two documents, and each game type's age-rating notice.
  std::string privacyUrl;
  std::string privacyGlobalUrl;
  std::string userAgreementUrl;
  std::string privacyVeltoUrl;
  std::string userAgreementVeltoUrl;
  std::map<int, std::string> ageTipUrls;
  // The studio's games (the list, this game's record, the promoted ones), built from the
  // catalogue's text (config/games.toml) that the scene sets.
  DuloGames duloGames{EGameType::None, EChannelType::None};
  std::string duloGameCatalogue;

  // The desktop's stand-ins for the platform: reachability, keeping the screen awake, the system
  // language's Chinese-ness and quitting. The scene sets them; the defaults are for tests.
  std::function<bool()> networkReachable = [] { return true; };
  std::function<void(bool)> keepAwake = [](bool) {};
  std::function<void()> quitApplication;
  // Set when the player quit through the box that lets the game go no further (no network): the
  // run ends as a start that failed.
  bool startRefused = false;
  // Where a shared text goes: the desktop puts it on the clipboard; false when it was refused (and
  // said so). The scene sets it.
  std::function<bool(const std::string&)> shareText;

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  // Not on a phone: the configured channel stays, and the version shows its initial.
  std::string GetChannel();
  void InitUtid();
  void ResetUtid();
  void SetEnterGameNumber();
  int EnterGameNumber() const { return enterGameNumber; }
  void CallGameLogicCB() const;
  void SetCurGameType(int type) { gameType = type; }
  // Rebuilds the studio's games for this game and channel; a broken catalogue leaves the list
  // empty, and `error` says why.
  bool InitDuloGameData(std::string& error);
  // Hands `shareText` to the platform's share: on the desktop, the clipboard and a fly tip.
  void AndroidNativeShare(const std::string& shareText);

  // Open a document in the browser; false (logged, and told to the player) when its address is not
  // set, as an empty address is never opened.
  bool OpenPrivacy() const;
  bool OpenUserAgreement() const;
  bool OpenPrivacyVelto() const;
  bool OpenUserAgreementVelto() const;
  bool OpenAgeTip() const;

 private:
  std::string NewUtid() const;
  void ShowNoNetwork();
};

}  // namespace rovane
