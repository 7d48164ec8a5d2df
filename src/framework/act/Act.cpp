/*
 * Runs an act's start, finish and release, with an optional delayed start through the runtime's
 * scheduler. Play() resets the flags, so a replayed act can finish and be released again.
 */
#include "framework/act/Act.h"

#include "engine/core/Runtime.h"
#include "engine/time/GameTime.h"
#include "engine/time/InvokeScheduler.h"

namespace rovane {

Act::~Act() { CancelTimer(); }

void Act::BeginPlay() {
  CancelTimer();
  if (m_delayTime <= 0.0f) {
    Play();
    return;
  }
  m_timer = std::make_shared<bool>(true);
  // The call holds its own copy of the flag and reads it before touching the act, which may be
  // destroyed by then.
  runtime().scheduler().Schedule(nullptr, runtime().time().time() + m_delayTime, [this, pending = m_timer] {
    if (!*pending) return;
    m_timer.reset();
    Play();
  });
}

void Act::Play() {
  m_finish = false;
  m_release = false;
}

void Act::Stop() { CancelTimer(); }

void Act::Finish() {
  if (m_finish) return;
  m_finish = true;
  if (m_finishCallBack) m_finishCallBack(*this);
}

void Act::Release() {
  if (m_release) return;
  CancelTimer();
  m_finishCallBack = nullptr;
  m_delayTime = 0.0f;
  m_release = true;
}

void Act::CancelTimer() {
  if (!m_timer) return;
  *m_timer = false;
  m_timer.reset();
}

}  // namespace rovane
