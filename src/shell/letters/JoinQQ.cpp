/*
 * Opens the group link from the settings when the button is pressed.
 */
#include "shell/letters/JoinQQ.h"

#include "engine/config/Settings.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "framework/util/Util.h"
#include "shell/links/LinkOpener.h"

namespace rovane {

void JoinQQ::Start() {
  if (btn != nullptr) btn->onClick.Subscribe([this] { Join(); });
}

void JoinQQ::Join() const {
  // Without settings the address is empty, and LinkOpener refuses it.
  const std::string url = settings == nullptr ? std::string() : settings->GetString(Util::kQQGroupLink);
  LinkOpener::Open(url, Util::kQQGroupLink);
}

}  // namespace rovane
