/*
 * Loads sounds so that their length and format are known at once, while samples are decoded only
 * for playing. A clip keeps the encoded file: Voice streams a long clip from it and asks Decoded
 * for the buffer of a short one.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include "engine/assets/AssetKind.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundReader.h"
#include "engine/script/Class.h"

namespace Engine {

// The prepare step opens a copy of the bytes only so that a bad file throws there; `file` keeps
// its own.
ENGINE_ASSET_KIND({.extensions = {".wav", ".ogg"},
                   .types = {&typeid(AudioClip)},
                   .decode = [](AssetFile& file, const AssetResolver&) -> Handle<Object> {
                     return NewAsset<AudioClip>(std::move(file.bytes));
                   },
                   .prepare = [](AssetFile& file,
                                 const SourceReader&) { SoundReader(std::make_shared<Bytes>(file.bytes)); }});

AudioClip::AudioClip(Bytes file) : mFile(std::make_shared<Bytes>(std::move(file))) {
  const SoundReader reader(mFile);
  mChannels = reader.Channels();
  mFrequency = reader.Frequency();
  mSampleCount = reader.SampleCount();
}

// Needs a current OpenAL context, which Voice::Start provides by opening the device first.
unsigned AudioClip::Decoded() {
  if (!mBuffer) {
    alGenBuffers(1, &mBuffer);
    SoundReader(mFile).Fill(mBuffer, mSampleCount);
  }
  return mBuffer;
}

// OpenAL refuses to delete a buffer that a source still holds.
void AudioClip::OnDestroy() {
  AudioSource::StopAllPlaying(*this);
  if (mBuffer) alDeleteBuffers(1, &mBuffer);
}

void AudioClip::Describe(Class<AudioClip, Asset>& c) {
  c.Publish("Engine.AudioClip");
  c.Property<&AudioClip::Length>("length");
  c.Property<&AudioClip::Channels>("channels");
  c.Property<&AudioClip::Frequency>("frequency");
}
ENGINE_CLASS(AudioClip);

}  // namespace Engine
