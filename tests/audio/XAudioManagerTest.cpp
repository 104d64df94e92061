/*
 * Plays a short tone through the audio manager from Lua and checks which sources sound, how loud
 * they are and what is refused. The fixture builds the scene nodes, initialises the manager and
 * defines the script helper Volumes, which shows the five pooled sources as one line of text. The
 * tests then let engine time pass, so that clips end or loop, and read the script results or the
 * peak of the mixed output.
 */
#include "audio/XAudioManager.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using XFrameWork::XAudioManager;

// The manager is a member with an initialiser, so it is spawned before the constructor body runs.
// DoInit is called by hand only once the Music, Sound and SingleSound nodes stand under
// RootMedia/RootAudio.
class AudioManager : public Testing::EngineTest {
 protected:
  AudioManager() {
    const auto audio = SceneObject::New("RootAudio", SceneObject::New("RootMedia")->GetTransform());
    for (const char* name : {"Music", "Sound", "SingleSound"}) SceneObject::New(name, audio->GetTransform());
    manager->DoInit();
    Expose("clip", Testing::Tone(0.2f));
    Eval(R"(
      Audio = XFrameWork.XAudioManager
      function Volumes()
        local volumes = {}
        for index = 0, 4 do
          local source = Audio.GetFreeSoundAudioSource(index)
          volumes[index + 1] = source.isPlaying and ('%.2f'):format(source.volume) or '-'
        end
        return table.concat(volumes, ' ')
      end
      Audio.SetSoundVolume(0.8))");
  }
  Handle<XAudioManager> manager = Spawn<XAudioManager>();
};

// The first sound of order 5 plays, an equal order is refused, and order 3 takes over in source 1
// while source 0 falls silent.
TEST_F(AudioManager, SmallerOrderWinsItsGroup) {
  EXPECT_EQ(Eval("return Audio.PlaySound(clip, 1, 5), Audio.PlaySound(clip, 1, 5), Audio.PlaySound(clip, 1, "
                 "3), Volumes()"),
            "true false true - 0.80 - - -");
  // Order -1 starts in the free source 0 and leaves the sound in source 1 playing.
  EXPECT_EQ(Eval("return Audio.PlaySound(clip, 1, -1), Audio.GetSoundGroupTopOrderIndex(1), Volumes()"),
            "true 0 0.80 0.80 - - -");
  // The tone lasts 0.2 seconds, so after 0.3 the group is empty, its top index is -1 and even
  // order 9 may play.
  RunSeconds(0.3f);
  EXPECT_EQ(Eval("return Audio.GetSoundGroupTopOrderIndex(1), Audio.PlaySound(clip, 1, 9)"), "-1 true");
}

TEST_F(AudioManager, VolumesFollowRankAndAFullPoolRefuses) {
  Eval(
      "Audio.SetSoundVolumeOrderFactor{1, 0.5, 0.2}; for group, order in ipairs{9, 1, 0, 10, 2} do "
      "Audio.PlaySound(clip, group, order) end");
  // Orders 1, 2, 9 and 10 rank first to fourth, and ranks past the third keep the last factor: 0.8
  // * 0.2 = 0.16. Order 0 has full volume and takes no rank, or order 1 would be at 0.40. The
  // sixth sound finds no free source.
  EXPECT_EQ(Eval("return Volumes(), Audio.PlaySound(clip, 1, 1)"), "0.16 0.80 0.80 0.16 0.40 false");
  Eval(
      "Audio.ReCreateSoundAsList(Audio.ENUM_SOUND, 1); Audio.ReCreateSoundAsList(Audio.ENUM_SOUND, 5); "
      "Audio.SortSoundAudioSourceOrder()");
  // Shrinking to one source keeps only the sound of order 9. It now ranks first, so sorting lifts
  // it from 0.16 to 0.80.
  EXPECT_EQ(Eval("return Volumes(), Audio.GetFreeSoundAudioSource().name"), "0.80 - - - - Sound2");
  EXPECT_THAT(
      ErrorOf("Audio.ReCreateSoundAsList(Audio.ENUM_SOUND, -1)"),
      HasSubstr("XAudioManager.ReCreateSoundAsList: a pool must have from 0 to 1024 sources, got -1"));
  EXPECT_THAT(
      ErrorOf("Audio.GetFreeSoundAudioSource(5)"),
      HasSubstr("XAudioManager.GetFreeSoundAudioSource: index 5 must be from 0 to 4: there are 5 elements"));
}

TEST_F(AudioManager, PausedSourcesStayTakenAndResume) {
  Eval("Audio.PlaySingleSound(clip); Audio.PauseSingleSound()");
  // Longer than the clip, so a source that went on playing while paused would be free by now.
  RunSeconds(0.5f);
  EXPECT_EQ(Eval("return Audio.IsSingleSoundPlaying(), Audio.PlaySingleSound(clip, false)"), "true false");
  Eval("Audio.PauseSingleSound(false)");
  RunFrames(2);
  EXPECT_GT(Testing::MixPeak(), 0.2f);
}

TEST_F(AudioManager, MusicLoopsUntilTheTeardownAndBearsDestroyedSources) {
  Eval(
      "Engine.DestroyNow(Audio.CreateNewMusic('gone').sceneObject); music = Audio.CreateNewMusic('theme'); "
      "music.clip = clip; music:Play()");
  RunSeconds(0.5f);
  // The destroyed 'gone' source must not upset the volume change or the query. The music still
  // plays after 0.5 seconds of a 0.2 second clip, so it loops.
  EXPECT_EQ(Eval("Audio.SetMusicVolume(0.5); return Audio.IsMusicPlaying(), "
                 "Audio.RemoveMusic(Audio.CreateMusicAudioSource('loose'))"),
            "true false");
  DestroyNow(manager);
  RunFrames(2);
  EXPECT_LT(Testing::MixPeak(), 1e-3f);
  EXPECT_EQ(Eval("return Engine.IsValid(music), Audio.PlaySound(clip, 1, 1)"), "false false");
}

}  // namespace
