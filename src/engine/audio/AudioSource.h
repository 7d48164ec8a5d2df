#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace rovane {

// Plays clips on a channel of its own from the runtime's audio device, taken when it awakes. The
// fields are what the next Play uses; the setters also change a clip that is playing. Stops when its
// object is destroyed. A source that has never been active has no channel, and Play does nothing.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool mute = false;

  // Starts `clip` from the beginning; without a clip it stops.
  void Play();
  void Stop();
  bool isPlaying() const;
  void SetMute(bool muted);
  void SetPitch(float newPitch);
  void SetVolume(float newVolume);

  void Awake() override;
  void OnDestroy() override;

 private:
  AudioDevice* device_ = nullptr;
  AudioDevice::Channel channel_ = 0;
};

}  // namespace rovane
