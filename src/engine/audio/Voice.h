#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundReader.h"

namespace Engine {

// One playing of a clip, on an OpenAL source of its own.
class Voice {
 public:
  struct Settings {
    float gain;
    float pitch;
    bool loop;
  };

  // Null when the mixer has no source left.
  static std::unique_ptr<Voice> Start(AudioClip& clip, Settings settings);
  Voice(const Voice&) = delete;
  ~Voice();

  void Apply(Settings settings);
  void SetPaused(bool paused);
  bool IsPaused() const { return mPaused; }
  // Once a frame: feeds a stream, and gives false when the sound has ended.
  bool Continue();

 private:
  explicit Voice(unsigned source) : mSource(source) {}
  // Gives whether anything is queued.
  bool Feed();
  int Query(int parameter) const;

  unsigned mSource;
  std::optional<SoundReader> mStream;
  std::vector<unsigned> mBuffers;
  std::vector<unsigned> mFreeBuffers;
  bool mLoop = false;
  bool mPaused = false;
};

}  // namespace Engine
