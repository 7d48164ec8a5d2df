#pragma once

#include "engine/core/Component.h"
#include "shell/ads/ConsentPresenter.h"

namespace rovane {

class Button;
class GameObject;
class SimulatedAdNetwork;
class Text;

// The simulated ad network's own consent question in a window, over the game: the network asks a
// user in the EU whom the game did not ask. Either button answers the network and closes the dialog.
class AdConsentDialog : public Component, public ConsentPresenter {
 public:
  static constexpr const char* kTitleKey = "adConsentTitle";
  static constexpr const char* kBodyKey = "adConsentBody";
  static constexpr const char* kAgreeKey = "adConsentAgree";
  static constexpr const char* kRefuseKey = "adConsentRefuse";

  GameObject* root = nullptr;
  Text* title = nullptr;
  Text* body = nullptr;
  Button* agreeBtn = nullptr;
  Text* agreeText = nullptr;
  Button* refuseBtn = nullptr;
  Text* refuseText = nullptr;
  SimulatedAdNetwork* network = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void PresentConsent() override;

 private:
  void Answer(bool agreed);
};

}  // namespace rovane
