#include "sdl/BrowserPage.h"

namespace rovane {

// A desktop window has no page around it.
struct BrowserPage::Page {};

BrowserPage::BrowserPage(Runtime& /*runtime*/) {}

BrowserPage::~BrowserPage() = default;

void BrowserPage::Follow() {}

}  // namespace rovane
