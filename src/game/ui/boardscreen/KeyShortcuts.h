#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/input/KeyboardInput.h"

namespace rovane {

class Button;
class RovMainUI;

// The desktop's keys: Space the hourglass, M the merge button, 1 to 9 the buttons of the bottom row,
// Esc the close button of the panel on top. A key presses its button only as a click on the
// button would: when nothing covers it (a panel, a message box, an advertisement), and never while
// an input field takes the typing.
class KeyShortcuts : public Component {
 public:
  static constexpr char kHourglassKey = KeyboardInput::kSpace;
  static constexpr char kMergeKey = 'm';
  static constexpr int kBottomButtonCount = 9;

  void Update() override;

 private:
  void CloseTopPanel();
  // Clicks `button` when a press at its centre would reach it.
  void PressIfUncovered(Button* button);
  std::array<Button*, kBottomButtonCount> BottomButtons(const RovMainUI& main) const;
};

}  // namespace rovane
