#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/HyperText.h"

namespace rovane {

// The consent text's links: each entry makes the first occurrence of its text clickable, in its
// colour, calling back with the text clicked. An entry whose text is not in the consent text is
// logged and stays plain.
class PrivacyHyperText : public HyperText {
 public:
  using ClickCallback = std::function<void(const std::string& clickStr)>;
  struct Entry {
    std::string ClickStr;
    rovane::Color Color;
    ClickCallback Callback;
  };

  std::vector<Entry> entries;

  // In the text's own colour; an empty `clickStr` or a missing `onClick` is ignored.
  void OnClick(const std::string& clickStr, ClickCallback onClick);
  void OnClick(const std::string& clickStr, const Color& color, ClickCallback onClick);

 protected:
  void AddListeners() override;
  // Removes the ranges and forgets the entries.
  void RemoveListeners() override;
};

}  // namespace rovane
