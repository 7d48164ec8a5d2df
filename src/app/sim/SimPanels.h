#pragma once

#include <vector>

namespace rovane {

class Button;
class PanelBase;
class Runtime;

// The panels of a running game as the simulated player sees them: which one is open on top, and the
// button a player presses to answer it (agree to the consent, take the offline gold, close what
// only announces). A player who takes every ad answers with the ad's button where there is one.
class SimPanels {
 public:
  // Finds the scene's panels once; the main screen and the fly tips are not panels to close.
  SimPanels(Runtime& runtime, bool watchAds);

  // The open panel drawn last (on top), or nullptr when the main screen is uncovered.
  PanelBase* Top() const;
  struct Answer {
    Button* button = nullptr;  // nullptr when the panel has none to press
    bool ad = false;           // the press plays an advertisement
    bool claim = false;        // the press takes a reward (the offline earnings)
  };
  // The button that answers `panel`.
  Answer AnswerOf(PanelBase& panel) const;

 private:
  bool Shown(const PanelBase& panel) const;

  Runtime& runtime_;
  bool watchAds_;
  std::vector<PanelBase*> panels_;
};

}  // namespace rovane
