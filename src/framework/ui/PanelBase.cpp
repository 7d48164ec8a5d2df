/*
 * Reorders a panel among its siblings through SiblingOrder, on the rectangle that CurRectTransform
 * finds.
 */
#include "framework/ui/PanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/SiblingOrder.h"

namespace rovane {

void PanelBase::SetAsFirst() {
  if (RectTransform* rect = CurRectTransform()) SiblingOrder::MoveToFirst(rect->gameObject());
}

void PanelBase::SetAsLast() {
  if (RectTransform* rect = CurRectTransform()) SiblingOrder::MoveToLast(rect->gameObject());
}

RectTransform* PanelBase::CurRectTransform() {
  // Only a found rectangle is remembered; while there is none, each call searches again.
  if (curRectTransform_ == nullptr) curRectTransform_ = gameObject().GetComponent<RectTransform>();
  return curRectTransform_;
}

}  // namespace rovane
