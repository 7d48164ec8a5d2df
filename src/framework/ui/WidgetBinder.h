#pragma once

#include <string>
#include <string_view>

namespace rovane {

class BoundWidgets;
class UiLayout;

// Fills a component's widget fields from a layout: the one place where the code meets the widgets
// a layout file names.
class WidgetBinder {
 public:
  // Binds every field of `owner` that has a key, with `stem` in place of a key's "{}". A required widget
  // the layout lacks, or a widget without the part its field needs, is written into `missing` when
  // that is still empty ("ui/box.toml has no widget 'titleText'"), so a scene binds everything and
  // then fails once; such a field stays null.
  static void Bind(const UiLayout& layout, BoundWidgets& owner, std::string& missing, std::string_view stem = {});
};

}  // namespace rovane
