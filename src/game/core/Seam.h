#pragma once

#include <set>
#include <string>
#include <string_view>

namespace rovane {

// The base of the interfaces through which code reaches a feature wired in above it. A call that
// reaches no feature says so in one warning per call name (per seam object), so a feature that was
// never wired in is noticed instead of failing without a word.
class Seam {
 public:
  virtual ~Seam() = default;

 protected:
  // `seam` names the interface, `call` the operation: "screens: ShowNewEquipment".
  void NotWired(std::string_view seam, std::string_view call) const;

 private:
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace rovane
