#include "sdl/Clipboard.h"

#include <SDL.h>
#include <emscripten.h>

namespace rovane {

namespace {

// The system's clipboard is the browser's to write, later, and only for a page the player is
// using (the copy follows a tap); a refusal is the browser's to explain, in the console.
EM_JS(void, CopyToSystemClipboard, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) {
    console.error('rovane: this browser offers no clipboard to write to');
    return;
  }
  navigator.clipboard.writeText(UTF8ToString(text)).catch(function(error) {
    console.error('rovane: the browser did not take the text to its clipboard: ' + error);
  });
});

}  // namespace

// SDL keeps the page's own copy, which the game pastes from; the system's clipboard gets the text
// too, so that the player can paste it elsewhere.
bool Clipboard::SetText(const std::string& text, std::string& error) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    error = SDL_GetError();
    return false;
  }
  CopyToSystemClipboard(text.c_str());
  return true;
}

}  // namespace rovane
