#include "shell/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "shell/ads/AdEventClock.h"
#include "shell/ads/AdPresenter.h"
#include "shell/ads/ConsentPresenter.h"

namespace rovane {

namespace {

constexpr double kSecondsPerMs = 0.001;
constexpr int kInitFailCode = 1001;
constexpr int kNotStartedCode = 1002;
constexpr int kPercentRange = 100;
// A download reports its progress at each of these percents, then finishes and installs.
constexpr std::array<int, 3> kProgressSteps = {25, 50, 75};
constexpr int kFailsAtPercent = 50;
// The member states of the European Union and the EEA, whose users the network asks for consent.
constexpr std::array<std::string_view, 30> kEuRegions = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                                         "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                                         "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};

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

// The pointer is not owned: whoever sets it must pass null before the presenter goes, as AdOverlay
// does in OnDestroy. Show and CloseAd read it afresh each time.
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

// Starts filling one placement. The draw comes before the early returns, so even a refused or
// repeated call uses up a random number. With a fillRate of 30, a draw of 29 fills and a draw of
// 30 does not.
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
  bool debug = false;
  {
    const std::scoped_lock lock(mutex_);
    Placement& placement = PlacementsOf(kind)[placementId];
    // A placement that is loading or already filled ignores the call: no event, no recorded
    // request.
    if (placement.loading || placement.ready) return;
    placement.loading = true;
    requests_.push_back(AdRequest{placementId, consent_});
    if (requests_.size() > kKeptRequests) requests_.pop_front();
    debug = debug_;
  }
  if (debug) Log::Info("ad network: loading " + placementId + (fills ? ", will fill" : ", no fill"));
  const double when = clock_.Now() + config_.loadDelayMs * kSecondsPerMs;
  clock_.At(when, [this, kind, placementId, fills, when] {
    {
      // The state changes before the event goes out, so a listener that asks whether the ad is
      // ready gets the new answer. Clearing loading on a no-fill as well lets the placement be
      // requested again.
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
    // An ad of either kind on screen blocks another show, and the refused placement keeps its
    // ready ad.
    if (!placement.ready || showingActive_) {
      Deliver(kind, AdEvent{AdEventKind::ShowFailed, placementId, config_.showFailCode, config_.showFailMessage}, now);
      return;
    }
    // One load pays for one show, so the placement must be loaded again afterwards.
    placement.ready = false;
    showingKind_ = kind;
    showingPlacement_ = placementId;
    showingActive_ = true;
    showingGranted_ = false;
    showingEnds_ = ends;
    // Numbers this show so that timers left over from an earlier one can tell they are out of
    // date.
    serial = ++showSerial_;
    presenter = presenter_;
  }
  Report(placementId);
  Deliver(kind, AdEvent{AdEventKind::VideoStarted, placementId, 0, ""}, now);
  // With the default 15000 ms length, an ad shown at 10.0 s reaches this at 25.0 s, and the
  // simulated viewer closes it 500 ms later, at 25.5 s.
  clock_.At(ends, [this, serial] { GrantReward(serial); });
  if (presenter != nullptr) {
    // The lock is released by now, which matters because AdOverlay::Present calls showing(), and
    // that takes mutex_.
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

// Marks the running ad as watched to its end. For a rewarded ad the Reward event is queued before
// VideoEnded; an interstitial is marked granted too but sends no Reward.
void SimulatedAdNetwork::GrantReward(std::uint64_t show) {
  Kind kind = Kind::Rewarded;
  std::string placementId;
  {
    const std::scoped_lock lock(mutex_);
    // Drops the timer of an ad closed early. If show 1 closes at 12 s and show 2 starts at 13 s,
    // the timer of show 1 finds serial 2 at 25 s and pays nothing.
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
    // Cleared before any event goes out, so a second press of a close button finds nothing to
    // close and a pending grant is dropped.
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
  // Taken under one lock, so the fields belong to the same show. After a close, rewarded and
  // granted keep the values of the last show, so read active with them.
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
      // The listener is looked up at delivery, so one set after queuing still gets the event. It
      // is copied out so the call runs unlocked and the listener can start the next load from
      // inside it.
      listener = kind == Kind::Rewarded ? rewardedListener_ : interListener_;
    }
    if (listener) listener(event);
  });
}

// Called on the main thread as the ad starts: the reporting labels of that moment go with it.
void SimulatedAdNetwork::Report(const std::string& placementId) {
  Impression impression;
  bool debug = false;
  {
    const std::scoped_lock lock(mutex_);
    impression = Impression{placementId, channel_, subChannel_, customData_};
    impressions_.push_back(impression);
    if (impressions_.size() > kKeptRequests) impressions_.pop_front();
    debug = debug_;
  }
  if (!debug) return;
  std::string custom;
  for (const auto& [key, value] : impression.customData) custom += " " + key + "=" + value;
  Log::Info("ad network: impression " + placementId + " channel " + impression.channel + " sub-channel " +
            impression.subChannel + " custom data" + custom);
}

std::vector<SimulatedAdNetwork::Impression> SimulatedAdNetwork::impressions() const {
  const std::scoped_lock lock(mutex_);
  return {impressions_.begin(), impressions_.end()};
}

// Matches upper-case two-letter codes exactly: "DE" is in the list, "US" and lower-case "de" are
// not, and an empty region is unknown rather than outside.
int SimulatedAdNetwork::LocationOf(const std::string& region) {
  if (region.empty()) return kLocationUnknown;
  const bool eu = std::find(kEuRegions.begin(), kEuRegions.end(), region) != kEuRegions.end();
  return eu ? kLocationInEU : kLocationOutOfEU;
}

void SimulatedAdNetwork::RequestLocation(Listener listener) {
  AdEvent event{AdEventKind::Location, "", 0, config_.region, LocationOf(config_.region)};
  clock_.At(clock_.Now(), [listener = std::move(listener), event = std::move(event)] {
    if (listener) listener(event);
  });
}

void SimulatedAdNetwork::ShowConsentDialog(Listener listener) {
  ConsentPresenter* presenter = nullptr;
  {
    const std::scoped_lock lock(mutex_);
    if (consentAsking_) return;
    consentAsking_ = true;
    consentListener_ = std::move(listener);
    presenter = consentPresenter_;
  }
  Log::Info("ad network: asking the user for consent");
  if (presenter != nullptr) {
    presenter->PresentConsent();
    return;
  }
  const bool agreed = config_.viewerConsents;
  clock_.At(clock_.Now() + config_.viewerCloseMs * kSecondsPerMs, [this, agreed] { AnswerConsent(agreed); });
}

void SimulatedAdNetwork::SetConsentPresenter(ConsentPresenter* presenter) {
  const std::scoped_lock lock(mutex_);
  consentPresenter_ = presenter;
}

void SimulatedAdNetwork::AnswerConsent(bool agreed) {
  Listener listener;
  {
    const std::scoped_lock lock(mutex_);
    if (!consentAsking_) return;
    consentAsking_ = false;
    consent_ = agreed ? AdConsent::Given : AdConsent::Refused;
    listener = std::move(consentListener_);
    consentListener_ = nullptr;
  }
  AdEvent event{AdEventKind::ConsentAnswered, "", 0, "", agreed ? 1 : 0};
  clock_.At(clock_.Now(), [listener = std::move(listener), event = std::move(event)] {
    if (listener) listener(event);
  });
}

bool SimulatedAdNetwork::consentAsking() const {
  const std::scoped_lock lock(mutex_);
  return consentAsking_;
}

void SimulatedAdNetwork::SetDownloadListener(Listener listener) {
  const std::scoped_lock lock(mutex_);
  downloadListener_ = std::move(listener);
}

// Counts a click just while an ad is up and leaves that ad running. The Clicked event is queued
// even when a download in progress means no new one begins.
void SimulatedAdNetwork::ClickAd() {
  Kind kind = Kind::Rewarded;
  std::string placementId;
  {
    const std::scoped_lock lock(mutex_);
    if (!showingActive_) return;
    kind = showingKind_;
    placementId = showingPlacement_;
  }
  Deliver(kind, AdEvent{AdEventKind::Clicked, placementId, 0, ""}, clock_.Now());
  Download(placementId);
}

// One download at a time, as a store app would run it; a second click while it runs adds none.
void SimulatedAdNetwork::Download(const std::string& placementId) {
  {
    const std::scoped_lock lock(mutex_);
    if (downloading_) return;
    downloading_ = true;
  }
  const double start = clock_.Now();
  const double length = config_.downloadMs * kSecondsPerMs;
  // At the default 4000 ms, a download started at 100 s reaches 25 percent at 101 s and completes
  // at 104 s.
  const auto at = [start, length](int percent) { return start + length * percent / kPercentRange; };
  DeliverDownload(AdEvent{AdEventKind::DownloadStarted, placementId, 0, "", 0}, start);
  for (const int percent : kProgressSteps) {
    // A failing run reports 25 and 50, then stops before 75.
    if (config_.downloadFails && percent > kFailsAtPercent) break;
    DeliverDownload(AdEvent{AdEventKind::DownloadProgress, placementId, 0, "", percent}, at(percent));
  }
  // Frees the download slot through the clock at the time of the last event, so clicks before then
  // start nothing more.
  const auto end = [this] {
    const std::scoped_lock lock(mutex_);
    downloading_ = false;
  };
  if (config_.downloadFails) {
    DeliverDownload(
        AdEvent{AdEventKind::DownloadFailed, placementId, config_.downloadFailCode, "download failed", kFailsAtPercent},
        at(kFailsAtPercent));
    clock_.At(at(kFailsAtPercent), end);
    return;
  }
  DeliverDownload(AdEvent{AdEventKind::DownloadFinished, placementId, 0, "", kPercentRange}, at(kPercentRange));
  DeliverDownload(AdEvent{AdEventKind::Installed, placementId, 0, "", kPercentRange}, at(kPercentRange));
  clock_.At(at(kPercentRange), end);
}

void SimulatedAdNetwork::DeliverDownload(AdEvent event, double when) {
  clock_.At(when, [this, event = std::move(event)] {
    Listener listener;
    {
      const std::scoped_lock lock(mutex_);
      listener = downloadListener_;
    }
    if (listener) listener(event);
  });
}

}  // namespace rovane
