#include "shell/taptap/TapFcm.h"

#include "engine/core/Runtime.h"
#include "framework/localization/Localization.h"
#include "shell/compliance/HykbSDK.h"
#include "shell/startup/QuitOnlyBox.h"

namespace rovane {

void TapFcm::InitFCM(DuloTapSDK& /*tap*/) {}

void TapFcm::CallFcm(const std::string& /*uid*/, bool /*tUser*/) {}

void TapFcm::Exit() {}

void TapFcm::DoExitGame(const std::string& tip) {
  QuitOnlyBox::Show(runtime(), Localization::Instance().GetString(HykbSDK::kExitText) + tip,
                    Localization::Instance().GetString(HykbSDK::kExitButton), [this] { runtime().Quit(); });
}

}  // namespace rovane
