#include "framework/ui/WidgetBinder.h"

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/Widget.h"

namespace rovane {

template <typename T>
T* LayoutPart(GameObject& widget) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return &widget;
  } else {
    return widget.GetComponent<T>();
  }
}

// The parts a layout gives its widgets (see UiLayout), the only ones a field can point at.
template GameObject* LayoutPart<GameObject>(GameObject&);
template RectTransform* LayoutPart<RectTransform>(GameObject&);
template Image* LayoutPart<Image>(GameObject&);
template Text* LayoutPart<Text>(GameObject&);
template Button* LayoutPart<Button>(GameObject&);
template Slider* LayoutPart<Slider>(GameObject&);
template InputField* LayoutPart<InputField>(GameObject&);

WidgetField::WidgetField(BoundWidgets* owner, std::string_view key, WidgetNeed need) : key_(key), need_(need) {
  owner->fields_.push_back(this);
}

std::string WidgetField::KeyOf(std::size_t /*k*/, std::string_view stem) const { return Filled(stem); }

std::string WidgetField::Filled(std::string_view filler) const {
  std::string key = key_;
  if (const std::size_t at = key.find("{}"); at != std::string::npos) key.replace(at, 2, filler);
  return key;
}

void WidgetBinder::Bind(const UiLayout& layout, BoundWidgets& owner, std::string& missing, std::string_view stem) {
  const auto note = [&missing](std::string what) {
    if (missing.empty()) missing = std::move(what);
  };
  for (WidgetField* field : owner.widgetFields()) {
    for (std::size_t k = 0; k < field->size(); ++k) {
      const std::string key = field->KeyOf(k, stem);
      if (key.empty()) continue;
      GameObject* widget = layout.Find(key);
      if (widget == nullptr) {
        if (field->need() == WidgetNeed::Required) note(layout.source() + " has no widget '" + key + "'");
        continue;
      }
      if (!field->Take(k, *widget)) note(layout.source() + ": widget '" + key + "' lacks the part the code needs");
    }
  }
}

}  // namespace rovane
