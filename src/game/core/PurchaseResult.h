#pragma once

#include <string_view>

namespace rovane {

enum class PurchaseStatus {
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
  NothingDue,
  UnknownItem,
  // The store did not keep the change, so the profile did not take it either.
  NotSaved,
};

// What a purchase or claim on the profile came to, or, from its check, would come to: done, or why
// nothing changed, with the language key of what the player is told (empty when there is nothing
// to tell) and the number its "{0}" stands for.
struct [[nodiscard]] PurchaseResult {
  static constexpr std::string_view kNotSavedKey = "notSaved";

  static constexpr PurchaseResult Done() { return {}; }
  static constexpr PurchaseResult Refused(PurchaseStatus status, std::string_view key, int value = 0) {
    return {status, key, value};
  }
  static constexpr PurchaseResult NotSaved() { return {PurchaseStatus::NotSaved, kNotSavedKey, 0}; }

  constexpr bool ok() const { return status == PurchaseStatus::Done; }
  constexpr bool operator==(PurchaseStatus other) const { return status == other; }

  PurchaseStatus status = PurchaseStatus::Done;
  std::string_view messageKey;
  int messageValue = 0;
};

}  // namespace rovane
