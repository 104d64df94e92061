#include "engine/audio/Voice.h"

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"

namespace Engine {
namespace {

// Two seconds are queued, so that music plays on through a long frame.
constexpr int kStreamBuffers = 16;
constexpr int kBuffersInASecond = 8;

}  // namespace

std::unique_ptr<Voice> Voice::Start(AudioClip& clip, Settings settings) {
  AudioDevice::Open();
  ALuint source = 0;
  alGenSources(1, &source);
  if (!source) return nullptr;

  std::unique_ptr<Voice> voice(new Voice(source));
  if (clip.IsStreamed()) {
    voice->mStream.emplace(clip.mFile);
    voice->mBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, voice->mBuffers.data());
    voice->mFreeBuffers = voice->mBuffers;
    voice->Feed();
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip.Decoded()));
  }
  voice->Apply(settings);
  alSourcePlay(source);
  return voice;
}

Voice::~Voice() {
  alDeleteSources(1, &mSource);
  alDeleteBuffers(static_cast<ALsizei>(mBuffers.size()), mBuffers.data());
}

void Voice::Apply(Settings settings) {
  mLoop = settings.loop;
  alSourcef(mSource, AL_GAIN, settings.gain);
  alSourcef(mSource, AL_PITCH, settings.pitch);
  alSourcei(mSource, AL_LOOPING, mLoop && !mStream);
}

void Voice::SetPaused(bool paused) {
  if (std::exchange(mPaused, paused) == paused) return;
  // Playing a source that ended just before the pause would start it over.
  if (paused) {
    alSourcePause(mSource);
  } else if (Query(AL_SOURCE_STATE) == AL_PAUSED) {
    alSourcePlay(mSource);
  }
}

bool Voice::Continue() {
  if (mPaused) return true;
  // Read first: a source that runs dry during the feeding must not replay what it has played.
  const bool hasStopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
  if (!mStream) return !hasStopped;
  const bool hasMore = Feed();
  if (hasStopped && hasMore) alSourcePlay(mSource);
  return hasMore;
}

bool Voice::Feed() {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(mSource, 1, &mFreeBuffers.emplace_back());
  }
  const auto fill = [this] {
    return mStream->Fill(mFreeBuffers.back(), mStream->Frequency() / kBuffersInASecond);
  };
  for (; !mFreeBuffers.empty(); mFreeBuffers.pop_back()) {
    if (!fill()) {
      if (!mLoop) break;
      mStream->Rewind();
      if (!fill()) break;
    }
    alSourceQueueBuffers(mSource, 1, &mFreeBuffers.back());
  }
  return mFreeBuffers.size() < mBuffers.size();
}

int Voice::Query(int parameter) const {
  ALint value = 0;
  alGetSourcei(mSource, parameter, &value);
  return value;
}

}  // namespace Engine
