#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class RectTransform;

// What both panel bases do with the panel's own rectangle: find it once and reorder it among its
// siblings.
class PanelBase : public Component, public BoundWidgets {
 public:
  // Drawn below / above its siblings; nothing when the panel has no rectangle.
  void SetAsFirst();
  void SetAsLast();
  // The panel's own rectangle, looked up on first use; nullptr when it has none.
  RectTransform* CurRectTransform();

 private:
  RectTransform* curRectTransform_ = nullptr;
};

}  // namespace rovane
