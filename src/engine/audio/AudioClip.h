#pragma once

#include "engine/base/Bytes.h"
#include "engine/scene/Asset.h"

namespace Engine {

// A WAV or Ogg sound. A short one is decoded once, when it first plays; a long one while it plays.
class AudioClip : public Asset {
 public:
  explicit AudioClip(Bytes file);

  // In seconds.
  float Length() const { return static_cast<float>(mSampleCount) / static_cast<float>(mFrequency); }
  int Channels() const { return mChannels; }
  int Frequency() const { return mFrequency; }
  bool IsStreamed() const { return Length() > 10; }

  static void Describe(Class<AudioClip, Asset>& c);

 private:
  friend class Voice;

  void OnDestroy() override;
  // The OpenAL buffer of the whole sound.
  unsigned Decoded();

  SharedBytes mFile;
  int mChannels;
  int mFrequency;
  int64_t mSampleCount;
  unsigned mBuffer = 0;
};

}  // namespace Engine
