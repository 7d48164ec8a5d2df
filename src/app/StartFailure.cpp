#include "app/StartFailure.h"

#include "engine/log/Log.h"
#include "sdl/ErrorBox.h"

namespace rovane {

StartFailure::Echo::Echo(std::ostream& err) : std::ostream(nullptr), buffer_(err.rdbuf(), copy_.rdbuf()) {
  rdbuf(&buffer_);
}

StartFailure::Echo::Buffer::int_type StartFailure::Echo::Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const auto ch = traits_type::to_char_type(c);
  const bool written = !traits_type::eq_int_type(first_->sputc(ch), traits_type::eof());
  second_->sputc(ch);
  return written ? c : traits_type::eof();
}

std::streamsize StartFailure::Echo::Buffer::xsputn(const char* text, std::streamsize count) {
  second_->sputn(text, count);
  return first_->sputn(text, count);
}

int StartFailure::Echo::Buffer::sync() { return first_->pubsync(); }

void StartFailure::Report(const std::string& said, bool window) {
  if (said.empty()) return;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);) Log::Record(line);
  if (window) ErrorBox::Show(kTitle, said);
}

}  // namespace rovane
