#pragma once

#include <memory>

namespace rovane {

class Runtime;

// What a browser's page adds around the game's canvas, for as long as the window's events are
// pumped: a text field of the page's own over the game's focused one (so that a phone shows its
// keyboard and the player can paste), and the player's own files (a download, a file picker)
// behind PlatformBridge. A desktop window takes the keyboard itself and names files by path, so
// there it adds nothing.
class BrowserPage {
 public:
  explicit BrowserPage(Runtime& runtime);
  BrowserPage(const BrowserPage&) = delete;
  BrowserPage& operator=(const BrowserPage&) = delete;
  ~BrowserPage();

  // After the frame's events: the page's field follows the game's focused field (its place, its
  // text) or goes with it, and what the page delivered since (typed text, a picked file) reaches
  // the game.
  void Follow();

 private:
  struct Page;
  std::unique_ptr<Page> page_;  // none around a desktop window
};

}  // namespace rovane
