#include "shell/ads/SimulatedAdNetwork.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "shell/ads/AdEventClock.h"
#include "shell/ads/AdPresenter.h"

namespace rovane {

namespace {

constexpr double kSecondsPerMs = 0.001;
constexpr int kInitFailCode = 1001;
constexpr int kNotStartedCode = 1002;
constexpr int kPercentRange = 100;

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdConfig config, AdEventClock& clock, Random& random)
    : config_(std::move(config)), clock_(clock), random_(random) {}

void SimulatedAdNetwork::SetChannel(std::string channel) {
  const std::scoped_lock lock(mutex_);
  channel_ = std::move(channel);
}

void SimulatedAdNetwork::SetSubChannel(std::string subChannel) {
  const std::scoped_lock lock(mutex_);
  subChannel_ = std::move(subChannel);
}

void SimulatedAdNetwork::SetCustomData(std::map<std::string, std::string> data) {
  const std::scoped_lock lock(mutex_);
  customData_ = std::move(data);
}

void SimulatedAdNetwork::SetDebug(bool debug) {
  const std::scoped_lock lock(mutex_);
  debug_ = debug;
}

std::string SimulatedAdNetwork::channel() const {
  const std::scoped_lock lock(mutex_);
  return channel_;
}

void SimulatedAdNetwork::SetConsent(AdConsent consent) {
  const std::scoped_lock lock(mutex_);
  consent_ = consent;
}

AdConsent SimulatedAdNetwork::consent() const {
  const std::scoped_lock lock(mutex_);
  return consent_;
}

std::vector<SimulatedAdNetwork::AdRequest> SimulatedAdNetwork::requests() const {
  const std::scoped_lock lock(mutex_);
  return {requests_.begin(), requests_.end()};
}

void SimulatedAdNetwork::Init(const std::string& appId, const std::string& appKey, Listener listener) {
  {
    const std::scoped_lock lock(mutex_);
    started_ = true;
  }
  AdEvent event;
  if (appId.empty() || appKey.empty()) {
    event = AdEvent{AdEventKind::InitFailed, "", kInitFailCode, "application id or key missing"};
  } else {
    event = AdEvent{AdEventKind::InitSucceeded, "", 0, ""};
  }
  clock_.At(clock_.Now(), [listener = std::move(listener), event] {
    if (listener) listener(event);
  });
}

void SimulatedAdNetwork::SetRewardedListener(Listener listener) {
  const std::scoped_lock lock(mutex_);
  rewardedListener_ = std::move(listener);
}

void SimulatedAdNetwork::SetInterListener(Listener listener) {
  const std::scoped_lock lock(mutex_);
  interListener_ = std::move(listener);
}

void SimulatedAdNetwork::SetPresenter(AdPresenter* presenter) {
  const std::scoped_lock lock(mutex_);
  presenter_ = presenter;
}

void SimulatedAdNetwork::LoadRewardedVideo(const std::string& placementId) { Load(Kind::Rewarded, placementId); }

bool SimulatedAdNetwork::RewardedVideoReady(const std::string& placementId) const {
  const std::scoped_lock lock(mutex_);
  const auto found = rewarded_.find(placementId);
  return found != rewarded_.end() && found->second.ready;
}

void SimulatedAdNetwork::ShowRewardedVideo(const std::string& placementId) { Show(Kind::Rewarded, placementId); }

void SimulatedAdNetwork::LoadInter(const std::string& placementId) { Load(Kind::Inter, placementId); }

bool SimulatedAdNetwork::InterReady(const std::string& placementId) const {
  const std::scoped_lock lock(mutex_);
  const auto found = inters_.find(placementId);
  return found != inters_.end() && found->second.ready;
}

void SimulatedAdNetwork::ShowInter(const std::string& placementId) { Show(Kind::Inter, placementId); }

void SimulatedAdNetwork::Load(Kind kind, const std::string& placementId) {
  // The fill is drawn on the calling (main) thread, so a seeded run repeats.
  const bool fills = config_.fillRate > random_.Range(0, kPercentRange);
  bool started = false;
  {
    const std::scoped_lock lock(mutex_);
    started = started_;
  }
  if (!started) {
    Deliver(kind, AdEvent{AdEventKind::LoadFailed, placementId, kNotStartedCode, "the SDK is not started"},
            clock_.Now());
    return;
  }
  {
    const std::scoped_lock lock(mutex_);
    Placement& placement = PlacementsOf(kind)[placementId];
    if (placement.loading || placement.ready) return;
    placement.loading = true;
    requests_.push_back(AdRequest{placementId, consent_});
    if (requests_.size() > kKeptRequests) requests_.pop_front();
  }
  const double when = clock_.Now() + config_.loadDelayMs * kSecondsPerMs;
  clock_.At(when, [this, kind, placementId, fills, when] {
    {
      const std::scoped_lock lock(mutex_);
      Placement& placement = PlacementsOf(kind)[placementId];
      placement.loading = false;
      placement.ready = fills;
    }
    if (fills) {
      Deliver(kind, AdEvent{AdEventKind::Loaded, placementId, 0, ""}, when);
    } else {
      Deliver(kind, AdEvent{AdEventKind::LoadFailed, placementId, config_.noFillCode, config_.noFillMessage}, when);
    }
  });
}

void SimulatedAdNetwork::Show(Kind kind, const std::string& placementId) {
  const double now = clock_.Now();
  const double ends = now + config_.adLengthMs * kSecondsPerMs;
  AdPresenter* presenter = nullptr;
  std::uint64_t serial = 0;
  {
    const std::scoped_lock lock(mutex_);
    Placement& placement = PlacementsOf(kind)[placementId];
    if (!placement.ready || showingActive_) {
      Deliver(kind, AdEvent{AdEventKind::ShowFailed, placementId, config_.showFailCode, config_.showFailMessage}, now);
      return;
    }
    placement.ready = false;
    showingKind_ = kind;
    showingPlacement_ = placementId;
    showingActive_ = true;
    showingGranted_ = false;
    showingEnds_ = ends;
    serial = ++showSerial_;
    presenter = presenter_;
  }
  Deliver(kind, AdEvent{AdEventKind::VideoStarted, placementId, 0, ""}, now);
  clock_.At(ends, [this, serial] { GrantReward(serial); });
  if (presenter != nullptr) {
    presenter->Present();
    return;
  }
  const double closes = ends + config_.viewerCloseMs * kSecondsPerMs;
  clock_.At(closes, [this, serial] {
    bool current = false;
    {
      const std::scoped_lock lock(mutex_);
      current = showingActive_ && showSerial_ == serial;
    }
    if (current) CloseAd();
  });
}

void SimulatedAdNetwork::GrantReward(std::uint64_t show) {
  Kind kind = Kind::Rewarded;
  std::string placementId;
  {
    const std::scoped_lock lock(mutex_);
    if (!showingActive_ || showSerial_ != show) return;
    showingGranted_ = true;
    kind = showingKind_;
    placementId = showingPlacement_;
  }
  const double now = clock_.Now();
  if (kind == Kind::Rewarded) Deliver(kind, AdEvent{AdEventKind::Reward, placementId, 0, ""}, now);
  Deliver(kind, AdEvent{AdEventKind::VideoEnded, placementId, 0, ""}, now);
}

void SimulatedAdNetwork::CloseAd() {
  Kind kind = Kind::Rewarded;
  std::string placementId;
  AdPresenter* presenter = nullptr;
  {
    const std::scoped_lock lock(mutex_);
    if (!showingActive_) return;
    showingActive_ = false;
    kind = showingKind_;
    placementId = showingPlacement_;
    presenter = presenter_;
  }
  const double now = clock_.Now();
  Deliver(kind, AdEvent{AdEventKind::Closed, placementId, 0, ""}, now);
  if (config_.repeatCloseEvent) Deliver(kind, AdEvent{AdEventKind::Closed, placementId, 0, ""}, now);
  if (presenter != nullptr) presenter->Dismiss();
}

SimulatedAdNetwork::Showing SimulatedAdNetwork::showing() const {
  const std::scoped_lock lock(mutex_);
  Showing showing;
  showing.active = showingActive_;
  showing.rewarded = showingKind_ == Kind::Rewarded;
  showing.granted = showingGranted_;
  showing.secondsLeft = showingActive_ ? std::max(0.0, showingEnds_ - clock_.Now()) : 0.0;
  return showing;
}

void SimulatedAdNetwork::Deliver(Kind kind, AdEvent event, double when) {
  clock_.At(when, [this, kind, event = std::move(event)] {
    Listener listener;
    {
      const std::scoped_lock lock(mutex_);
      listener = kind == Kind::Rewarded ? rewardedListener_ : interListener_;
    }
    if (listener) listener(event);
  });
}

}  // namespace rovane
