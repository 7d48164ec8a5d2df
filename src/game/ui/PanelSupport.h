#pragma once

#include <string>
#include <vector>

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
inline constexpr Color kLocked{0.35f, 0.35f, 0.4f, 0.8f};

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
// A key's text as a format over `args`.
std::string LocalizedFormat(const char* key, const std::vector<std::string>& args);
// A table's display text (a name, a description format) in the player's language: its Chinese text
// is its key in the language texts; a text without a translation is shown as it stands.
std::string TableText(const std::string& chinese);
// A count (merges, boxes, rebirths) as a whole number with the language's digit grouping.
std::string Count(double count);
// Whether the player reads Chinese.
bool IsChinese();
void SetActive(Component* widget, bool active);

}  // namespace PanelSupport
}  // namespace rovane
