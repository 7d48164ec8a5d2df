#pragma once

#include <string>

#include "game/core/Seam.h"

namespace rovane {

// The music and the effects the game plays.
class SoundSeam : public Seam {
 public:
  virtual void PlayMusic(const std::string& /*name*/, bool /*loop*/, float /*volume*/) { NotWired(kName, "PlayMusic"); }
  virtual void PlayAudio(const std::string& /*name*/) { NotWired(kName, "PlayAudio"); }

 private:
  static constexpr const char* kName = "sound";
};

}  // namespace rovane
