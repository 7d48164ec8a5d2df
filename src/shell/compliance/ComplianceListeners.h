#pragma once

#include <string>

namespace rovane {

// The user the compliance service admitted.
struct FcmUser {
  std::string userId;
};

// What the compliance service reports on its check: exactly one of the two, on the main thread.
class FcmListener {
 public:
  virtual ~FcmListener() = default;
  // `user` is null for a success without a user record.
  virtual void OnSucceed(const FcmUser* user) = 0;
  virtual void OnFailed(int code, const std::string& message) = 0;
};

// What the update-prompt service reports on its start, on the main thread.
class AuxListener {
 public:
  virtual ~AuxListener() = default;
  virtual void OnSucceed() = 0;
  virtual void OnFailed(int code, const std::string& message) = 0;
};

}  // namespace rovane
