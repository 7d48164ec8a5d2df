/*
 * Records clickable phrases and turns them into link ranges on the label. OnClick adds an entry
 * and requests a rebuild; AddListeners looks each phrase up in the text as it then stands.
 */
#include "shell/privacy/PrivacyHyperText.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace rovane {

void PrivacyHyperText::OnClick(const std::string& clickStr, ClickCallback onClick) {
  const Text* text = label();
  OnClick(clickStr, text != nullptr ? text->color : Color{}, std::move(onClick));
}

void PrivacyHyperText::OnClick(const std::string& clickStr, const Color& color, ClickCallback onClick) {
  if (clickStr.empty() || !onClick) return;
  entries.push_back(Entry{clickStr, color, std::move(onClick)});
  RebuildSoon();
}

void PrivacyHyperText::AddListeners() {
  const Text* text = label();
  if (text == nullptr) return;
  for (const Entry& entry : entries) {
    // In "see terms and terms", "terms" is found at 4 and the link covers 5 characters from there.
    const std::size_t at = text->text.find(entry.ClickStr);
    if (at == std::string::npos) {
      Log::Error("the consent text has no \"" + entry.ClickStr + "\": that link cannot be clicked");
      continue;
    }
    // The link holds its own copies, so clearing or growing entries cannot leave it dangling.
    AddLink(at, entry.ClickStr.size(), entry.Color,
            [callback = entry.Callback, clicked = entry.ClickStr] { callback(clicked); });
  }
}

void PrivacyHyperText::RemoveListeners() {
  RemoveLinks();
  entries.clear();
}

}  // namespace rovane
