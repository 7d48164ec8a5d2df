#include "sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/audio/PcmClip.h"
#include "engine/log/Log.h"

namespace rovane {
namespace {

constexpr int kFrequency = MIX_DEFAULT_FREQUENCY;
constexpr int kOutputChannels = MIX_DEFAULT_CHANNELS;
constexpr int kBufferFrames = 1024;  // ~23 ms at 44.1 kHz: short enough for clicks to feel instant
constexpr int kLoopForever = -1;
constexpr std::size_t kSampleBytes = sizeof(std::int16_t);

bool g_open = false;

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct MusicDeleter {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// A piece the mixer decodes from its file as it plays.
struct MusicStream : AudioClip::BackEnd {
  std::unique_ptr<Mix_Music, MusicDeleter> music;
};

// Runs on the audio thread with the bytes of this channel's chunk just mixed; counting them tells
// where in the clip the channel is.
void SDLCALL CountMixed(int /*channel*/, void* /*stream*/, int bytes, void* counter) {
  static_cast<std::atomic<std::uint64_t>*>(counter)->fetch_add(static_cast<std::uint64_t>(bytes),
                                                               std::memory_order_relaxed);
}

// The same samples starting at `offset`, wrapping round: looping this continues a loop seamlessly.
std::shared_ptr<const PcmClip::Samples> Rotated(const PcmClip::Samples& samples, std::size_t offset) {
  auto rotated = std::make_shared<PcmClip::Samples>(samples);
  std::rotate(rotated->begin(), rotated->begin() + static_cast<std::ptrdiff_t>(offset), rotated->end());
  return rotated;
}

std::string Failure(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

// Opens the mixer for 16-bit output: the error, or empty on success.
std::string OpenMixer(int& frequency, int& channels) {
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) return Failure("SDL_mixer");
  // Resampling works on 16-bit samples; Mix_OpenAudio keeps the format asked for, so this only guards it.
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) {
    Mix_CloseAudio();
    return "SDL_mixer: no 16-bit output";
  }
  return {};
}

}  // namespace

struct SdlAudioDevice::ChannelState {
  std::shared_ptr<AudioClip> clip;
  PcmClip* pcm = nullptr;        // the clip's samples
  MusicStream* music = nullptr;  // or the clip's stream
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  // What the mixer reads; declared before the chunk that points into it, so it is freed after.
  std::shared_ptr<const PcmClip::Samples> buffer;
  std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
  std::size_t pitchedFrames = 0;  // of the clip at this pitch
  std::size_t startFrame = 0;     // of the pitched clip, where the chunk begins
  std::atomic<std::uint64_t> mixedBytes{0};
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (g_open) {
    error = "an SDL audio device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = Failure("SDL audio");
    return nullptr;
  }
  int frequency = 0;
  int channels = 0;
  error = OpenMixer(frequency, channels);
  if (!error.empty()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The mixer starts with channels of its own; ours are made one by one.
  Mix_AllocateChannels(0);
  g_open = true;
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, channels));
}

