/*
 * Decodes sounds with libsndfile, which reads the file from memory through the callbacks of
 * Source. The constructor checks the format and takes its figures; after that, each Fill goes on
 * from where the last one ended, until Rewind.
 */
#include "engine/audio/SoundReader.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "engine/base/Error.h"
#include "engine/base/ToText.h"

namespace Engine {

struct SoundReader::Source {
  // Runs before the members go, so the library can still reach the bytes while it closes. It also
  // runs when the SoundReader constructor throws after opening.
  ~Source() {
    if (sound) sf_close(sound);
  }

  static sf_count_t Length(void* self) { return std::ssize(*static_cast<Source*>(self)->bytes); }
  static sf_count_t Tell(void* self) { return static_cast<Source*>(self)->position; }

  static sf_count_t Seek(sf_count_t offset, int origin, void* self) {
    const sf_count_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? Tell(self) : Length(self);
    // Keeps the position within the file. In 100 bytes, a step of 50 from position 90 ends at 100.
    return static_cast<Source*>(self)->position = from + std::clamp(offset, -from, Length(self) - from);
  }

  static sf_count_t Read(void* to, sf_count_t count, void* self) {
    // Near the end fewer bytes are given than asked for, and at the end 0.
    count = std::clamp<sf_count_t>(count, 0, Length(self) - Tell(self));
    std::copy_n(static_cast<Source*>(self)->bytes->begin() + Tell(self), count, static_cast<uint8_t*>(to));
    Seek(count, SEEK_CUR, self);
    return count;
  }

  SharedBytes bytes;
  sf_count_t position = 0;
  SNDFILE* sound = nullptr;
};

SoundReader::SoundReader(SharedBytes file) : mSource(new Source{std::move(file)}) {
  // The library reads dozens of formats, and only these two are to be trusted with bytes from a server.
  const std::string_view start = AsText(*mSource->bytes);
  if (!start.starts_with("RIFF") && !start.starts_with("OggS")) throw FormatError("not a WAV or Ogg file");

  SF_VIRTUAL_IO io{Source::Length, Source::Seek, Source::Read, nullptr, Source::Tell};
  SF_INFO info{};
  mSource->sound = sf_open_virtual(&io, SFM_READ, &info, mSource.get());
  if (!mSource->sound) throw FormatError(Concat("not a sound: ", sf_strerror(nullptr)));
  // Fill has OpenAL formats for one and two channels only.
  if (info.channels > 2) throw FormatError("a sound must be mono or stereo");
  // The lower bound also keeps AudioClip::Length from dividing by zero.
  if (info.samplerate < 1000 || info.samplerate > 192'000)
    throw FormatError("a sound must have from 1000 to 192000 samples a second");
  mChannels = info.channels;
  mFrequency = info.samplerate;
  mSampleCount = info.frames;
}

// Defined here because the header does not know the whole of Source, which the unique_ptr must
// delete.
SoundReader::~SoundReader() = default;

bool SoundReader::Fill(unsigned buffer, int64_t count) {
  std::vector<float> samples(count * mChannels);
  // Counts samples per channel and may give fewer than asked, so the upload uses the result. For
  // 5512 stereo samples that is 11,024 floats, or 44,096 bytes.
  count = sf_readf_float(mSource->sound, samples.data(), count);
  if (count <= 0) return false;
  alBufferData(buffer, mChannels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               static_cast<ALsizei>(count * mChannels * sizeof(float)), mFrequency);
  return true;
}

void SoundReader::Rewind() { sf_seek(mSource->sound, 0, SEEK_SET); }

}  // namespace Engine
