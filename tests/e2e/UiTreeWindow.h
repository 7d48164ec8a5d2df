#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/UiTree.h"

namespace rovane {

// Finding widgets in the --ui-tree view of a game window and clicking them with xdotool.
namespace e2e {

// The tree is written at most once a second: a widget seen at the same place in two views that far
// apart has stopped moving (panels pop out with an animation).
constexpr auto kSettle = std::chrono::milliseconds(1100);

// The active widget whose path holds every part and ends with the last one, in the view as it is now.
inline std::optional<Widget> Find(const fs::path& tree, std::initializer_list<std::string_view> parts) {
  for (const UiNode& node : ReadUiTree(tree).value_or(UiNodes{})) {
    if (!node.active) continue;
    bool all = true;
    for (const std::string_view part : parts) all = all && node.path.find(part) != std::string::npos;
    if (!all || !node.path.ends_with(*(parts.end() - 1))) continue;
    return Widget{true, node.CentreX(), node.CentreY(), node.text.value_or(""), node.path, tree};
  }
  return std::nullopt;
}

class Window {
 public:
  Window(std::string display, std::string id, fs::path tree)
      : display_(std::move(display)), id_(std::move(id)), tree_(std::move(tree)) {}

  // Presses the widget as a player would once it is on screen and still; false when it never was,
  // or when something stays over it (the test fails naming that).
  bool Click(std::initializer_list<std::string_view> parts) {
    const std::optional<Widget> at = Still(parts);
    return at && Press(display_, id_, *at);
  }

  // Drags from one widget onto another with the pointer held, as a player moves a piece; the drag
  // must start where a press reaches the first (the test fails naming what covers it).
  bool Drag(std::initializer_list<std::string_view> from, std::initializer_list<std::string_view> onto) {
    const std::optional<Widget> start = Still(from);
    const std::optional<Widget> end = Still(onto);
    if (!start || !end) return false;
    const std::optional<UiNodes> tree = ReadUiTree(tree_);
    for (const UiNode& node : tree.value_or(UiNodes{})) {
      if (node.path != start->path) continue;
      if (const std::optional<std::string> why = WhyNotPressable(*tree, node)) {
        ADD_FAILURE() << "cannot drag " << *why;
        return false;
      }
    }
    const auto at = [this](const Widget& p) {
      return " mousemove --window " + id_ + " " + std::to_string(p.x) + " " + std::to_string(p.y);
    };
    Shell("DISPLAY=" + display_ + " xdotool" + at(*start) + " sleep 0.2 mousedown 1 sleep 0.2" + at(*end) +
          " sleep 0.2" + at(*end) + " sleep 0.2 mouseup 1 sleep 0.5");
    return true;
  }

  // Waits for the widget to be on screen and still; false when it never was.
  bool WaitStill(std::initializer_list<std::string_view> parts) const { return Still(parts).has_value(); }

  // Waits for the widget to leave the screen; false when it stayed.
  bool WaitGone(std::initializer_list<std::string_view> parts) const {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      if (!Find(tree_, parts)) return true;
      std::this_thread::sleep_for(kPoll);
    }
    return false;
  }

 private:
  // The widget once it is on screen and has stopped moving.
  std::optional<Widget> Still(std::initializer_list<std::string_view> parts) const {
    const auto deadline = Clock::now() + kPatience;
    std::optional<Widget> last;
    while (Clock::now() < deadline) {
      std::optional<Widget> here = Find(tree_, parts);
      if (here && last && here->x == last->x && here->y == last->y) return here;
      last = here;
      std::this_thread::sleep_for(kSettle);
    }
    return std::nullopt;
  }

  std::string display_;
  std::string id_;
  fs::path tree_;
};

// The game started on `xvfb` with the test folder's data (and the arguments and environment a test
// adds), with its window once it is there.
class GameWindow {
 public:
  GameWindow(const XServer& xvfb, const fs::path& dir, const std::vector<std::string>& extraArgs = {},
             const std::vector<std::string>& extraEnv = {})
      : display_(xvfb.display()),
        game_(WindowedGameArgs(dir, extraArgs), Joined(xvfb.Environment(), extraEnv), dir / "game.log"),
        id_(FindGameWindow(display_, game_)),
        ui_(display_, id_, dir / "ui-tree.json") {}

  // Whether the game started and showed its window.
  bool shown() const { return !id_.empty(); }
  const std::string& display() const { return display_; }
  const std::string& id() const { return id_; }
  Process& game() { return game_; }
  Window& ui() { return ui_; }
  // Closes the window as a player would: the game's exit status once it has saved and ended.
  int Close() { return CloseAndWait(display_, id_, game_); }

 private:
  static std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }

  std::string display_;
  Process game_;
  std::string id_;
  Window ui_;
};

}  // namespace e2e
}  // namespace rovane
