#pragma once

#include <cstddef>

#include "framework/act/ActList.h"

namespace rovane {

// Runs its children one after another and finishes after the last one.
class ActSerial : public ActList {
 public:
  using ActList::ActList;

  void Play() override;
  void OnChildActFinishCallBack(Act& act) override;
  void Stop() override;
  void Finish() override;
  void Release() override;

  std::size_t CurrentIndex() const { return m_curIndex; }

 private:
  void PlayNextAct();

  std::size_t m_curIndex = 0;
};

}  // namespace rovane
