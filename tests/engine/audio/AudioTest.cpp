/*
 * Plays generated tones through an AudioSource and judges the result by the peak and frequency of
 * the mix. Play runs two frames before anything is measured, so that the clip has reached the mix.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace {

using namespace Engine;
using namespace Testing;

constexpr float kSilence = 1e-3f;

class Audio : public EngineTest {
 protected:
  void Play(const Handle<AudioClip>& clip) {
    source->SetClip(clip);
    source->Play();
    RunFrames(2);
  }
  Handle<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(Audio, SettingsAreHeard) {
  source->SetLoop(true);
  Play(Tone(0.05f));
  const float full = MixPeak();
  EXPECT_GT(full, 0.2f);
  EXPECT_NEAR(MixFrequency(), 1000, 60);

  source->SetVolume(0.25f);
  source->SetPitch(2);
  RunFrames(5);
  EXPECT_NEAR(MixPeak(), full / 4, full / 30);
  EXPECT_NEAR(MixFrequency(), 2000, 60);

  source->SetMute(true);
  RunFrames(2);
  EXPECT_LT(MixPeak(), kSilence);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Audio, ClipLastsItsLengthInRealTimeWithoutItsPauses) {
  Time::SetScale(0);
  source->SetPitch(2);
  Play(Tone(0.4f));
  source->Pause();
  RunFrames(20);
  EXPECT_LT(MixPeak(), kSilence);
  source->UnPause();
  // At pitch 2 the 0.4 s clip lasts 0.2 s, which must end between the ninth and the eleventh
  // playing frame: two from Play, these seven, then two more. The 20 paused frames do not count.
  RunFrames(7);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, MusicStreamsAndLoopsWithoutAGap) {
  const auto music = Tone(11, SoundFormat::Ogg);
  ASSERT_TRUE(music->IsStreamed());
  source->SetLoop(true);
  source->SetPitch(4);
  Play(music);
  // At pitch 4 one pass takes 11 / 4 = 2.75 s. The frames have to run past that to cross the seam,
  // where a gap would pull the frequency away from 4000.
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames();
    ASSERT_NEAR(MixFrequency(), 4000, 110) << frame;
  }
  source->SetLoop(false);
  RunSeconds(1.6f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, LosingTheClipStopsItAndBadFilesAreRefused) {
  Play(Tone(1));
  DestroyNow(source->Clip());
  EXPECT_FALSE(source->IsPlaying());
  for (const char* file : {"", "RIFF\x10\x01\x01\x01WAVEfmt ", "OggS...."}) {
    EXPECT_THROW(NewAsset<AudioClip>(ToBytes(file)), FormatError) << file;
  }
}

}  // namespace
