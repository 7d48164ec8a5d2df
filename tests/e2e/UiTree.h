#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/GameProcess.h"
#include "engine/files/ReadWholeFile.h"

namespace rovane {

// The one reader of the game's --ui-tree view (engine/ui/UITreeWriter.h) for the window tests, and
// the press that goes only where the view says a player's press would land.
namespace e2e {

// One object of the view: where it is in window pixels, what it shows, and for a widget or a world
// piece what a press at its centre reaches.
struct UiNode {
  struct Link {
    std::string text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
  };

  std::string path;
  std::string name;
  bool active = false;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::optional<std::string> text;
  std::vector<Link> links;
  // Whether the view says what a press at the centre reaches (a widget or a world piece); `top` is
  // the path of what it reaches, nothing when no press reaches it.
  bool pressable = false;
  std::optional<std::string> top;

  int CentreX() const { return static_cast<int>(x + width / 2); }
  int CentreY() const { return static_cast<int>(y + height / 2); }
};

using UiNodes = std::vector<UiNode>;

// The view as last written (the game renames a finished file into place); nothing while there is none.
inline std::optional<UiNodes> ReadUiTree(const fs::path& file) {
  const nlohmann::json parsed = nlohmann::json::parse(ReadWholeFile(file).bytes.value_or(""), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
  const auto rect = [](const nlohmann::json& r, double& x, double& y, double& width, double& height) {
    x = r[0].get<double>();
    y = r[1].get<double>();
    width = r[2].get<double>();
    height = r[3].get<double>();
  };
  UiNodes nodes;
  for (const nlohmann::json& entry : parsed) {
    UiNode node;
    node.path = entry.value("path", "");
    node.name = entry.value("name", "");
    node.active = entry.value("active", false);
    rect(entry.at("rect"), node.x, node.y, node.width, node.height);
    if (entry.contains("text")) node.text = entry.at("text").get<std::string>();
    for (const nlohmann::json& link : entry.value("links", nlohmann::json::array())) {
      UiNode::Link& added = node.links.emplace_back();
      added.text = link.value("text", "");
      rect(link.at("rect"), added.x, added.y, added.width, added.height);
    }
    if (entry.contains("top")) {
      node.pressable = true;
      if (entry.at("top").is_string()) node.top = entry.at("top").get<std::string>();
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

inline bool IsWithin(const std::string& path, const std::string& ancestor) {
  return path == ancestor || path.starts_with(ancestor + "/");
}

// Why a player's press at the node's centre would not reach it: what it lands on instead (by
// path), or that the node is hidden; nothing when it reaches it. A node that is not itself a
// widget (a button's label) is reached through its nearest pressable ancestor.
inline std::optional<std::string> WhyNotPressable(const UiNodes& tree, const UiNode& node) {
  if (!node.active) return node.path + " is hidden";
  const UiNode* widget = node.pressable ? &node : nullptr;
  for (const UiNode& other : tree) {
    if (other.pressable && IsWithin(node.path, other.path) &&
        (widget == nullptr || other.path.size() > widget->path.size()))
      widget = &other;
  }
  if (widget == nullptr) return node.path + " is nothing a press is aimed at";
  if (!widget->top) return node.path + " is not hit: no press reaches it";
  if (IsWithin(*widget->top, widget->path) || IsWithin(widget->path, *widget->top)) return std::nullopt;
  return node.path + " is covered by " + *widget->top;
}

// A widget of the view as a test aims at it: shown or not, the point to press in window pixels
// (its centre, or one of its links), its text, and the view it was read from.
struct Widget {
  bool active = false;
  int x = 0;
  int y = 0;
  std::string text;
  std::string path;
  fs::path tree;
};

// Presses the widget as a player would, once the view shows nothing over it (a closing panel may
// still shrink away); when something stays in the way, fails the test naming it and presses
// nothing. Whether it pressed.
inline bool Press(const std::string& display, const std::string& window, const Widget& widget) {
  const auto deadline = Clock::now() + kPatience;
  std::string why = widget.path + " is no longer in the view";
  while (Clock::now() < deadline) {
    if (const std::optional<UiNodes> tree = ReadUiTree(widget.tree)) {
      why = widget.path + " is no longer in the view";
      for (const UiNode& node : *tree) {
        if (node.path != widget.path) continue;
        const std::optional<std::string> blocked = WhyNotPressable(*tree, node);
        if (!blocked) {
          ClickAt(display, window, widget.x, widget.y);
          return true;
        }
        why = *blocked;
      }
    }
    std::this_thread::sleep_for(kPoll);
  }
  ADD_FAILURE() << "cannot press " << why;
  return false;
}

// What the game's UI tree file says is on screen, read again at each look.
class UiTreeScreen {
 public:
  UiTreeScreen(fs::path tree, Process& game, std::chrono::seconds patience)
      : tree_(std::move(tree)), game_(game), patience_(patience) {}

  // The named widget once the tree shows it active, with its centre in window pixels; `within`, when
  // given, is a part its path must hold (the panel's name, for a widget name several panels use).
  std::optional<Widget> WaitFor(const std::string& name, const std::string& within = "") {
    return WaitForState(name, true, within);
  }
  // The named widget once the tree shows it shown (`active`) or hidden.
  std::optional<Widget> WaitForState(const std::string& name, bool active, const std::string& within = "") {
    const auto deadline = Clock::now() + patience_;
    while (Clock::now() < deadline && game_.Running()) {
      if (std::optional<Widget> found = Find(name, within); found && found->active == active) return found;
      std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
  }
  std::optional<Widget> Find(const std::string& name, const std::string& within = "") const {
    const std::optional<UiNodes> tree = ReadUiTree(tree_);
    if (!tree) return std::nullopt;
    for (const UiNode& node : *tree) {
      if (node.name != name || node.path.find(within) == std::string::npos) continue;
      return Widget{node.active, node.CentreX(), node.CentreY(), node.text.value_or(""), node.path, tree_};
    }
    return std::nullopt;
  }
  // The drawn link whose text is `text` in the named widget, once it is drawn: its centre to press.
  std::optional<Widget> WaitForLink(const std::string& name, const std::string& text) {
    const auto deadline = Clock::now() + patience_;
    while (Clock::now() < deadline && game_.Running()) {
      for (const UiNode& node : ReadUiTree(tree_).value_or(UiNodes{})) {
        if (node.name != name || !node.active) continue;
        for (const UiNode::Link& link : node.links) {
          if (link.text == text)
            return Widget{true,
                          static_cast<int>(link.x + link.width / 2),
                          static_cast<int>(link.y + link.height / 2),
                          text,
                          node.path,
                          tree_};
        }
      }
      std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
  }

 private:
  fs::path tree_;
  Process& game_;
  std::chrono::seconds patience_;
};

}  // namespace e2e
}  // namespace rovane
