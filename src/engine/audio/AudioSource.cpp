/*
 * Forwards calls to the runtime's audio device on the channel made in Awake. Until then device_ is
 * null, so playing and stopping do nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Runtime.h"

namespace rovane {

void AudioSource::Awake() {
  device_ = &runtime().audio();
  channel_ = device_->CreateChannel();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
  if (device_ != nullptr) device_->Play(channel_, clip, loop, volume, pitch, mute);
}

void AudioSource::Stop() {
  if (device_ != nullptr) device_->Stop(channel_);
}

bool AudioSource::isPlaying() const { return device_ != nullptr && device_->IsPlaying(channel_); }

// The field is stored even before Awake, so a setting made that early still reaches the device
// with the next Play.
void AudioSource::SetMute(bool muted) {
  mute = muted;
  if (device_ != nullptr) device_->SetMute(channel_, mute);
}

void AudioSource::SetPitch(float newPitch) {
  pitch = newPitch;
  if (device_ != nullptr) device_->SetPitch(channel_, pitch);
}

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  if (device_ != nullptr) device_->SetVolume(channel_, volume);
}

}  // namespace rovane
