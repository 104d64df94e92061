#pragma once

#include "engine/base/Bytes.h"

namespace Engine {

// Decodes a WAV or Ogg file that lies in memory.
class SoundReader {
 public:
  // A FormatError for anything but a mono or stereo sound.
  explicit SoundReader(SharedBytes file);
  SoundReader(const SoundReader&) = delete;
  ~SoundReader();

  int Channels() const { return mChannels; }
  int Frequency() const { return mFrequency; }
  // For each channel.
  int64_t SampleCount() const { return mSampleCount; }

  // Decodes at most `count` further samples of each channel into an OpenAL buffer. False at the end.
  bool Fill(unsigned buffer, int64_t count);
  void Rewind();

 private:
  struct Source;

  std::unique_ptr<Source> mSource;
  int mChannels;
  int mFrequency;
  int64_t mSampleCount;
};

}  // namespace Engine
