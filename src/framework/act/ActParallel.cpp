/*
 * Starts the children together and collects those that are done in m_finishChildAct; the act
 * finishes when that list is as long as the child list.
 */
#include "framework/act/ActParallel.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace rovane {

void ActParallel::Play() {
  if (m_playing) {
    Log::Error("行为正在播放中");
    return;
  }
  if (m_childAct.empty()) Log::Error("该行为没有子行为节点");
  Act::Play();
  // A replay counts its children's finishes afresh, and a child finishing at once finds the act playing.
  m_finishChildAct.clear();
  m_playing = true;
  // Iterates over a copy, because a child may finish inside BeginPlay and the finish callback may
  // release this act, which clears m_childAct.
  for (Act* child : std::vector<Act*>(m_childAct)) child->BeginPlay();
}

void ActParallel::OnChildActFinishCallBack(Act& act) {
  // A repeated finish must not count twice: with three children, A, A, B is still two.
  if (std::find(m_finishChildAct.begin(), m_finishChildAct.end(), &act) != m_finishChildAct.end()) return;
  m_finishChildAct.push_back(&act);
  if (m_finishChildAct.size() >= m_childAct.size()) Finish();
}

void ActParallel::Stop() {
  Act::Stop();
  for (Act* child : m_childAct) {
    if (std::find(m_finishChildAct.begin(), m_finishChildAct.end(), child) != m_finishChildAct.end()) continue;
    child->Stop();
    // Recorded as done, so a second Stop passes it over.
    m_finishChildAct.push_back(child);
  }
  m_playing = false;
}

void ActParallel::Finish() {
  Act::Finish();
  m_playing = false;
}

void ActParallel::Release() {
  Act::Release();
  for (Act* child : m_childAct) child->Release();
  m_childAct.clear();
  m_finishChildAct.clear();
  m_playing = false;
}

}  // namespace rovane
