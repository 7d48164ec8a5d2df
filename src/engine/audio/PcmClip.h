#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rovane {

// A clip decoded to interleaved signed 16-bit frames in the mixer's own layout, with the copies
// resampled for the pitches it has been played at (a mixer without pitch plays those instead).
class PcmClip : public AudioClip::BackEnd {
 public:
  using Samples = std::vector<std::int16_t>;

  PcmClip(Samples samples, int channels);

  int channels() const { return channels_; }
  std::size_t frames() const { return original_->size() / static_cast<std::size_t>(channels_); }

  // The frames to play for `pitch`: pitch 1 is the original; pitch p has frames() / p frames, each
  // read from the original by linear interpolation. Cached per pitch.
  std::shared_ptr<const Samples> AtPitch(float pitch);

 private:
  // A handful of pitches per clip is what a game uses; past that the cache starts over.
  static constexpr std::size_t kMaxCachedPitches = 4;

  Samples Resample(float pitch) const;

  std::shared_ptr<const Samples> original_;
  int channels_;
  std::map<float, std::shared_ptr<const Samples>> byPitch_;
};

}  // namespace rovane
