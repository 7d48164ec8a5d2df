#pragma once

#include "engine/core/Component.h"

namespace rovane {

class Button;
class Image;
class Text;
class PlayerRunesData;

// One rune kind of the rune panel: its icon, dimmed when none is owned, and the count; a tap opens
// its detail panel.
class RunesUIItem : public Component {
 public:
  void Init(PlayerRunesData& runes);
  void UpdateCount();

  Button* btn = nullptr;
  Text* runesCountText = nullptr;
  Image* iconImage = nullptr;
  PlayerRunesData* runeData = nullptr;
};

}  // namespace rovane
