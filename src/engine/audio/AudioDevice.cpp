/*
 * Opens one OpenAL context for the whole game, on the speakers or, failing that, on a loopback
 * device that mixes into memory. Voice::Start calls Open before it touches OpenAL. After that, a
 * hook in each frame mixes the frame's sound if the device is a loopback one, and then lets the
 * audio sources react to what has been played.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace Engine::AudioDevice {
namespace {

// No more than the streams have queued.
constexpr double kLongestMix = 1;

struct Mixer {
  bool wantsSpeakers = false;
  bool isLoopback = false;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<float> lastMix;
  double owedSamples = 0;
};

Mixer gMixer;

// Takes over the device: it is closed again if no context can be made. A null device gives false.
bool Start(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    return false;
  }
  gMixer.device = device;
  gMixer.context = context;
  alcMakeContextCurrent(context);
  return true;
}

void MixFrame() {
  // The fraction is carried over, so that sound keeps pace with time. At 144 frames a second a
  // frame owes 306.25 samples: 306 are mixed and 0.25 stays owed.
  gMixer.owedSamples += std::min<double>(Time::UnscaledDelta(), kLongestMix) * kLoopbackRate;
  const int count = RoundToInt(gMixer.owedSamples);
  gMixer.owedSamples -= count;
  gMixer.lastMix.resize(2 * count);
  if (count > 0) alcRenderSamplesSOFT(gMixer.device, gMixer.lastMix.data(), count);
}

// Early in the frame, so that whether a source plays does not change under the scripts.
const FrameHook kStep(Phase::Deliveries, [] {
  if (gMixer.isLoopback) MixFrame();
  AudioSource::FollowMixer();
});

// OpenAL closes a device only after its contexts are destroyed. The reset also forgets
// UseSpeakers.
const FrameHook kClose(Phase::Release, [] {
  if (gMixer.context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(gMixer.context);
    alcCloseDevice(gMixer.device);
  }
  gMixer = {};
});

}  // namespace

void UseSpeakers() { gMixer.wantsSpeakers = true; }

std::span<const float> LastMix() { return gMixer.lastMix; }

void Open() {
  if (gMixer.context || (gMixer.wantsSpeakers && Start(alcOpenDevice(nullptr), nullptr))) return;
  // Must agree with MixFrame, which makes room for two floats per sample.
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                kLoopbackRate,
                                0};
  if (!Start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat))
    throw NotSupportedError("the sound mixer cannot be started");
  gMixer.isLoopback = true;
  if (gMixer.wantsSpeakers) Log::Warning("There is no sound device; the game runs without sound");
}

}  // namespace Engine::AudioDevice
