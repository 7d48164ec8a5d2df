#pragma once

#include <ostream>

#include "game/core/PurchaseResult.h"

namespace rovane {

// Names for what a purchase came to, so that a failed expectation says it in words.
inline const char* StatusName(PurchaseStatus status) {
  switch (status) {
    case PurchaseStatus::Done:
      return "Done";
    case PurchaseStatus::MaxLevel:
      return "MaxLevel";
    case PurchaseStatus::NoGold:
      return "NoGold";
    case PurchaseStatus::NoDiamond:
      return "NoDiamond";
    case PurchaseStatus::LevelNotFinished:
      return "LevelNotFinished";
    case PurchaseStatus::NotNextLevel:
      return "NotNextLevel";
    case PurchaseStatus::TooFewStones:
      return "TooFewStones";
    case PurchaseStatus::NoRunes:
      return "NoRunes";
    case PurchaseStatus::NoSocket:
      return "NoSocket";
    case PurchaseStatus::AlreadyClaimed:
      return "AlreadyClaimed";
    case PurchaseStatus::TargetNotReached:
      return "TargetNotReached";
    case PurchaseStatus::NothingDue:
      return "NothingDue";
    case PurchaseStatus::UnknownItem:
      return "UnknownItem";
    case PurchaseStatus::NotSaved:
      return "NotSaved";
  }
  return "?";
}

inline void PrintTo(PurchaseStatus status, std::ostream* out) { *out << StatusName(status); }

inline void PrintTo(const PurchaseResult& result, std::ostream* out) {
  *out << StatusName(result.status) << " \"" << result.messageKey << "\"";
}

}  // namespace rovane
