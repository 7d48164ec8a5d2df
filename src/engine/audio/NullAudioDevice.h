#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace rovane {

// Plays nothing, but keeps each channel's clip, timing and settings on the given clock, so that
// "is playing" is right headless and on virtual time. Reads WAV files only (their header gives the
// length without decoding); any other file loads as nullptr.
class NullAudioDevice : public AudioDevice {
 public:
  // `now` is the clock clips play on, in seconds: the game time.
  explicit NullAudioDevice(std::function<double()> now);

  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name) override;
  Channel CreateChannel() override;
  void Play(Channel channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch, bool mute) override;
  void Stop(Channel channel) override;
  bool IsPlaying(Channel channel) const override;
  void SetVolume(Channel channel, float volume) override;
  void SetMute(Channel channel, bool mute) override;
  void SetPitch(Channel channel, float pitch) override;

  // What a channel was last told, for tests of the code that drives it.
  const std::shared_ptr<AudioClip>& Clip(Channel channel) const;
  float Volume(Channel channel) const;
  bool Muted(Channel channel) const;
  float Pitch(Channel channel) const;

 private:
  struct ChannelState {
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    double since = 0;      // when the current pitch took effect
    double remaining = 0;  // clip seconds left at `since`
  };

  // Clip seconds left at `time`.
  static double Remaining(const ChannelState& state, double time);

  std::function<double()> now_;
  std::vector<ChannelState> channels_;
};

}  // namespace rovane
