#pragma once

#include "engine/core/Component.h"
#include "game/ui/settings/DocumentSeam.h"

namespace rovane {

// The settings panel's documents, opened through the app shell, which holds their addresses and
// refuses an empty one.
class SceneDocumentSeam : public Component, public DocumentSeam {
 public:
  void OpenPrivacy() override;
  void OpenUserAgreement() override;
  void OpenPrivacyVelto() override;
  void OpenUserAgreementVelto() override;
};

}  // namespace rovane
