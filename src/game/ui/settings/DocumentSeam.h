#pragma once

#include "game/core/Seam.h"

namespace rovane {

// The app shell's documents the settings panel opens in the browser: the privacy policy and the user
// agreement, and the TapTap channel's own two.
class DocumentSeam : public Seam {
 public:
  virtual void OpenPrivacy() { NotWired(kName, "OpenPrivacy"); }
  virtual void OpenUserAgreement() { NotWired(kName, "OpenUserAgreement"); }
  virtual void OpenPrivacyVelto() { NotWired(kName, "OpenPrivacyVelto"); }
  virtual void OpenUserAgreementVelto() { NotWired(kName, "OpenUserAgreementVelto"); }

 private:
  static constexpr const char* kName = "documents";
};

}  // namespace rovane
