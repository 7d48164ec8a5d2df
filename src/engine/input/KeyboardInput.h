#pragma once

#include <set>

namespace rovane {

// The keys pressed since the last frame ended, by their lower-case character ('s', '1', ' '): what a
// component asks as "did this key go down in this frame". The platform feeds presses in, the runtime
// forgets them when the frame ends.
class KeyboardInput {
 public:
  // The keys that have no letter: as their ASCII characters.
  static constexpr char kSpace = ' ';
  static constexpr char kEscape = '\x1b';

  void Press(char key) { pressed_.insert(key); }
  bool GetKeyDown(char key) const { return pressed_.contains(key); }
  void EndFrame() { pressed_.clear(); }

 private:
  std::set<char> pressed_;
};

}  // namespace rovane
