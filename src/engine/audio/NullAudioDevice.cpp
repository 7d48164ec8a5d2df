/*
 * Works out from the clock alone whether a clip would still be sounding. Each channel stores the
 * clip seconds left at `since` and the pitch in force from then on; Play and SetPitch set a new
 * starting point, and IsPlaying compares its end with the present time. Channel numbers are
 * indexes into channels_, where at() throws for an unknown one.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <utility>

#include "engine/audio/WavHeader.h"

namespace rovane {

NullAudioDevice::NullAudioDevice(std::function<double()> now) : now_(std::move(now)) {}

std::shared_ptr<AudioClip> NullAudioDevice::LoadClip(const std::filesystem::path& file, std::string name) {
  const std::optional<WavHeader> header = WavHeader::Read(file);
  if (!header) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = header->Seconds();
  return clip;
}

AudioDevice::Channel NullAudioDevice::CreateChannel() {
  channels_.emplace_back();
  return static_cast<Channel>(channels_.size() - 1);
}

void NullAudioDevice::Play(Channel channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch,
                           bool mute) {
  ChannelState& state = channels_.at(channel);
  state.remaining = clip ? clip->length : 0;
  state.clip = std::move(clip);
  // Without a clip the loop flag must stay off, or IsPlaying would report true until the next Stop
  // or Play.
  state.loop = loop && state.clip;
  state.volume = ValidVolume(volume);
  state.pitch = ValidPitch(pitch);
  state.mute = mute;
  state.since = now_();
}

// The clip and its settings stay, so Clip() still names what was last played.
void NullAudioDevice::Stop(Channel channel) {
  ChannelState& state = channels_.at(channel);
  state.loop = false;
  state.remaining = 0;
}

bool NullAudioDevice::IsPlaying(Channel channel) const {
  const ChannelState& state = channels_.at(channel);
  // Six clip seconds at pitch 2, started at time 10, end at 13.
  return state.loop || now_() < state.since + state.remaining / state.pitch;
}

void NullAudioDevice::SetVolume(Channel channel, float volume) { channels_.at(channel).volume = ValidVolume(volume); }

void NullAudioDevice::SetMute(Channel channel, bool mute) { channels_.at(channel).mute = mute; }

void NullAudioDevice::SetPitch(Channel channel, float pitch) {
  ChannelState& state = channels_.at(channel);
  const double time = now_();
  // Must come before the new pitch is stored, as the time so far ran at the old one. A 10 second
  // clip switched from pitch 1 to 2 after 4 seconds has 6 left and ends at 7.
  state.remaining = Remaining(state, time);
  state.since = time;
  state.pitch = ValidPitch(pitch);
}

const std::shared_ptr<AudioClip>& NullAudioDevice::Clip(Channel channel) const { return channels_.at(channel).clip; }

float NullAudioDevice::Volume(Channel channel) const { return channels_.at(channel).volume; }

bool NullAudioDevice::Muted(Channel channel) const { return channels_.at(channel).mute; }

float NullAudioDevice::Pitch(Channel channel) const { return channels_.at(channel).pitch; }

double NullAudioDevice::Remaining(const ChannelState& state, double time) {
  return std::max(0.0, state.remaining - (time - state.since) * state.pitch);
}

}  // namespace rovane
