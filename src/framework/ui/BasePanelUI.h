#pragma once

#include <functional>
#include <string_view>

#include "framework/ui/PanelBase.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class RectTransform;

// A panel that opens and closes at once: the app shell's panels, the main screen and the message
// widgets. `rootRect` is the part switched on and off. A panel built from a layout names the keys of
// its root and close button, which differ per layout; both are then required, and a panel without a
// close key has none. With no keys at all the scene sets them itself.
class BasePanelUI : public PanelBase {
 public:
  using BtnEventCallBack = std::function<void()>;

  BasePanelUI() = default;
  explicit BasePanelUI(std::string_view rootKey, std::string_view closeKey = {})
      : rootRect{this, rootKey}, closeBtn{this, closeKey} {}

  // Called each time the panel hides; kept until a new Show(onHideCallBack) replaces it.
  BtnEventCallBack panelHideEvent;
  Widget<RectTransform> rootRect{this, ""};
  Widget<Button> closeBtn{this, ""};

  // Init runs once, when the panel first becomes active, before its first frame.
  void Start() override;

  virtual void Init();
  // Wires the close button to Hide. Derived panels call this first, then wire their own buttons.
  virtual void BtnEvent();
  virtual void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  virtual void Hide();
  // Switches the panel off and releases it; the hide callback is not called.
  virtual void OnClose();
  // Destroys the panel's object.
  virtual void OnRealse();

  // Whether rootRect itself is switched on, whatever its parents are.
  bool IsShow() const;
};

}  // namespace rovane
