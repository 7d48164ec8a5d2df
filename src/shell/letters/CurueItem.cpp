/*
 * Writes one bar's number and sets its colour and height, leaving the width alone. Init may run
 * again on the same bar, and unset widgets are skipped.
 */
#include "shell/letters/CurueItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace rovane {

void CurueItem::Init(int index, float height, Color color) {
  if (indexText != nullptr) indexText->text = std::to_string(index);
  if (barImage == nullptr) return;
  barImage->color = color;
  if (auto* rect = barImage->gameObject().GetComponent<RectTransform>()) rect->sizeDelta.y = height;
}

}  // namespace rovane
