#pragma once

#include <vector>

#include "framework/act/Act.h"

namespace rovane {

// An act made of child acts, which report their finish to it. Children are not owned: whoever
// builds the tree keeps them alive. The children can change only while the list is not playing.
class ActList : public Act {
 public:
  using Act::Act;

  void AddChildAct(Act* act);
  void AddChildAct(const std::vector<Act*>* actList);
  void RemoveChildAct(Act* act);
  void RemoveChildAct(const std::vector<Act*>* listAct);
  virtual void OnChildActFinishCallBack(Act& act);

  bool IsPlaying() const { return m_playing; }
  const std::vector<Act*>& Children() const { return m_childAct; }

 protected:
  void Add(Act& act);
  std::vector<Act*> m_childAct;
  bool m_playing = false;
};

}  // namespace rovane
