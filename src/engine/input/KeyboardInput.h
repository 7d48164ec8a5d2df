#pragma once

#include <set>

namespace rovane {

// The keys pressed since the last frame ended, by their lower-case character ('s', 'a'): what a
// component asks as "did this key go down in this frame". The platform feeds presses in, the runtime
// forgets them when the frame ends.
class KeyboardInput {
 public:
  void Press(char key) { pressed_.insert(key); }
  bool GetKeyDown(char key) const { return pressed_.contains(key); }
  void EndFrame() { pressed_.clear(); }

 private:
  std::set<char> pressed_;
};

}  // namespace rovane
