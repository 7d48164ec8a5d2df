#pragma once

#include <memory>
#include <vector>

#include "framework/act/Act.h"

namespace rovane {

// An act made of child acts, which report their finish to it. Children are not owned: whoever
// builds the tree keeps them alive. The children can change only while the list is not playing.
// A child that was removed, or that outlives the list, still calls the callback it was given, which
// then does nothing: only a present child of a living list is heard.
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

 private:
  bool IsChild(const Act& act) const;

  // Gone with the list: the callbacks its children hold then find nobody to call.
  std::shared_ptr<ActList*> m_self = std::make_shared<ActList*>(this);
};

}  // namespace rovane
