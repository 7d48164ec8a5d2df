#pragma once

namespace rovane {

// How the settings store journals its writes on this platform: the pragmas run when a store file
// opens for writing.
class StoreJournal {
 public:
  static const char* Pragmas();
};

}  // namespace rovane
