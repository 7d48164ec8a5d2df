#pragma once

#include <string>

#include "game/base/BigNumber.h"
#include "game/base/NumberNotation.h"
#include "game/core/ProfileContext.h"

namespace rovane {

// How much the board animates, as the player chose in the settings: every payout pop-up, only the
// rare ones (a doubled payout, a diamond), or none. Fewer pop-ups also means fewer frames to draw.
enum class CalmAnimations { Full = 0, Reduced = 1, Off = 2 };

// The player's choices of how the game shows itself: the notation of amounts on screen and the
// calm animations. Stored the moment they change.
class DisplaySettings {
 public:
  static constexpr std::string_view kNotationKey = "numberNotation";
  static constexpr std::string_view kCalmAnimationsKey = "calmAnimations";

  explicit DisplaySettings(const ProfileContext& context) : context_(context) {}

  void Load();
  void SetNotation(NumberNotation value);
  void SetCalmAnimations(CalmAnimations value);

  // An amount as the screen shows it in the chosen notation.
  std::string Shown(const BigNumber& amount) const { return NotationText(amount, notation); }
  // Whether a merge bursts on the board; calm animations switched off show none.
  bool ShowsEffects() const { return calmAnimations != CalmAnimations::Off; }
  // Whether a payout pop-up shows: `rare` for a doubled payout or a diamond.
  bool ShowsPopup(bool rare) const {
    return calmAnimations == CalmAnimations::Full || (rare && calmAnimations == CalmAnimations::Reduced);
  }

  NumberNotation notation = NumberNotation::Letters;
  CalmAnimations calmAnimations = CalmAnimations::Full;

 private:
  ProfileContext context_;
};

}  // namespace rovane
