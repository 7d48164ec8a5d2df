#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
class Text;

// A tab button: a caption, a look for selected and not, and what a click does.
class RovTabBtn : public Component, public BoundWidgets {
 public:
  // Sets the caption and makes a click run `callback` (nothing without one).
  void Init(const std::string& caption, std::function<void()> callback);
  void SelectTab(bool select);

  Widget<Button> btn{this, "{}"};
  Widget<Text> btnText{this, "{}Text"};
  Widget<Image> btnBg{this, "{}"};
  bool isCur = false;

 private:
  std::function<void()> callback_;
  bool wired_ = false;
};

}  // namespace rovane
