#include "game/ui/collection/RovTabBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RovTool.h"
#include "game/ui/PanelSupport.h"

namespace rovane {

void RovTabBtn::Init(const std::string& caption, std::function<void()> callback) {
  btnText->text = caption;
  callback_ = std::move(callback);
  if (wired_) return;
  wired_ = true;
  btn->onClick.Subscribe([this] {
    if (callback_) callback_();
  });
}

void RovTabBtn::SelectTab(bool select) {
  isCur = select;
  btnBg->color = select ? PanelSupport::kDimmed : PanelSupport::kFull;
  btnText->color = select ? PanelSupport::kFull : RovTool::Instance().tabTextColor;
}

}  // namespace rovane
