#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"
#include "shell/ads/ConsentPresenter.h"

namespace rovane {

class Button;
class GameObject;
class SimulatedAdNetwork;
class Text;

// The simulated ad network's own consent question in a window, over the game: the network asks a
// user in the EU whom the game did not ask. Either button answers the network and closes the dialog.
class AdConsentDialog : public Component, public BoundWidgets, public ConsentPresenter {
 public:
  static constexpr const char* kTitleKey = "adConsentTitle";
  static constexpr const char* kBodyKey = "adConsentBody";
  static constexpr const char* kAgreeKey = "adConsentAgree";
  static constexpr const char* kRefuseKey = "adConsentRefuse";

  Widget<GameObject> root{this, "AdConsentRoot"};
  Widget<Text> title{this, "adConsentTitle"};
  Widget<Text> body{this, "adConsentBody"};
  Widget<Button> agreeBtn{this, "adConsentAgreeBtn"};
  Widget<Text> agreeText{this, "adConsentAgreeText"};
  Widget<Button> refuseBtn{this, "adConsentRefuseBtn"};
  Widget<Text> refuseText{this, "adConsentRefuseText"};
  SimulatedAdNetwork* network = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void PresentConsent() override;

 private:
  void Answer(bool agreed);
};

}  // namespace rovane
