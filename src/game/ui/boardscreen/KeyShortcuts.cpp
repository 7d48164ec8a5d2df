#include "game/ui/boardscreen/KeyShortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIHierarchy.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/MessageBoxUI.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovMainUI.h"

namespace rovane {
namespace {

constexpr char kFirstDigit = '1';
constexpr float kHalf = 0.5f;

bool IsAtOrBelow(const GameObject* object, const GameObject& root) {
  for (; object != nullptr; object = object->parent()) {
    if (object == &root) return true;
  }
  return false;
}

}  // namespace

void KeyShortcuts::Update() {
  const Runtime& run = runtime();
  if (run.ShortcutKeyDown(KeyboardInput::kEscape)) CloseTopPanel();
  const RovMainUI* main = RovUIManager::Instance().mainUI;
  if (main == nullptr) return;
  if (run.ShortcutKeyDown(kHourglassKey)) PressIfUncovered(main->addTimeBtn);
  if (run.ShortcutKeyDown(kMergeKey)) PressIfUncovered(main->autoMergeBtn);
  const std::array<Button*, kBottomButtonCount> bottom = BottomButtons(*main);
  for (int i = 0; i < kBottomButtonCount; ++i) {
    if (run.ShortcutKeyDown(static_cast<char>(kFirstDigit + i))) PressIfUncovered(bottom[static_cast<std::size_t>(i)]);
  }
}

std::array<Button*, KeyShortcuts::kBottomButtonCount> KeyShortcuts::BottomButtons(const RovMainUI& main) const {
  return {main.upgradeBtn,  main.levelBtn,    main.bagBtn,         main.achBtn,  main.boxBtn,
          main.handBookBtn, main.prestigeBtn, main.dailyRewardBtn, main.guideBtn};
}

void KeyShortcuts::PressIfUncovered(Button* button) {
  if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->TakesPresses()) return;
  const auto* rect = button->gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const Rect2D area = rect->ScreenRect();
  const Graphic* hit = runtime().ui().HitTest((area.xMin + area.xMax) * kHalf, (area.yMin + area.yMax) * kHalf);
  if (hit == nullptr || !IsAtOrBelow(&hit->gameObject(), button->gameObject())) return;
  button->Click();
}

void KeyShortcuts::CloseTopPanel() {
  // The last shown panel in draw order is the one on top; a message box on top keeps its answer.
  const BasePanelV2* top = nullptr;
  bool boxOnTop = false;
  for (const Canvas* canvas : UIHierarchy::ActiveCanvases(runtime())) {
    UIHierarchy::ForEachDrawn(*canvas, [&](GameObject& object) {
      if (const auto* panel = object.GetComponent<BasePanelV2>(); panel != nullptr && panel->IsShow()) {
        top = panel;
        boxOnTop = false;
      }
      if (const auto* box = object.GetComponent<MessageBoxUI>(); box != nullptr && box->IsShow()) boxOnTop = true;
    });
  }
  if (top == nullptr || boxOnTop) return;
  // A panel of the shell's own (the gift codes) may cover it.
  PressIfUncovered(top->btnClose);
}

}  // namespace rovane
