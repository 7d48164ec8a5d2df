#include "framework/act/ActSerial.h"

namespace rovane {

void ActSerial::Play() {
  if (m_playing) return;
  // Playing before the first child starts, so a child that finishes at once advances the sequence.
  Act::Play();
  m_playing = true;
  m_curIndex = 0;
  PlayNextAct();
}

void ActSerial::PlayNextAct() {
  if (m_curIndex < m_childAct.size()) {
    m_childAct[m_curIndex]->BeginPlay();
    return;
  }
  Finish();
}

void ActSerial::OnChildActFinishCallBack(Act& act) {
  // Only the running child moves the sequence on; a stray finish from another is not a step.
  if (!m_playing || m_curIndex >= m_childAct.size() || m_childAct[m_curIndex] != &act) return;
  ++m_curIndex;
  PlayNextAct();
}

void ActSerial::Stop() {
  Act::Stop();
  for (std::size_t i = m_curIndex; i < m_childAct.size(); ++i) m_childAct[i]->Stop();
  m_curIndex = m_childAct.size();
  m_playing = false;
}

void ActSerial::Finish() {
  Act::Finish();
  m_playing = false;
}

void ActSerial::Release() {
  Act::Release();
  m_playing = false;
  for (Act* child : m_childAct) child->Release();
  m_childAct.clear();
}

}  // namespace rovane
