#include "shell/compliance/SimulatedComplianceService.h"

#include <chrono>

#include "engine/config/Settings.h"
#include "engine/log/Log.h"

namespace rovane {

namespace {

constexpr int kMaxDelayMilliseconds = 600000;
constexpr double kMillisecondsPerSecond = 1000.0;

std::optional<SimulatedComplianceService::Result> ParseResult(const std::string& text) {
  using Result = SimulatedComplianceService::Result;
  if (text == "success") return Result::Success;
  if (text == "failure") return Result::Failure;
  if (text == "none") return Result::NoAnswer;
  return std::nullopt;
}

}  // namespace

std::optional<SimulatedComplianceService::Config> SimulatedComplianceService::ReadConfig(const Settings& settings,
                                                                                         std::string& error,
                                                                                         const std::string& table) {
  const auto key = [&table](const char* name) { return table + "." + name; };
  Config config;
  const std::string fcm = settings.GetString(key("result"), "success");
  const std::string aux = settings.GetString(key("auxResult"), "success");
  const std::optional<Result> fcmResult = ParseResult(fcm);
  const std::optional<Result> auxResult = ParseResult(aux);
  if (!fcmResult || !auxResult) {
    error = key("result") + " and " + key("auxResult") + " are \"success\", \"failure\" or \"none\", not \"" +
            (fcmResult ? aux : fcm) + "\"";
    return std::nullopt;
  }
  config.fcm = Answer{*fcmResult, settings.GetString(key("userId")), settings.GetInt(key("code")),
                      settings.GetString(key("message"))};
  config.aux = Answer{*auxResult, {}, settings.GetInt(key("auxCode")), settings.GetString(key("auxMessage"))};
  const int delay = settings.GetInt(key("delayMilliseconds"));
  if (delay < 0 || delay > kMaxDelayMilliseconds) {
    error = key("delayMilliseconds") + " must be between 0 and " + std::to_string(kMaxDelayMilliseconds) + ", not " +
            std::to_string(delay);
    return std::nullopt;
  }
  config.delaySeconds = delay / kMillisecondsPerSecond;
  if (config.fcm.result == Result::Success && config.fcm.userId.empty()) {
    Log::Info(table + ": a success without a user record");
  }
  return config;
}

void SimulatedComplianceService::InitFcm(const std::string& gameId, int appOri, std::shared_ptr<FcmListener> listener) {
  Log::Info("compliance service: check for game " + gameId + " (orientation " + std::to_string(appOri) + ")");
  // The closure keeps its own copy, so a Configure during the delay does not change an answer
  // already on its way.
  const Answer answer = config_.fcm;
  Deliver(answer, [answer, listener] {
    if (answer.result == Result::Failure) {
      listener->OnFailed(answer.code, answer.message);
      return;
    }
    // A null user means success without a user record, so listeners must check the pointer before
    // reading it.
    if (answer.userId.empty()) {
      listener->OnSucceed(nullptr);
      return;
    }
    // The user lives on this closure's stack; a listener that needs it after OnSucceed returns has
    // to copy it.
    const FcmUser user{answer.userId};
    listener->OnSucceed(&user);
  });
}

void SimulatedComplianceService::InitAux(const std::string& gameId, int appOri, std::shared_ptr<AuxListener> listener) {
  Log::Info("update prompt service: start for game " + gameId + " (orientation " + std::to_string(appOri) + ")");
  const Answer answer = config_.aux;
  Deliver(answer, [answer, listener] {
    if (answer.result == Result::Failure) {
      listener->OnFailed(answer.code, answer.message);
      return;
    }
    listener->OnSucceed();
  });
}

void SimulatedComplianceService::Deliver(const Answer& answer, std::function<void()> reply) {
  // The closure is dropped here, so the listener hears neither success nor failure.
  if (answer.result == Result::NoAnswer) return;
  if (clock_ == Clock::GameTime) {
    Invoke([this, reply = std::move(reply)]() mutable { Post(std::move(reply)); },
           static_cast<float>(config_.delaySeconds));
    return;
  }
  const auto delay = std::chrono::duration<double>(config_.delaySeconds);
  workers_.emplace_back([this, delay, reply = std::move(reply)]() mutable {
    {
      std::unique_lock lock(mutex_);
      // The predicate also covers a stop requested before the wait began and filters spurious
      // wakeups. It returns true only when stopping, and the thread then ends without posting. The
      // lock's scope closes before Post, which takes the same non-recursive mutex.
      if (stopWake_.wait_for(lock, delay, [this] { return stopping_; })) return;
    }
    Post(std::move(reply));
  });
}

void SimulatedComplianceService::Post(std::function<void()> reply) {
  std::lock_guard lock(mutex_);
  arrived_.push_back(std::move(reply));
}

void SimulatedComplianceService::Update() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Swapping the queue out lets the replies run without the lock, so a listener may cause
    // another Post without deadlock. Whatever arrives meanwhile waits for the next Update.
    due.swap(arrived_);
  }
  for (auto& reply : due) reply();
}

SimulatedComplianceService::~SimulatedComplianceService() { StopWorkers(); }

void SimulatedComplianceService::OnDestroy() { StopWorkers(); }

// The flag is set under the mutex so that a worker cannot miss it between testing the predicate
// and going to sleep. The joins happen after the lock is released, because waking workers need it.
// A second call, from the destructor after OnDestroy, finds workers_ empty and does nothing more.
void SimulatedComplianceService::StopWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopWake_.notify_all();
  for (auto& worker : workers_) worker.join();
  workers_.clear();
}

}  // namespace rovane
