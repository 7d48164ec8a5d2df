#include "shell/links/BrowserLauncher.h"

#include <emscripten.h>

namespace rovane {

namespace {

// "noopener": the page opened gets no handle on the game's page.
EM_JS(int, OpenTab, (const char* address),
      { return window.open(UTF8ToString(address), '_blank', 'noopener') ? 1 : 0; });

}  // namespace

// The address (the command's last part) opens in a new tab; the opener has no meaning here.
bool BrowserLauncher::Launch(const std::vector<std::string>& command, std::string& error) {
  if (OpenTab(command.back().c_str()) != 0) return true;
  error = "the browser blocked the new tab";
  return false;
}

}  // namespace rovane
