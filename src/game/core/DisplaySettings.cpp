/*
 * Loads the display choices from the settings store and writes each one back when it changes.
 */
#include "game/core/DisplaySettings.h"

#include "engine/store/SettingsStore.h"
#include "game/core/StoredRange.h"

namespace rovane {

void DisplaySettings::Load() {
  const SettingsStore& store = *context_.store;
  // The stored number passes through HoldStoredInRange before the cast, with two enumerators as
  // its bounds.
  notation = static_cast<NumberNotation>(HoldStoredInRange(kNotationKey, store.GetInt(kNotationKey, 0),
                                                           static_cast<int>(NumberNotation::Letters),
                                                           static_cast<int>(NumberNotation::Engineering)));
  calmAnimations = static_cast<CalmAnimations>(
      HoldStoredInRange(kCalmAnimationsKey, store.GetInt(kCalmAnimationsKey, 0), static_cast<int>(CalmAnimations::Full),
                        static_cast<int>(CalmAnimations::Off)));
}

void DisplaySettings::SetNotation(NumberNotation value) {
  // Memory and store change together, so Shown uses the new notation from its next call.
  notation = value;
  context_.store->SetInt(kNotationKey, static_cast<int>(value));
}

void DisplaySettings::SetCalmAnimations(CalmAnimations value) {
  calmAnimations = value;
  context_.store->SetInt(kCalmAnimationsKey, static_cast<int>(value));
}

}  // namespace rovane
