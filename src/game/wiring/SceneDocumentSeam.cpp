#include "game/wiring/SceneDocumentSeam.h"

#include "shell/startup/Main.h"

namespace rovane {

void SceneDocumentSeam::OpenPrivacy() { Main::Instance().OpenPrivacy(); }

void SceneDocumentSeam::OpenUserAgreement() { Main::Instance().OpenUserAgreement(); }

void SceneDocumentSeam::OpenPrivacyVelto() { Main::Instance().OpenPrivacyVelto(); }

void SceneDocumentSeam::OpenUserAgreementVelto() { Main::Instance().OpenUserAgreementVelto(); }

}  // namespace rovane
