#pragma once

namespace rovane {

class Runtime;

// The pointer's front door, fed by the platform layer and by tests in window pixels (origin
// top-left): a press goes to the UI first and, when no UI target takes it, to the world's drag and
// drop; the moves and the release of a press go wherever the press went. A press that comes before
// the release of the previous one first releases that one where it last was.
class InputRouter {
 public:
  explicit InputRouter(Runtime& runtime) : runtime_(runtime) {}

  void Down(float screenX, float screenY);
  void Move(float screenX, float screenY);
  void Up(float screenX, float screenY);

 private:
  enum class Taker { None, Ui, World };

  Runtime& runtime_;
  Taker taker_ = Taker::None;
  float lastX_ = 0.0f;
  float lastY_ = 0.0f;
};

}  // namespace rovane
