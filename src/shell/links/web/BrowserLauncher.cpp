#include "shell/links/BrowserLauncher.h"

#include <emscripten.h>

namespace rovane {

namespace {

// The page opened gets no handle on the game's page. Not by "noopener": with it, window.open
// answers null even for a tab it opened, and every link would be told as blocked.
EM_JS(int, OpenTab, (const char* address), {
  const tab = window.open(UTF8ToString(address), '_blank');
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});

}  // namespace

// The address (the command's last part) opens in a new tab; the opener has no meaning here, and a
// tab that opened has nothing more to tell.
bool BrowserLauncher::Launch(const std::vector<std::string>& command, std::string& error, Ended /*ended*/) {
  if (OpenTab(command.back().c_str()) != 0) return true;
  error = "the browser blocked the new tab";
  return false;
}

}  // namespace rovane
