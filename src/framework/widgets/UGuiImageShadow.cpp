/*
 * Gives a UI image a shadow by building a second, tinted image object beside it. Start copies the
 * rectangle, sprite and type once; after that, LateUpdate carries over only position and scale
 * through Follow. The shadow is a separate object, so OnDestroy has to remove it.
 */
#include "framework/widgets/UGuiImageShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/SiblingOrder.h"

namespace rovane {

void UGuiImageShadow::Start() {
  curImage = gameObject().GetComponent<Image>();
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (curImage == nullptr || rect == nullptr) {
    Log::Error("UGuiImageShadow on " + gameObject().name() + " needs an image with a rectangle");
    return;
  }
  // Made a sibling, not a child, so that it can be ordered behind the image.
  GameObject& shadow = gameObject().scene().CreateObject(gameObject().name() + "_shadow", gameObject().parent());
  auto& shadowRect = shadow.AddComponent<RectTransform>();
  shadowRect.anchorMin = rect->anchorMin;
  shadowRect.anchorMax = rect->anchorMax;
  shadowRect.pivot = rect->pivot;
  shadowRect.anchoredPosition = rect->anchoredPosition;
  shadowRect.sizeDelta = rect->sizeDelta;
  shadowImage = &shadow.AddComponent<Image>();
  shadowImage->sprite = curImage->sprite;
  shadowImage->type = curImage->type;
  shadowImage->color = shadowColor;
  // The shadow must not catch pointer events meant for the UI around it.
  shadowImage->raycastTarget = false;
  SiblingOrder::MoveToFirst(shadow);
  Follow();
}

void UGuiImageShadow::LateUpdate() { Follow(); }

void UGuiImageShadow::Follow() {
  // Covers a Start that gave up before making the shadow.
  if (shadowImage == nullptr || curImage == nullptr) return;
  GameObject& shadow = shadowImage->gameObject();
  auto* rect = gameObject().GetComponent<RectTransform>();
  auto* shadowRect = shadow.GetComponent<RectTransform>();
  shadowRect->anchoredPosition = rect->anchoredPosition;
  // The offset is added to the image's position, so the image's own scale does not stretch it.
  shadow.SetPosition(gameObject().position() + offset);
  shadow.transform().localScale = gameObject().transform().localScale;
}

void UGuiImageShadow::OnDestroy() {
  Log::Info("Script was destroyed");
  // When a shared parent is torn down, the shadow may already be destroyed.
  if (shadowImage != nullptr && !shadowImage->gameObject().isDestroyed()) runtime().Destroy(shadowImage->gameObject());
  shadowImage = nullptr;
}

}  // namespace rovane
