#pragma once

#include "engine/core/Component.h"
#include "shell/promo/EGameType.h"

namespace rovane {

class Button;
class DuloGames;
class Image;
class Text;
struct DuloGameData;

// A promotion card: another game of the studio with its icon, name, one line about it and an advert
// label; pressing it opens the game's store page. With adType None it shows a random game each time
// it appears, and hides when there is none to show.
class DuloGameItem : public Component {
 public:
  bool isKb = false;
  const DuloGameData* data = nullptr;
  Button* btn = nullptr;
  Image* icon = nullptr;
  Text* name = nullptr;
  Text* introduce = nullptr;
  Text* adText = nullptr;
  Text* moreGameText = nullptr;
  EGameType adType = EGameType::None;
  DuloGames* games = nullptr;

  void Start() override;
  void OnEnable() override;
  void Press() const;

 private:
  void ShowRecord(const DuloGameData* record);
};

}  // namespace rovane
