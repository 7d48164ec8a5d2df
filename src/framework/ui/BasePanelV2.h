#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"
#include "framework/ui/PanelBase.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class RectTransform;

// A panel of the game that pops out when shown (aniRoot scales up with an overshoot) and shrinks
// away when hidden; `mainRoot` is switched off once the shrink has finished. The two roots and the
// close buttons are bound from the panel's layout; each derived panel wires btnClose and bgClose
// itself in BtnEvent.
//
// From the start of a close until the panel is shown again its buttons (those on the panel's object,
// on mainRoot and below them) take no presses, so a second tap on a claim button while the panel
// shrinks cannot pay twice. The close locks them (Button::locked) and Show lifts the lock, which
// leaves alone whatever the panel switched on or off itself, before or during the close.
class BasePanelV2 : public PanelBase {
 public:
  using BtnEventCallBack = std::function<void()>;

  static constexpr float kDefaultAniDurTime = 0.3f;
  static constexpr const char* kClickSound = "UIClick";

  // Whether the layout must give the panel its close button and closing backdrop: a panel that
  // closes only by its own buttons (collecting a reward) may go without them.
  enum class Closing { ByButtons, Never };
  explicit BasePanelV2(Closing closing = Closing::ByButtons);

  // Called each time a hide animation finishes; kept until a new Show(onHideCallBack) replaces it.
  BtnEventCallBack panelHideEvent;
  Widget<RectTransform> mainRoot{this, "mainRoot"};
  Widget<RectTransform> aniRoot{this, "aniRoot"};
  Widget<Button> btnClose;
  Widget<Button> bgClose;
  // Length of both animations in seconds.
  float aniDurTime = kDefaultAniDurTime;

  // Init runs once, when the panel first becomes active, before its first frame.
  void Start() override;

  // Wires the buttons (BtnEvent), then collapses aniRoot so that the first Show pops out.
  virtual void Init();
  virtual void BtnEvent() {}
  virtual void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  virtual void Hide();

  // Whether mainRoot itself is switched on: still true while the close animation runs.
  bool IsShow() const;

 protected:
  // The usual close wiring: a press plays the click sound and hides the panel. Nothing for a
  // missing button.
  void WireCloseButton(Button* button);

 private:
  TweenHandle ScaleTo(float scale, Ease ease);
  template <typename Visit>
  void ForEachButton(Visit visit) const;
  void SetButtonsLocked(bool locked);

  // The open or close animation in progress.
  TweenHandle tw_;
};

}  // namespace rovane
