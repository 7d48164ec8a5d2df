/*
 * Looks up one configured game at start, fills the button's name and icon from its record, and
 * wires the click to the store page. The record points into the list held by games, so that list
 * must not be rebuilt while the button lives.
 */
#include "shell/promo/DuloGameButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "shell/promo/DuloGames.h"

namespace rovane {

void DuloGameButton::Start() {
  duloGameData = games == nullptr ? nullptr : games->GetDuloGameData(gameType);
  if (duloGameData != nullptr) {
    if (nameText != nullptr) nameText->text = duloGameData->name;
    if (gameIcon != nullptr && runtime().FindObjectOfType<UIManager>() != nullptr) {
      gameIcon->sprite = UIManager::Instance().GetGameIcon(duloGameData->iconName);
    }
  }
  gameObject().SetActive(duloGameData != nullptr);
  if (gameBtn == nullptr) return;
  gameBtn->onClick = {};
  // A non-null duloGameData came from games, so games needs no check of its own here.
  gameBtn->onClick.Subscribe([this] {
    if (duloGameData != nullptr) games->OpenGameOnMarket(duloGameData, false);
  });
}

}  // namespace rovane
