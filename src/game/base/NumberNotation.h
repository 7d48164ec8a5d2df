#pragma once

#include <string>

#include "game/base/BigNumber.h"

namespace rovane {

// How amounts are written on screen, as the player chose in the settings: the game's own letters
// (1.5K, 250a), scientific (1.23e15) or engineering (123.4e12, the exponent a multiple of three).
// Stored texts always keep the letters form (BigNumber::ToText).
enum class NumberNotation { Letters = 0, Scientific = 1, Engineering = 2 };

// The screen's text of an amount in a notation. Amounts under 1000 read the same in every notation.
std::string NotationText(const BigNumber& amount, NumberNotation notation);

}  // namespace rovane
