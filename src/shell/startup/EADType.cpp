/*
 * Turns an ad network into its name for the log.
 */
#include "shell/startup/EADType.h"

namespace rovane {

const char* ADTypeName(EADType type) {
  switch (type) {
    case EADType::Admob:
      return "Admob";
    case EADType::TopOn:
      return "TopOn";
    case EADType::Game4399:
      return "Game4399";
  }
  // Reached by a value outside the enumerators, such as one cast from a number.
  return "unknown";
}

}  // namespace rovane
