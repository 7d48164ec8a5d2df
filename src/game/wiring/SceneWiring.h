#pragma once

namespace rovane {

class GameObject;
class RovDataManager;
class RovGamePlay;
class RovMainUI;

// Connects the features the scene has to the code below them that calls them: the board, the
// screens, the sound and the slot panel. The adapters live as components of `object`, so they last as long as the
// scene; what is not connected here stays unwired and says so when called.
class SceneWiring {
 public:
  static void Wire(GameObject& object, RovDataManager& data, RovGamePlay& board, RovMainUI& mainScreen);
};

}  // namespace rovane
