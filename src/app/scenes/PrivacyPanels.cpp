#include "app/scenes/PrivacyPanels.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/SceneParts.h"
#include "framework/ui/UiLayout.h"
#include "shell/privacy/PrivacyConsent.h"
#include "shell/privacy/PrivacyHyperText.h"
#include "shell/privacy/PrivacyUI.h"
#include "shell/startup/SDKManagerV2.h"

namespace rovane {

namespace {

void SetLabel(Text* text, const char* key) {
  if (text != nullptr) text->text = Localization::Instance().GetString(key);
}

}  // namespace

std::optional<std::string> PrivacyPanels::Build(Runtime& runtime, Canvas& common, SDKManagerV2& sdk,
                                                EChannelType channel) {
  std::string error;
  const std::optional<UiLayout> layout = SceneParts::LoadLayout(runtime, kLayout, common.gameObject(), error);
  if (!layout) return error;
  std::string missing;
  PrivacyUI* const found = SceneParts::Attach<PrivacyUI>(*layout, "PrivacyUI", missing);
  if (found == nullptr) return missing;
  PrivacyUI& panel = *found;
  if (!missing.empty()) return missing;
  panel.hyperText = &panel.privacyText->gameObject().AddComponent<PrivacyHyperText>();
  const Localization& texts = Localization::Instance();
  panel.privacyStr = texts.GetString("privacyLink");
  panel.userAgreementStr = texts.GetString("userAgreementLink");
  SetLabel(layout->Get<Text>("privacyTitle", missing), "privacyTitle");
  SetLabel(panel.privacyText, "privacyContent");
  SetLabel(panel.okText, "privacyAgree");
  SetLabel(panel.cancelText, "privacyRefuse");
  if (!missing.empty()) return missing;

  // A refusal lets the player play on, so it closes the panel as agreeing does.
  auto consent =
      std::make_shared<PrivacyConsent>(runtime.store(), channel,
                                       [&panel](const std::string& ok, const std::string& cancel,
                                                PrivacyConsent::Answer agree, PrivacyConsent::Answer refuse) {
                                         const Localization& texts = Localization::Instance();
                                         panel.ShowPrivacyUI(texts.GetString(ok), texts.GetString(cancel),
                                                             std::move(agree), [&panel, refuse = std::move(refuse)] {
                                                               refuse();
                                                               panel.Hide();
                                                             });
                                       });
  sdk.consentGate = [consent](const StartSdks& start) { consent->Gate(start); };
  // A new answer holds from the next ad request on.
  sdk.privacyChoices = [consent, &sdk] { consent->Ask([&sdk](AdConsent answer) { sdk.ApplyConsent(answer); }); };
  sdk.consentAnswered = [consent](AdConsent answer) { consent->Remember(answer); };
  return std::nullopt;
}

}  // namespace rovane
