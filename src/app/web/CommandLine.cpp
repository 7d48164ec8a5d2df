#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace rovane {

namespace {

constexpr std::array<std::string_view, 4> kLanguages = {"Chinese", "ChineseT", "English", "Spanish"};

bool TakesValue(std::string_view name) {
  return name == "--data-dir" || name == "--assets" || name == "--lang" || name == "--ui-tree";
}

}  // namespace

// In the browser only the page passes arguments (web/pre.js): the save and asset folders, and
// for automation the UI tree file, a language and the diagnostic log. The desktop's commands and
// window options have no meaning in a tab, and their parser would be a twentieth of the download.
std::optional<LaunchOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--debug") {
      options.debug = true;
      continue;
    }
    if (name == "--offline") {
      options.offline = true;
      continue;
    }
    if (!TakesValue(name)) {
      error = "unknown argument '" + name + "'";
      return std::nullopt;
    }
    if (i + 1 == args.size() || args[i + 1].empty()) {
      error = name + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (name == "--data-dir") {
      options.dataDir = value;
    } else if (name == "--assets") {
      options.assets = value;
    } else if (name == "--ui-tree") {
      options.uiTree = value;
    } else if (std::find(kLanguages.begin(), kLanguages.end(), value) != kLanguages.end()) {
      options.lang = value;
    } else {
      error = "unknown language '" + value + "' (one of Chinese, ChineseT, English or Spanish)";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace rovane