SdlAudioDevice::SdlAudioDevice(int frequency, int outputChannels)
    : frequency_(frequency), outputChannels_(outputChannels) {}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  channels_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(const std::filesystem::path& file, std::string name) {
  Mix_Chunk* decoded = Mix_LoadWAV(file.string().c_str());
  if (decoded == nullptr) return nullptr;
  // Our own copy, so that a clip may outlive the device.
  PcmClip::Samples samples(decoded->alen / kSampleBytes);
  std::copy_n(decoded->abuf, samples.size() * kSampleBytes, reinterpret_cast<Uint8*>(samples.data()));
  Mix_FreeChunk(decoded);
  auto pcm = std::make_shared<PcmClip>(std::move(samples), outputChannels_);
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = static_cast<double>(pcm->frames()) / frequency_;
  clip->backEnd = std::move(pcm);
  return clip;
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadMusic(const std::filesystem::path& file, std::string name) {
  auto stream = std::make_shared<MusicStream>();
  stream->music.reset(Mix_LoadMUS(file.string().c_str()));
  if (!stream->music) {
    Log::Error(Failure("SdlAudioDevice: cannot stream the music " + file.string()));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = std::max(0.0, Mix_MusicDuration(stream->music.get()));
  clip->backEnd = std::move(stream);
  return clip;
}

AudioDevice::Channel SdlAudioDevice::CreateChannel() {
  const auto channel = static_cast<Channel>(channels_.size());
  Mix_AllocateChannels(channel + 1);
  channels_.push_back(std::make_unique<ChannelState>());
  return channel;
}

void SdlAudioDevice::Play(Channel channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch,
                          bool mute) {
  ChannelState& state = *channels_.at(channel);
  Halt(channel, state);
  AudioClip::BackEnd* backEnd = clip ? clip->backEnd.get() : nullptr;
  state.pcm = dynamic_cast<PcmClip*>(backEnd);
  state.music = dynamic_cast<MusicStream*>(backEnd);
  const bool ours = state.pcm != nullptr || state.music != nullptr;
  if (clip && !ours) Log::Error("SdlAudioDevice: clip \"" + clip->name + "\" was not loaded by this device");
  state.clip = ours ? std::move(clip) : nullptr;
  state.loop = loop;
  state.volume = ValidVolume(volume);
  state.pitch = ValidPitch(pitch);
  state.mute = mute;
  ApplyVolume(channel, state);
  if (state.pcm != nullptr) StartAt(channel, state, 0);
  if (state.music != nullptr) StartMusic(channel, state);
}

void SdlAudioDevice::Stop(Channel channel) { Halt(channel, *channels_.at(channel)); }

bool SdlAudioDevice::IsPlaying(Channel channel) const {
  const ChannelState& state = *channels_.at(channel);
  if (state.music != nullptr) return musicChannel_ == channel && Mix_PlayingMusic() != 0;
  return Mix_Playing(channel) != 0;
}

void SdlAudioDevice::SetVolume(Channel channel, float volume) {
  ChannelState& state = *channels_.at(channel);
  state.volume = ValidVolume(volume);
  ApplyVolume(channel, state);
}

void SdlAudioDevice::SetMute(Channel channel, bool mute) {
  ChannelState& state = *channels_.at(channel);
  state.mute = mute;
  ApplyVolume(channel, state);
}

void SdlAudioDevice::SetPitch(Channel channel, float pitch) {
  ChannelState& state = *channels_.at(channel);
  const float valid = ValidPitch(pitch);
  if (valid == state.pitch) return;
  if (state.music != nullptr) {
    state.pitch = valid;  // the stream plays at its own speed
    return;
  }
  if (!IsPlaying(channel)) {
    state.pitch = valid;
    return;
  }
  Mix_HaltChannel(channel);  // freezes the mixed count where the new pitch takes over
  const double clipFrame = static_cast<double>(PitchedFrame(state)) * state.pitch;
  state.pitch = valid;
  StartAt(channel, state, static_cast<std::size_t>(clipFrame / valid));
}

double SdlAudioDevice::Position(Channel channel) const {
  const ChannelState& state = *channels_.at(channel);
  if (state.music != nullptr) {
    return musicChannel_ == channel ? std::max(0.0, Mix_GetMusicPosition(state.music->music.get())) : 0.0;
  }
  if (!state.chunk) return 0;
  return static_cast<double>(PitchedFrame(state)) * state.pitch / frequency_;
}

void SdlAudioDevice::StartAt(Channel channel, ChannelState& state, std::size_t frame) {
  Halt(channel, state);
  const auto width = static_cast<std::size_t>(outputChannels_);
  std::shared_ptr<const PcmClip::Samples> pitched = state.pcm->AtPitch(state.pitch);
  state.pitchedFrames = pitched->size() / width;
  if (state.pitchedFrames == 0) return;
  if (state.loop) {
    frame %= state.pitchedFrames;
    state.buffer = frame == 0 ? std::move(pitched) : Rotated(*pitched, frame * width);
  } else if (frame < state.pitchedFrames) {
    state.buffer = std::move(pitched);
  } else {
    return;  // already past the end
  }
  const std::size_t first = state.loop ? 0 : frame * width;
  // The mixer only reads chunk memory; QuickLoad merely takes a non-const pointer.
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(state.buffer->data() + first));
  state.chunk.reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>((state.buffer->size() - first) * kSampleBytes)));
  state.startFrame = frame;
  state.mixedBytes = 0;
  // Registered before playing, so not a byte goes uncounted.
  if (!state.chunk || Mix_RegisterEffect(channel, CountMixed, nullptr, &state.mixedBytes) == 0 ||
      Mix_PlayChannel(channel, state.chunk.get(), state.loop ? kLoopForever : 0) < 0) {
    Log::Error(Failure("SdlAudioDevice: cannot play \"" + state.clip->name + "\""));
    Halt(channel, state);
  }
}

void SdlAudioDevice::StartMusic(Channel channel, ChannelState& state) {
  if (musicChannel_ != kNoChannel && musicChannel_ != channel) Halt(musicChannel_, *channels_.at(musicChannel_));
  musicChannel_ = channel;
  ApplyVolume(channel, state);
  if (Mix_PlayMusic(state.music->music.get(), state.loop ? kLoopForever : 1) != 0) {
    Log::Error(Failure("SdlAudioDevice: cannot play the music \"" + state.clip->name + "\""));
    Halt(channel, state);
  }
}

std::size_t SdlAudioDevice::PitchedFrame(const ChannelState& state) const {
  const std::uint64_t frameBytes = kSampleBytes * static_cast<std::uint64_t>(outputChannels_);
  const std::size_t mixed = state.mixedBytes.load(std::memory_order_relaxed) / frameBytes;
  const std::size_t frame = state.startFrame + mixed;
  return state.loop ? frame % state.pitchedFrames : std::min(frame, state.pitchedFrames);
}

void SdlAudioDevice::ApplyVolume(Channel channel, const ChannelState& state) const {
  const int volume = state.mute ? 0 : static_cast<int>(std::lround(state.volume * MIX_MAX_VOLUME));
  if (state.music == nullptr) {
    Mix_Volume(channel, volume);
  } else if (musicChannel_ == channel) {
    Mix_VolumeMusic(volume);
  }
}

void SdlAudioDevice::Halt(Channel channel, ChannelState& state) {
  Mix_HaltChannel(channel);
  state.chunk.reset();
  state.buffer.reset();
  if (musicChannel_ == channel) {
    Mix_HaltMusic();
    musicChannel_ = kNoChannel;
  }
}

}  // namespace rovane
