#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "framework/ui/AdsPanelData.h"
#include "framework/ui/BasePanelUI.h"
#include "framework/ui/FlyTipData.h"

namespace rovane {

class Canvas;
class LoadingPanel;
class MessageBoxUI;
class MessageTipUI;
class RectTransform;
// The app shell's panels, which the manager only holds for the rest of the app.
class ThanksUI;
class GiftCodeUI;
class TapLoginUI;

// Owns the root UI canvas and the shared message widgets: the fly-tip queue, the message box and the
// loading panel. Created in the launch scene and kept across scene loads; everything set in the scene
// is a public field.
class UIManager : public Singleton<UIManager> {
 public:
  static constexpr int kScreenBig = 1920;
  static constexpr int kScreenSmall = 1080;
  // Fly tips appear at least this far apart, in seconds, and later when the last one shown has not
  // yet risen clear of where the next appears.
  static constexpr float kFlyTipInterval = 0.3f;
  static constexpr const char* kIconFolder = "UI/Art/ICON/";
  static constexpr std::size_t kAdsEntryCount = 2;

  int screenBig = kScreenBig;
  int screenSmall = kScreenSmall;
  // Takes the reference resolution at start.
  Canvas* canvasScaler = nullptr;
  // Parent of the fly-tip widgets made at run time.
  Canvas* rootCanvas = nullptr;
  MessageBoxUI* messageBoxUI = nullptr;
  // What fly-tip widgets are made from; never shown itself.
  Prefab messageTipUI;
  ThanksUI* thanksUI = nullptr;
  GiftCodeUI* giftCodeUI = nullptr;
  LoadingPanel* loadingPanel = nullptr;
  TapLoginUI* tapLoginPanel = nullptr;
  // Idle fly-tip widgets, first returned first reused.
  std::deque<MessageTipUI*> messageTipList;
  // Fly tips waiting, oldest first.
  std::deque<FlyTipData> tipDataQueue;
  bool isShowFlyTip = false;
  // The promotion panel's entries: another of our games, then the players' chat group. Their
  // addresses are settings of the app, filled in by the scene.
  std::array<AdsPanelData, kAdsEntryCount> adsDataArray{{
      {ETipType::OPEN_URL, "", "", "UI/Art/AdsImage/MoreGame"},
      {ETipType::QUN, "", "", "UI/Art/AdsImage/JoinGroup"},
  }};

  void Awake() override;
  // Portrait screens get a portrait reference resolution, others a landscape one; a later turn of the
  // screen is not followed.
  void Start() override;

  // Queues a tip shown for `durTime` seconds; returns at once. Tips appear one at a time in queue
  // order, several may be visible together, the newest on top.
  void ShowFlyTip(const std::string& tip, float durTime);
  void ShowOneBtnBox(const std::string& content, const std::string& btnText, BasePanelUI::BtnEventCallBack callBack);
  void ShowTwoBtnBox(const std::string& content, const std::string& okText, const std::string& cancelText,
                     BasePanelUI::BtnEventCallBack okCallBack, BasePanelUI::BtnEventCallBack cancelCallBack);
  // The picture "UI/Art/ICON/<name>", or nullptr (logged) when there is none.
  std::shared_ptr<const Sprite> GetGameIcon(std::string_view _iconName) const;
  // The manager's own rectangle, or nullptr (logged).
  RectTransform* GetRectTransform() const;

 private:
  // One pass of the queue: shows the oldest tip and comes back after kFlyTipInterval, until a pass
  // finds the queue empty.
  void ShowFlyTipRepeat();
  MessageTipUI* TakeTipWidget();
};

}  // namespace rovane
