#include "shell/startup/QuitOnlyBox.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "framework/ui/UIManager.h"

namespace rovane {

void QuitOnlyBox::Show(Runtime& runtime, const std::string& text, const std::string& button,
                       std::function<void()> quit) {
  runtime.time().SetHeld(true);
  UIManager::Instance().ShowOneBtnBox(text, button, [quit = std::move(quit)] {
    if (quit) quit();
  });
}

}  // namespace rovane
