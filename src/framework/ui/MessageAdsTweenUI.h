#pragma once

#include "engine/core/Vector3.h"
#include "framework/ui/BasePanelUI.h"

namespace rovane {

class TweenPosition;

// An advertising panel that slides from `fromPos` to `toPos` (anchored positions, canvas units) once
// something switches its position tween on; it stands at `fromPos` until then.
class MessageAdsTweenUI : public BasePanelUI {
 public:
  Vector3 fromPos;
  Vector3 toPos;
  Button* adsBtn = nullptr;
  TweenPosition* tweenPosition = nullptr;

  void Init() override;
  void BtnEvent() override;
  // What a press on the advertisement does; nothing here.
  virtual void OnAdsBtnClick() {}
};

}  // namespace rovane
