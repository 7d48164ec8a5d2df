#pragma once

#include <functional>
#include <memory>

namespace rovane {

class Runtime;

// A timed action of a scripted UI effect. It starts (after an optional delay), reports its finish
// once per start through its callback, and is released when no longer wanted. Plain object; the
// owner keeps it alive while it runs. Main thread only.
class Act {
 public:
  using OnFinishCallBack = std::function<void(Act&)>;

  explicit Act(Runtime& runtime) : runtime_(&runtime) {}
  Act(const Act&) = delete;
  Act& operator=(const Act&) = delete;
  virtual ~Act();

  // With a delay, only schedules Play for then (a pending start is replaced); without, plays now.
  void BeginPlay();
  virtual void Play();
  // Cancels a pending delayed start.
  virtual void Stop();
  // Reports the finish, once per start.
  virtual void Finish();
  // Cancels a pending start, then drops the callback and the delay; once only.
  virtual void Release();

  void SetFinishCallBack(OnFinishCallBack callBack) { m_finishCallBack = std::move(callBack); }
  void SetDely(float delyTime) { m_delayTime = delyTime; }

  bool IsFinished() const { return m_finish; }
  bool IsReleased() const { return m_release; }
  bool HasPendingStart() const { return m_timer != nullptr; }

 protected:
  Runtime& runtime() const { return *runtime_; }

 private:
  void CancelTimer();

  Runtime* runtime_;
  OnFinishCallBack m_finishCallBack;
  // Shared with the scheduled call, which runs only while the flag holds.
  std::shared_ptr<bool> m_timer;
  float m_delayTime = 0.0f;
  bool m_finish = false;
  bool m_release = false;
};

}  // namespace rovane
