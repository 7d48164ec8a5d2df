#pragma once

#include <string>
#include <string_view>

namespace rovane {

// `text` fit for a one-line message: line breaks and other control characters (tab aside) written
// as escapes ("\n", "\r", "\x1b"), everything else as it is. Messages that quote a file's content
// stay one line, whatever the file holds.
std::string OneLine(std::string_view text);

}  // namespace rovane
