#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "shell/compliance/ComplianceService.h"

namespace rovane {

class Settings;

// Our stand-in for the store's compliance service: it answers after a delay with what the settings
// say (success with a user id, a failure code, or no answer at all). In a window the answer comes
// from a thread of its own, as the real service's does, and is handed to the main loop; headless,
// it comes on game time. Either way listeners hear it on the main thread, in a frame's Update.
class SimulatedComplianceService : public Component, public ComplianceService {
 public:
  enum class Clock { GameTime, OwnThread };
  enum class Result { Success, Failure, NoAnswer };

  struct Answer {
    Result result = Result::Success;
    std::string userId;
    int code = 0;
    std::string message;
  };

  struct Config {
    Answer fcm;
    Answer aux;
    double delaySeconds = 0.0;
  };

  // The settings of `table` ([compliance] for HYKB, [taptap] for TapTap's login): result ("success",
  // "failure", "none"), userId, code, message, delayMilliseconds, and auxResult, auxCode, auxMessage
  // for the update prompt. Nullopt (error set) for a value outside what they allow.
  static std::optional<Config> ReadConfig(const Settings& settings, std::string& error,
                                          const std::string& table = "compliance");

  void Configure(Config config, Clock clock) {
    config_ = std::move(config);
    clock_ = clock;
  }

  void InitFcm(const std::string& gameId, int appOri, std::shared_ptr<FcmListener> listener) override;
  void InitAux(const std::string& gameId, int appOri, std::shared_ptr<AuxListener> listener) override;

  SimulatedComplianceService() = default;
  SimulatedComplianceService(const SimulatedComplianceService&) = delete;
  SimulatedComplianceService& operator=(const SimulatedComplianceService&) = delete;
  ~SimulatedComplianceService() override;

  void Update() override;
  void OnDestroy() override;

 private:
  // Wakes the delivery threads that still wait, which then deliver nothing, and joins them.
  void StopWorkers();

  void Deliver(const Answer& answer, std::function<void()> reply);
  void Post(std::function<void()> reply);

  Config config_;
  Clock clock_ = Clock::GameTime;
  std::mutex mutex_;
  std::vector<std::function<void()>> arrived_;
  // Plain threads with a stop flag of our own: the browser build's C++ library has no jthread.
  std::condition_variable stopWake_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace rovane
