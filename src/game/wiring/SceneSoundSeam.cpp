#include "game/wiring/SceneSoundSeam.h"

#include "framework/sound/SoundManager.h"

namespace rovane {

namespace {
constexpr float kEffectVolume = 1.0f;
}

void SceneSoundSeam::PlayMusic(const std::string& name, bool loop, float volume) {
  SoundManager::Instance().PlayMusic(name, loop, volume);
}

void SceneSoundSeam::PlayAudio(const std::string& name) {
  SoundManager::Instance().PlayAudio(name, false, kEffectVolume);
}

}  // namespace rovane
