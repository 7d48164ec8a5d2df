#include "framework/act/ActList.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace rovane {

void ActList::AddChildAct(Act* act) {
  if (act == nullptr) {
    Log::Error("行为节点为空");
    return;
  }
  if (m_playing) {
    Log::Error("行为正在播放中，不能新增子节点");
    return;
  }
  Add(*act);
}

void ActList::AddChildAct(const std::vector<Act*>* actList) {
  if (actList == nullptr) {
    Log::Error("行为节点列表为空");
    return;
  }
  if (m_playing) {
    Log::Error("行为正在播放中，不能新增子节点列表");
    return;
  }
  // Each entry goes through the single version, so a null one is logged and skipped while the rest
  // are added.
  for (Act* act : *actList) AddChildAct(act);
}

void ActList::RemoveChildAct(Act* act) {
  if (act == nullptr) {
    Log::Error("要移除的子节点为null");
    return;
  }
  if (m_playing) {
    Log::Error("行为正在播放，不能移除子节点");
    return;
  }
  std::erase(m_childAct, act);
}

void ActList::RemoveChildAct(const std::vector<Act*>* listAct) {
  if (listAct == nullptr) {
    Log::Error("行为节点列表为空");
    return;
  }
  if (m_playing) {
    Log::Error("行为正在播放中，不能移除子节点列表");
    return;
  }
  for (Act* act : *listAct) RemoveChildAct(act);
}

void ActList::OnChildActFinishCallBack(Act& /*act*/) {}

bool ActList::IsChild(const Act& act) const {
  return std::find(m_childAct.begin(), m_childAct.end(), &act) != m_childAct.end();
}

void ActList::Add(Act& act) {
  if (IsChild(act)) return;
  act.SetFinishCallBack([self = std::weak_ptr<ActList*>(m_self)](Act& finished) {
    const std::shared_ptr<ActList*> list = self.lock();
    if (list && (*list)->IsChild(finished)) (*list)->OnChildActFinishCallBack(finished);
  });
  m_childAct.push_back(&act);
  Log::Info("新增行为节点");
}

}  // namespace rovane
