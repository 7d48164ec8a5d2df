#pragma once

namespace rovane {

// What a phone calls network reachability, on the desktop: some network interface other than the
// loopback one is up and has an address.
class NetworkReachability {
 public:
  static bool Reachable();
};

}  // namespace rovane
