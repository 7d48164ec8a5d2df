/*
 * Turns a consent answer into fixed lower-case text; a value outside the enum reads as "unknown".
 */
#include "shell/ads/AdConsent.h"

namespace rovane {

const char* AdConsentName(AdConsent consent) {
  switch (consent) {
    case AdConsent::Unknown:
      return "unknown";
    case AdConsent::Given:
      return "given";
    case AdConsent::Refused:
      return "refused";
  }
  return "unknown";
}

}  // namespace rovane
