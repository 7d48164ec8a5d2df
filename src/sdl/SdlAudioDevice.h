#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace rovane {

// Sound through SDL2_mixer, one mixer channel per channel. The mixer has no pitch, so a pitched clip
// plays a resampled copy of its samples, and a pitch change mid-play carries on from the same point
// of the clip. Music is streamed from its file by the mixer's one music stream: a channel playing it
// takes the stream from any other, and it plays at its own speed whatever the pitch. Only one
// device can be open at a time: the mixer is process-wide.
class SdlAudioDevice : public AudioDevice {
 public:
  // nullptr with `error` set when no output can be opened (no sound card) or one is already open.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);

  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  // Reads what SDL2_mixer decodes (WAV, OGG and the rest), converted to the output's format.
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name) override;
  // Opens the file for streaming (WAV, OGG and the rest); nullptr, logged with the mixer's reason,
  // when it cannot.
  std::shared_ptr<AudioClip> LoadMusic(const std::filesystem::path& file, std::string name) override;
  Channel CreateChannel() override;
  void Play(Channel channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch, bool mute) override;
  void Stop(Channel channel) override;
  bool IsPlaying(Channel channel) const override;
  void SetVolume(Channel channel, float volume) override;
  void SetMute(Channel channel, bool mute) override;
  void SetPitch(Channel channel, float pitch) override;

  // How far into its clip the channel has been mixed, in clip seconds (pitch 1).
  double Position(Channel channel) const;

 private:
  struct ChannelState;

  SdlAudioDevice(int frequency, int outputChannels);

  // Plays the channel's clip at its pitch from `frame` of the pitched samples.
  void StartAt(Channel channel, ChannelState& state, std::size_t frame);
  std::size_t PitchedFrame(const ChannelState& state) const;
  void StartMusic(Channel channel, ChannelState& state);
  void ApplyVolume(Channel channel, const ChannelState& state) const;
  void Halt(Channel channel, ChannelState& state);

  static constexpr Channel kNoChannel = -1;

  int frequency_;
  int outputChannels_;
  // The channel the music stream plays for.
  Channel musicChannel_ = kNoChannel;
  std::vector<std::unique_ptr<ChannelState>> channels_;
};

}  // namespace rovane
