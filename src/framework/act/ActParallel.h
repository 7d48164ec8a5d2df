#pragma once

#include <vector>

#include "framework/act/ActList.h"

namespace rovane {

// Starts all its children at once and finishes when every one of them has finished.
class ActParallel : public ActList {
 public:
  using ActList::ActList;

  void Play() override;
  void OnChildActFinishCallBack(Act& act) override;
  void Stop() override;
  void Finish() override;
  void Release() override;

 private:
  std::vector<Act*> m_finishChildAct;
};

}  // namespace rovane
