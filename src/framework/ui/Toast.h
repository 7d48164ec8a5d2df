#pragma once

#include <string>

namespace rovane::DuloToast {

// A short system notice through the platform bridge. It always has the platform's short length,
// whatever `isLong` says.
class Toast {
 public:
  static void ShowToast(const std::string& toastMsg, bool isLong);
};

}  // namespace rovane::DuloToast
