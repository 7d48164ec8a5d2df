/*
 * Checks resampling of an interleaved stereo clip at several pitches, the sharing of results
 * between requests for the same pitch, and the empty clip.
 */
#include "engine/audio/PcmClip.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

using Samples = PcmClip::Samples;

// Three stereo frames: a rising left channel and a falling right one.
PcmClip Ramp() { return PcmClip(Samples{0, 0, 100, -100, 200, -200}, 2); }

TEST(PcmClipTest, ResamplesByLinearInterpolationPerChannel) {
  struct Case {
    float pitch;
    Samples expected;
  };
  // At 0.75 the source is read at frames 0, 0.75, 1.5 and 2.25. The last lies past frame 2, so it
  // holds 200, -200.
  const Case cases[] = {
      {1.0f, {0, 0, 100, -100, 200, -200}},
      {0.5f, {0, 0, 50, -50, 100, -100, 150, -150, 200, -200, 200, -200}},  // the last frame held
      {2.0f, {0, 0, 200, -200}},
      {0.75f, {0, 0, 75, -75, 150, -150, 200, -200}},
  };
  for (const Case& c : cases) {
    PcmClip clip = Ramp();
    EXPECT_EQ(*clip.AtPitch(c.pitch), c.expected) << c.pitch;
  }
}

TEST(PcmClipTest, KeepsOneCopyPerPitch) {
  PcmClip clip = Ramp();
  EXPECT_EQ(clip.frames(), 3u);
  EXPECT_EQ(clip.channels(), 2);
  // The returned handles are compared, not the samples behind them, so equality means one shared
  // copy.
  const auto slow = clip.AtPitch(0.7f);
  EXPECT_EQ(clip.AtPitch(0.7f), slow);
  EXPECT_NE(clip.AtPitch(1.3f), slow);
  EXPECT_EQ(clip.AtPitch(1.0f), clip.AtPitch(1.0f));
}

TEST(PcmClipTest, EmptyClipStaysEmptyAtAnyPitch) {
  PcmClip clip(Samples{}, 2);
  EXPECT_TRUE(clip.AtPitch(0.5f)->empty());
}

}  // namespace
}  // namespace rovane
