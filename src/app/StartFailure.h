#pragma once

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace rovane {

// What a start that failed leaves for a player who started the game from the desktop, where
// stderr goes nowhere: its lines in the log file, and in a window's run a message box.
class StartFailure {
 public:
  // A stream that writes to `err` and keeps a copy of what was written, for Report.
  class Echo : public std::ostream {
   public:
    explicit Echo(std::ostream& err);
    std::string Said() const { return copy_.str(); }

   private:
    class Buffer : public std::streambuf {
     public:
      Buffer(std::streambuf* first, std::streambuf* second) : first_(first), second_(second) {}

     protected:
      int_type overflow(int_type c) override;
      std::streamsize xsputn(const char* text, std::streamsize count) override;
      int sync() override;

     private:
      std::streambuf* first_;
      std::streambuf* second_;
    };
    std::ostringstream copy_;
    Buffer buffer_;
  };

  static constexpr const char* kTitle = "Rovane";

  // Records each line of `said` in the log file; in a window's run, shows it in a message box.
  static void Report(const std::string& said, bool window);
};

}  // namespace rovane
