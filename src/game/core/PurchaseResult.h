#pragma once

namespace rovane {

// What a purchase or claim on the profile came to: done, or the reason nothing changed.
enum class PurchaseResult {
  Done,
  MaxLevel,
  NoGold,
  NoDiamond,
  LevelNotFinished,
  NotNextLevel,
  TooFewStones,
  NoRunes,
  NoSocket,
  AlreadyClaimed,
  TargetNotReached,
  UnknownItem,
};

}  // namespace rovane
