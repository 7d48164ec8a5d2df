#pragma once

#include "engine/core/Component.h"
#include "shell/promo/EGameType.h"

namespace rovane {

class Button;
class DuloGames;
class Image;
class Text;
struct DuloGameData;

// A button for one configured game of the studio, with its icon and Chinese name; it opens the
// game's store page, and hides itself when the catalogue has no such game.
class DuloGameButton : public Component {
 public:
  EGameType gameType = EGameType::None;
  Image* gameIcon = nullptr;
  Text* nameText = nullptr;
  Button* gameBtn = nullptr;
  const DuloGameData* duloGameData = nullptr;
  DuloGames* games = nullptr;

  void Start() override;
};

}  // namespace rovane
