#pragma once

namespace rovane {

// The desktop's clipboard behind the OS bridge (PlatformBridge), through SDL; needs SDL's video
// started (a window open). Remove puts the process's own clipboard back.
class SdlClipboard {
 public:
  static void Install();
  static void Remove();
};

}  // namespace rovane
