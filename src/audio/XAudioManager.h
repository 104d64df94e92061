#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/XUManager.h"

namespace XFrameWork {

// Plays the game's audio on three families of sources under "RootMedia": music that the scripts create, a
// pool of sounds with priorities, and a pool of sounds that must not overlap. Here a paused source counts as
// playing. Before DoInit and after the teardown the pools are empty.
class XAudioManager : public XUManager {
 public:
  using Source = Engine::Handle<Engine::AudioSource>;
  using Sources = std::vector<Source>;
  using Clip = Engine::Handle<Engine::AudioClip>;
  using ObjectHandle = Engine::Handle<Engine::SceneObject>;

  static inline int DEFAULT_SOUND_NUM = 5;
  static inline int DEFAULT_SINGLE_SOUND_NUM = 1;
  static inline int ENUM_SOUND = 0;
  static inline int ENUM_SINGLESOUND = 1;
  static inline Engine::Handle<XAudioManager> gInstance;

  void OnCreate() override;
  // Throws when an object of the media tree is missing.
  bool DoInit();
  void OnDestroy() override;

  static void ReCreateSoundAsList(int audioType, int num);
  static Source CreateSoundAudioSource(std::string asName, const ObjectHandle& parent);
  // Always under "Music", and not added to the music list.
  static Source CreateMusicAudioSource(std::string asName, const ObjectHandle& parent);
  // With bIgnorePlaying, playing sources lose their clips too.
  static void CleanAllSoundASList(bool bIgnorePlaying = true);
  static void ClearAudioSourceList(const std::optional<Sources>& asList, bool bIgnorePlaying = true);
  static void ClearAudioSource(const Source& csAudioSource, bool bIgnorePlaying = true);

  // Within a group, a smaller order wins. False when the group has a sound that is as good, or the pool is
  // full.
  static bool PlaySound(const Clip& audioClip, int group, int order, float pitch = 1);
  static void SetSoundVolume(float vol);
  static void SetSoundVolumeOrderFactor(std::vector<float> factor) { soundVolumeFactor = std::move(factor); }
  static void SetSoundMute(bool bMute);
  static void PauseSound(bool bPause = true);
  static void StopSound();
  static int GetFreeSoundAudioSourceIndex();
  static Source GetFreeSoundAudioSource(int index = -1);
  static int GetSoundGroupTopOrderIndex(int group);
  // Stops the sounds that lose in their groups, and sets the volumes of the rest by rank.
  static void SortSoundAudioSourceOrder();

  static bool PlaySingleSound(const Clip& audioClip, bool bSingle = true, float pitch = 1);
  static Source GetFreeSingleSoundAudioSource();
  static bool IsSingleSoundPlaying();
  static void SetSingleSoundMute(bool bMute);
  static void SetSingleSoundVolume(float vol);
  static void PauseSingleSound(bool bPause = true);
  static void StopSingleSound();

  static Source CreateNewMusic(std::string name);
  static bool RemoveMusic(const Source& audioSource);
  static void ClearMusic();
  static bool IsMusicPlaying();
  static void SetMusicMute(bool b);
  static void SetMusicVolume(float vol);
  static void PauseMusic(bool bPause = true);
  static void StopMusic();

  static void Describe(Engine::Class<XAudioManager, XUManager>& c);

 private:
  // What a source of the sound pool was last started with.
  struct SoundRecord {
    int index;
    int group;
    int order;
  };

  static void ResizePool(Sources& pool, const ObjectHandle& parent, int num);
  static void ClearStopAudioOrderRecord();
  static const SoundRecord* TopOfGroup(int group);

  static inline ObjectHandle rootAudio, rootMusicGo, rootSoundGo, rootSingleSoundGo;
  static inline Sources listMusicAsCom, listSoundAsCom, listSingleSoundAsCom;
  // Oldest first.
  static inline std::vector<SoundRecord> soundRecords;
  static inline std::vector<SoundRecord> sortOrderSoundAsCom;
  static inline float soundVolume = 0;
  static inline std::vector<float> soundVolumeFactor;
};

}  // namespace XFrameWork
