#include "shell/ads/AdConsentDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/ads/SimulatedAdNetwork.h"

namespace rovane {

namespace {

void SetText(Text* label, const char* key) {
  if (label != nullptr) label->text = Localization::Instance().GetString(key);
}

}  // namespace

// Subscribed as it wakes: the question may come before the first frame that would run Start.
void AdConsentDialog::Awake() {
  if (network != nullptr) network->SetConsentPresenter(this);
  if (agreeBtn != nullptr) agreeBtn->onClick.Subscribe([this] { Answer(true); });
  if (refuseBtn != nullptr) refuseBtn->onClick.Subscribe([this] { Answer(false); });
}

void AdConsentDialog::OnDestroy() {
  if (network != nullptr) network->SetConsentPresenter(nullptr);
}

void AdConsentDialog::PresentConsent() {
  SetText(title, kTitleKey);
  SetText(body, kBodyKey);
  SetText(agreeText, kAgreeKey);
  SetText(refuseText, kRefuseKey);
  if (root != nullptr) root->SetActive(true);
}

void AdConsentDialog::Answer(bool agreed) {
  if (root != nullptr) root->SetActive(false);
  if (network != nullptr) network->AnswerConsent(agreed);
}

}  // namespace rovane
