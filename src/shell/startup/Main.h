#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "shell/startup/EChannelType.h"

namespace rovane {

// The app shell's one long-lived object: the build's channel, game and version, the user time id
// and the enter-game counter. Before the first frame it checks the network and starts the SDK
// manager; without a network only a message box that quits remains.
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

  // The desktop's stand-ins for the platform: reachability, keeping the screen awake, the system
  // language's Chinese-ness and quitting. The scene sets them; the defaults are for tests.
  std::function<bool()> networkReachable = [] { return true; };
  std::function<void(bool)> keepAwake = [](bool) {};
  std::function<bool()> systemLanguageIsChinese = [] { return false; };
  std::function<void()> quitApplication;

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
