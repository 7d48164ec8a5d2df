#pragma once

#include "engine/platform/LocalDateTime.h"

namespace rovane {

// The calendar clock: day markers, offline time and user ids read it, so tests can set it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The machine's local time.
class SystemWallClock final : public WallClock {
 public:
  LocalDateTime Now() const override;
};

// A clock that stands still until it is set or moved: tests and simulations.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(LocalDateTime now) : now_(now) {}
  LocalDateTime Now() const override { return now_; }
  void Set(LocalDateTime now) { now_ = now; }
  void Advance(long long seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  LocalDateTime now_;
};

}  // namespace rovane
