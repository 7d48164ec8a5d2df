#include "framework/ui/SceneParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

RectTransform& SceneParts::FillParent(GameObject& object) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchorMin = Vector3{0.0f, 0.0f, 0.0f};
  rect.anchorMax = Vector3{1.0f, 1.0f, 0.0f};
  rect.sizeDelta = Vector3{};
  return rect;
}

GameObject& SceneParts::Stretched(Scene& scene, const char* name, GameObject* parent) {
  GameObject& object = scene.CreateObject(name, parent);
  FillParent(object);
  return object;
}

Canvas& SceneParts::AddCanvas(Scene& scene, const char* name, int order, int screenWidth, int screenHeight) {
  auto& canvas = Stretched(scene, name, nullptr).AddComponent<Canvas>();
  canvas.sortingOrder = order;
  canvas.SetScreenSize(screenWidth, screenHeight);
  return canvas;
}

std::optional<UiLayout> SceneParts::LoadLayout(Runtime& runtime, const char* file, GameObject& root,
                                               std::string& error) {
  const std::optional<std::string> text = runtime.resources().LoadText(file);
  if (!text) {
    error = std::string(file) + " is missing";
    return std::nullopt;
  }
  return UiLayout::Build(*text, file, root, runtime.resources(), error);
}

}  // namespace rovane
