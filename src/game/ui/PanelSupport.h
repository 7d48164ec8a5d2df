#pragma once

#include <string>

#include "engine/core/Color.h"
#include "game/core/PlayerPurchases.h"

namespace rovane {

class GameObject;
class Component;
class PlayerData;
class BigNumber;

// What the game's panels share: the profile and its purchases, sounds, fly tips and the colours of
// prices that can or cannot be paid.
namespace PanelSupport {

inline constexpr float kFlyTipSeconds = 2.0f;
inline constexpr Color kAffordable{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color kUnaffordable{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color kFull{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

PlayerData& Player();
// An amount as the screen shows it, in the player's notation.
std::string Amount(const BigNumber& amount);
PlayerPurchases Purchases();
// Tells the player why an operation, or its check, refused: the "Error" sound and the result's message.
void Refuse(const PurchaseResult& result);
// The colour of a price whose operation's check said `check`.
const Color& PriceColor(const PurchaseResult& check);
void PlayAudio(const char* name);
void FlyTip(const std::string& tip);
std::string Localized(const char* key);
// Whether the player reads Chinese: the tables' Chinese names and descriptions are shown then.
bool IsChinese();
void SetActive(Component* widget, bool active);

}  // namespace PanelSupport
}  // namespace rovane
