#pragma once

namespace rovane {

// How the settings store journals its writes on this platform: the pragmas run when a store file
// opens for writing, and how long the game may hold play back from it.
class StoreJournal {
 public:
  static const char* Pragmas();
  // Seconds of play the game's auto-save may leave unwritten.
  static int UnsavedPlaySeconds();
};

}  // namespace rovane
