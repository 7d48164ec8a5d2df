// The 2D trigger step on the game's board: 24 slots, each with a piece on it, 48 colliders. A step
// where nothing moved must cost next to nothing (goal: a few ns), one dragged piece well under a
// microsecond, and a simulated day of 50 frames a game second with the board idle under 2 s.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/VirtualTimeDriver.h"

namespace rovane {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 6;
constexpr float kSlotPitch = 1.2f;
constexpr float kPieceSide = 0.8f;
// A drag step: small enough to stay on the slot, so the step compares but reports nothing.
constexpr float kDragStep = 0.01f;
constexpr float kFramesPerSecond = 50.0f;
constexpr double kDaySeconds = 86400.0;

// A piece reacting to its slot, so messages have somewhere to go.
class SlotWatcher : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { ++entered; }
  void OnTriggerExit2D(Collider2D&) override { ++exited; }
  int entered = 0;
  int exited = 0;
};

struct Board {
  Board() {
    GameObject& root = runtime->activeScene().CreateObject("board");
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const Vector3 at{static_cast<float>(column) * kSlotPitch, static_cast<float>(row) * kSlotPitch, 0.0f};
        GameObject& slot = runtime->activeScene().CreateObject("slot", &root);
        slot.transform().localPosition = at;
        slot.AddComponent<BoxCollider2D>();
        GameObject& piece = runtime->activeScene().CreateObject("piece", &slot);
        piece.AddComponent<BoxCollider2D>().size = {kPieceSide, kPieceSide, 0.0f};
        piece.AddComponent<SlotWatcher>();
        pieces.push_back(&piece);
      }
    }
    runtime->Frame(1.0f / kFramesPerSecond);
  }

  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
  std::vector<GameObject*> pieces;
};

void BM_TriggerStepIdle(benchmark::State& state) {
  Board board;
  Physics2D& physics = board.runtime->physics2D();
  for (auto _ : state) {
    physics.Step();
    benchmark::ClobberMemory();
  }
  state.SetLabel("goal a few ns");
}
BENCHMARK(BM_TriggerStepIdle);

void BM_TriggerStepOneMovingAmong48(benchmark::State& state) {
  Board board;
  Physics2D& physics = board.runtime->physics2D();
  GameObject& dragged = *board.pieces[board.pieces.size() / 2];
  const Vector3 home = dragged.position();
  const Vector3 nudged = home + Vector3{kDragStep, kDragStep, 0.0f};
  bool away = false;
  for (auto _ : state) {
    away = !away;
    dragged.SetPosition(away ? nudged : home);
    physics.Step();
  }
  benchmark::DoNotOptimize(dragged.GetComponent<SlotWatcher>()->exited);
  state.SetLabel("goal under 1 us");
}
BENCHMARK(BM_TriggerStepOneMovingAmong48);

// The whole frame, not only the step: what the idle board adds to a fast simulated day.
void BM_IdleDayAt50FramesASecond(benchmark::State& state) {
  for (auto _ : state) {
    Board board;
    VirtualTimeDriver(*board.runtime, 1.0f / kFramesPerSecond).RunFor(kDaySeconds);
    state.counters["frames"] = static_cast<double>(board.runtime->time().frameCount());
  }
  state.SetLabel("goal under 2 s");
}
BENCHMARK(BM_IdleDayAt50FramesASecond)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rovane
