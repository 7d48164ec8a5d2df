/*
 * Holds the decoded frames and makes shorter or longer copies of them for other pitches. Frames
 * are handed out as shared pointers, so a caller's copy survives its removal from the cache.
 */
#include "engine/audio/PcmClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rovane {

PcmClip::PcmClip(Samples samples, int channels)
    : original_(std::make_shared<const Samples>(std::move(samples))), channels_(channels) {}

std::shared_ptr<const PcmClip::Samples> PcmClip::AtPitch(float pitch) {
  if (pitch == 1.0f) return original_;
  if (const auto found = byPitch_.find(pitch); found != byPitch_.end()) return found->second;
  if (byPitch_.size() >= kMaxCachedPitches) byPitch_.clear();
  auto resampled = std::make_shared<const Samples>(Resample(pitch));
  byPitch_.emplace(pitch, resampled);
  return resampled;
}

PcmClip::Samples PcmClip::Resample(float pitch) const {
  const std::size_t inFrames = frames();
  // Rounded up so that the tail is kept: 5 frames at pitch 2 give 3, read at 0, 2 and 4. The pitch
  // must be above zero.
  const auto outFrames = static_cast<std::size_t>(std::ceil(static_cast<double>(inFrames) / pitch));
  const auto width = static_cast<std::size_t>(channels_);
  const Samples& in = *original_;
  Samples out(outFrames * width);
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    const double at = static_cast<double>(frame) * pitch;
    // The clamp guards the last frame against rounding of `at`.
    const std::size_t left = std::min(static_cast<std::size_t>(at), inFrames - 1);
    const std::size_t right = std::min(left + 1, inFrames - 1);
    // At pitch 0.5, output frame 3 reads position 1.5, halfway between frames 1 and 2.
    const double weight = at - static_cast<double>(left);
    for (std::size_t c = 0; c < width; ++c) {
      const double a = in[left * width + c];
      const double b = in[right * width + c];
      out[frame * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
    }
  }
  return out;
}

}  // namespace rovane
