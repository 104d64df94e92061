/*
 * Makes a test tone by encoding samples to a temporary sound file and loading its bytes as a clip,
 * and measures the mixed output. The mix interleaves two channels, so both measurements step by
 * two to stay on the left one.
 */
#include "support/Sound.h"

#include <sndfile.h>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Files.h"
#include "engine/math/Math.h"
#include "support/Paths.h"

namespace Testing {

using namespace Engine;

Handle<AudioClip> Tone(float seconds, SoundFormat format) {
  constexpr int kRate = 16'000;
  std::vector<float> samples(RoundToInt(seconds * kRate));
  // A cycle takes 16 samples, so 16,000 samples a second give 1000 Hz.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * std::sin(2 * kPi * static_cast<float>(i % 16) / 16);

  const ScratchFolder folder;
  SF_INFO info{.samplerate = kRate, .channels = 1};
  info.format =
      format == SoundFormat::Wav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(folder.Path("tone").c_str(), SFM_WRITE, &info);
  sf_write_float(file, samples.data(), std::ssize(samples));
  // Closing writes out what is still buffered, so it must come before the read.
  sf_close(file);
  return NewAsset<AudioClip>(ReadFile(folder.Path("tone")));
}

float MixPeak() {
  const std::span<const float> mix = AudioDevice::LastMix();
  float peak = 0;
  for (size_t i = 0; i < mix.size(); i += 2) peak = std::max(peak, std::abs(mix[i]));
  return peak;
}

float MixFrequency() {
  const std::span<const float> mix = AudioDevice::LastMix();
  int rises = 0;
  for (size_t i = 2; i < mix.size(); i += 2) rises += mix[i - 2] < 0 && mix[i] >= 0;
  // Each rise through zero counts as one cycle. The mix holds size / 2 frames: with 2 ×
  // kLoopbackRate samples, one second, 1000 rises give 1000 Hz.
  return static_cast<float>(rises * 2 * AudioDevice::kLoopbackRate) / static_cast<float>(mix.size());
}

}  // namespace Testing
