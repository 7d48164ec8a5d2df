/*
 * Passes each document request straight to the matching call of the app shell's Main instance,
 * keeping no state of its own.
 */
#include "game/wiring/SceneDocuments.h"

#include "shell/startup/Main.h"

namespace rovane {

void SceneDocuments::OpenPrivacy() { Main::Instance().OpenPrivacy(); }

void SceneDocuments::OpenUserAgreement() { Main::Instance().OpenUserAgreement(); }

void SceneDocuments::OpenPrivacyVelto() { Main::Instance().OpenPrivacyVelto(); }

void SceneDocuments::OpenUserAgreementVelto() { Main::Instance().OpenUserAgreementVelto(); }

}  // namespace rovane
