#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rovane {

class GameObject;
class WidgetField;

// Whether a layout must hold a field's widget. A required one that is missing stops the scene's
// build with the layout file and the key; an optional one stays null, and the code that reads it
// says what happens without it.
enum class WidgetNeed { Required, Optional };

// The widget fields a component declares, in declaration order, for the binder to fill from a
// layout. Each field registers itself here when it is constructed.
class BoundWidgets {
 public:
  BoundWidgets() = default;
  BoundWidgets(const BoundWidgets&) = delete;
  BoundWidgets& operator=(const BoundWidgets&) = delete;

  const std::vector<WidgetField*>& widgetFields() const { return fields_; }

 protected:
  ~BoundWidgets() = default;

 private:
  friend class WidgetField;
  std::vector<WidgetField*> fields_;
};

// The part of `widget` a field of type T points at: the widget itself for a GameObject, else its
// component of that type or null. Defined beside the binder for the parts a layout makes.
template <typename T>
T* LayoutPart(GameObject& widget);

// One field bound to a layout's widgets by key, declared beside the field it fills. A field with an
// empty key is not bound: the code sets it. A key may hold
// "{}": the binder puts there the stem it is given (a component on "tab2" binds "{}Text" to
// "tab2Text"), and a row of N fields puts there its numbers 1 to N.
class WidgetField {
 public:
  WidgetField(const WidgetField&) = delete;
  WidgetField& operator=(const WidgetField&) = delete;

  WidgetNeed need() const { return need_; }
  // How many widgets the field holds: one, or a row's length.
  virtual std::size_t size() const { return 1; }
  // The key of its k-th widget, with `stem` in place of "{}".
  virtual std::string KeyOf(std::size_t k, std::string_view stem) const;
  // Points the k-th widget at `widget`'s part; false when the widget lacks it.
  virtual bool Take(std::size_t k, GameObject& widget) = 0;

 protected:
  WidgetField(BoundWidgets* owner, std::string_view key, WidgetNeed need);
  ~WidgetField() = default;

  // `key_` with `filler` in place of its "{}".
  std::string Filled(std::string_view filler) const;

 private:
  std::string key_;
  WidgetNeed need_;
};

// A pointer to a widget's part (or the widget itself, for GameObject) bound by key:
//   Widget<Text> titleText{this, "titleText"};
// It reads as the pointer it holds; tests may point it at a widget of their own.
template <typename T>
class Widget final : public WidgetField {
 public:
  Widget(BoundWidgets* owner, std::string_view key, WidgetNeed need = WidgetNeed::Required)
      : WidgetField(owner, key, need) {}

  Widget& operator=(T* widget) {
    widget_ = widget;
    return *this;
  }
  T* get() const { return widget_; }
  operator T*() const { return widget_; }
  T* operator->() const { return widget_; }

  bool Take(std::size_t /*k*/, GameObject& widget) override {
    widget_ = LayoutPart<T>(widget);
    return widget_ != nullptr;
  }

 private:
  T* widget_ = nullptr;
};

// N widgets of one kind whose keys differ by their number, 1 to N, in place of "{}":
//   WidgetRow<Text, 5> labels{this, "label{}"};   // label1 ... label5
template <typename T, std::size_t N>
class WidgetRow final : public WidgetField {
 public:
  WidgetRow(BoundWidgets* owner, std::string_view key, WidgetNeed need = WidgetNeed::Required)
      : WidgetField(owner, key, need) {}

  T*& operator[](std::size_t k) { return widgets_.at(k); }
  T* operator[](std::size_t k) const { return widgets_.at(k); }

  std::size_t size() const override { return N; }
  std::string KeyOf(std::size_t k, std::string_view /*stem*/) const override { return Filled(std::to_string(k + 1)); }
  bool Take(std::size_t k, GameObject& widget) override {
    widgets_.at(k) = LayoutPart<T>(widget);
    return widgets_.at(k) != nullptr;
  }

 private:
  std::array<T*, N> widgets_{};
};

}  // namespace rovane
