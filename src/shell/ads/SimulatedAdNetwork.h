#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "shell/ads/AdConsent.h"
#include "shell/ads/AdEvent.h"
#include "shell/ads/SimulatedAdConfig.h"

namespace rovane {

class AdEventClock;
class AdPresenter;
class ConsentPresenter;
class Random;

// Our stand-in for the outside mediation SDK: channel and consent records, init, load, readiness and
// show of rewarded videos and interstitials, and their events. Every event is delivered through the
// clock (on its thread, in its time); the calls themselves come from the main thread. Loads fill by
// the configured rate; a shown rewarded ad grants its reward once it has played its length, and the
// viewer closes it (the overlay's buttons, or a simulated viewer when nothing presents it).
class SimulatedAdNetwork {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  // What the player sees of the ad being shown.
  struct Showing {
    bool active = false;
    bool rewarded = false;
    bool granted = false;
    double secondsLeft = 0.0;
  };
  // An ad request that went out to be filled, with the consent it carried.
  struct AdRequest {
    std::string placementId;
    AdConsent consent = AdConsent::Unknown;
  };
  // The newest requests and impressions are kept, so a long run does not grow the record.
  static constexpr std::size_t kKeptRequests = 64;

  // What the network reports of every ad it shows: the placement and the build's reporting labels.
  struct Impression {
    std::string placementId;
    std::string channel;
    std::string subChannel;
    std::map<std::string, std::string> customData;
  };

  // The location codes the network answers with.
  static constexpr int kLocationUnknown = 0;
  static constexpr int kLocationInEU = 1;
  static constexpr int kLocationOutOfEU = 2;

  SimulatedAdNetwork(SimulatedAdConfig config, AdEventClock& clock, Random& random);

  void SetChannel(std::string channel);
  void SetSubChannel(std::string subChannel);
  void SetCustomData(std::map<std::string, std::string> data);
  void SetDebug(bool debug);
  std::string channel() const;
  // The player's consent, sent with every ad request from then on.
  void SetConsent(AdConsent consent);
  AdConsent consent() const;
  // The newest requests, oldest first.
  std::vector<AdRequest> requests() const;
  // Reports success through `listener` unless no application id or key is given. Before it is
  // called the network is not started: a load fails and nothing is requested.
  void Init(const std::string& appId, const std::string& appKey, Listener listener);

  void SetRewardedListener(Listener listener);
  void SetInterListener(Listener listener);
  void SetPresenter(AdPresenter* presenter);

  void LoadRewardedVideo(const std::string& placementId);
  bool RewardedVideoReady(const std::string& placementId) const;
  void ShowRewardedVideo(const std::string& placementId);
  void LoadInter(const std::string& placementId);
  bool InterReady(const std::string& placementId) const;
  void ShowInter(const std::string& placementId);

  // The viewer closes the ad being shown, early or after its reward; nothing when none is shown.
  void CloseAd();
  Showing showing() const;
  const SimulatedAdConfig& config() const { return config_; }

  // Answers once, through `listener`, with the location of the configured region.
  void RequestLocation(Listener listener);
  // The network's own consent dialog: the presenter shows it (a window), else the simulated viewer
  // answers. The answer becomes the consent of every request from then on and is told to `listener`.
  void ShowConsentDialog(Listener listener);
  void SetConsentPresenter(ConsentPresenter* presenter);
  // The user's answer to the dialog being shown; nothing when none is.
  void AnswerConsent(bool agreed);
  bool consentAsking() const;
  static int LocationOf(const std::string& region);
  // The viewer clicks the ad being shown: a click event, and the advertised app downloads and
  // installs, its progress told to the download listener.
  void ClickAd();
  void SetDownloadListener(Listener listener);
  std::vector<Impression> impressions() const;

 private:
  struct Placement {
    bool loading = false;
    bool ready = false;
  };
  enum class Kind { Rewarded, Inter };

  void Load(Kind kind, const std::string& placementId);
  void Show(Kind kind, const std::string& placementId);
  void Deliver(Kind kind, AdEvent event, double when);
  void GrantReward(std::uint64_t show);
  std::map<std::string, Placement>& PlacementsOf(Kind kind) { return kind == Kind::Rewarded ? rewarded_ : inters_; }
  void Report(const std::string& placementId);
  void Download(const std::string& placementId);
  void DeliverDownload(AdEvent event, double when);

  SimulatedAdConfig config_;
  AdEventClock& clock_;
  Random& random_;
  mutable std::mutex mutex_;
  std::string channel_ = "None";
  std::string subChannel_;
  std::map<std::string, std::string> customData_;
  bool debug_ = false;
  bool started_ = false;
  AdConsent consent_ = AdConsent::Unknown;
  std::deque<AdRequest> requests_;
  Listener rewardedListener_;
  Listener interListener_;
  AdPresenter* presenter_ = nullptr;
  std::map<std::string, Placement> rewarded_;
  std::map<std::string, Placement> inters_;
  // The ad on screen; `showSerial_` tells a late reward of an ad already closed from the current one.
  Kind showingKind_ = Kind::Rewarded;
  std::string showingPlacement_;
  bool showingActive_ = false;
  bool showingGranted_ = false;
  double showingEnds_ = 0.0;
  std::uint64_t showSerial_ = 0;
  Listener downloadListener_;
  bool downloading_ = false;
  ConsentPresenter* consentPresenter_ = nullptr;
  Listener consentListener_;
  bool consentAsking_ = false;
  std::deque<Impression> impressions_;
};

}  // namespace rovane
