#pragma once

#include <string>
#include <string_view>

namespace rovane {

// Opens an address through the platform bridge, refusing an empty one: a game without a page on
// this store, an unset link. The refusal is logged and shown to the player as a fly tip.
class LinkOpener {
 public:
  // The language key of the tip shown when there is nothing to open.
  static constexpr const char* kNoLinkKey = "linkUnavailable";

  // False (logged, told) for an empty address; `what` names it in the log line.
  static bool Open(std::string_view url, std::string_view what);
};

}  // namespace rovane
