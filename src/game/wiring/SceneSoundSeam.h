#pragma once

#include "engine/core/Component.h"
#include "game/core/SoundSeam.h"

namespace rovane {

// The sound seam over the scene's sound manager.
class SceneSoundSeam : public Component, public SoundSeam {
 public:
  void PlayMusic(const std::string& name, bool loop, float volume) override;
  void PlayAudio(const std::string& name) override;
};

}  // namespace rovane
