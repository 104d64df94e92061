/*
 * Plays sounds, single sounds and music through three lists of audio sources, each source on its
 * own scene object below RootAudio. The two sound lists are pools of a set size that PlaySound and
 * PlaySingleSound take free sources from; the music list grows and shrinks with CreateNewMusic and
 * RemoveMusic. For PlaySound, soundRecords notes which pool index plays for which group and order,
 * and SortSoundAudioSourceOrder derives volumes from it. DoInit must run before a sound can play,
 * since it finds the parent objects and fills the pools. Scripts reach all this through the names
 * given in Describe.
 */
#include "audio/XAudioManager.h"

#include "core/config/XAppConst.h"
#include "core/util/XUtility.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using Engine::AudioSource;
using Source = XAudioManager::Source;
using Sources = XAudioManager::Sources;

// Far more than the mixer has voices.
constexpr int kLargestPool = 1024;

// A paused source counts as busy, so it keeps its place in the pool and its record until it is
// resumed or stopped.
bool IsBusy(const Source& source) { return source && (source->IsPlaying() || source->IsPaused()); }

// A source that the scripts have destroyed is never free.
int FirstFree(const Sources& pool) {
  const auto found =
      std::ranges::find_if(pool, [](const Source& source) { return source && !IsBusy(source); });
  return found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
}

// Calls one AudioSource method on each source, with the same arguments, and skips empty handles.
template <class... Args>
void ForAll(const Sources& sources, void (AudioSource::*action)(Args...), Args... args) {
  for (const Source& source : sources) {
    if (source) (*source.*action)(args...);
  }
}

void PauseAll(const Sources& sources, bool bPause) {
  ForAll(sources, bPause ? &AudioSource::Pause : &AudioSource::UnPause);
}

void Start(AudioSource& source, const XAudioManager::Clip& clip, float pitch) {
  source.SetClip(clip);
  source.SetPitch(pitch);
  source.Play();
}

// Destroys the whole scene object, not just the component, because each source was created on an
// object of its own.
void Discard(const Source& source) {
  if (!source) return;
  source->SetClip(nullptr);
  XUtility::Destroy(source->GetSceneObject());
}

// The name goes into the message for Require, so that a missing object can be told from the
// others.
XAudioManager::ObjectHandle ChildOf(const XAudioManager::ObjectHandle& parent, std::string_view name) {
  return Engine::Require(parent->GetTransform()->Find(name), Engine::Concat("the media object '", name, "'"))
      .GetSceneObject();
}

}  // namespace

void XAudioManager::OnCreate() {
  mManagerName = XManagerName::Audio;
  gInstance = this;
}

bool XAudioManager::DoInit() {
  const ObjectHandle media = Engine::SceneObject::Find(XAppConst::RootMedia);
  Engine::Require(media, Engine::Concat("the media object '", XAppConst::RootMedia, "'"));
  rootAudio = ChildOf(media, "RootAudio");
  rootMusicGo = ChildOf(rootAudio, "Music");
  rootSoundGo = ChildOf(rootAudio, "Sound");
  rootSingleSoundGo = ChildOf(rootAudio, "SingleSound");
  // Clears out what an earlier DoInit left below these objects, so that a second call does not
  // pile up sources.
  for (const ObjectHandle& root : {rootMusicGo, rootSoundGo, rootSingleSoundGo})
    XUtility::DestroyAllChild(*root, false);

  // ResizePool adds only what a pool lacks. With old handles still in the list, it would count
  // them and create too few sources.
  listMusicAsCom = listSoundAsCom = listSingleSoundAsCom = {};
  soundRecords.clear();
  soundVolumeFactor.clear();
  ReCreateSoundAsList(ENUM_SOUND, DEFAULT_SOUND_NUM);
  ReCreateSoundAsList(ENUM_SINGLESOUND, DEFAULT_SINGLE_SOUND_NUM);
  return true;
}

// The sources are cleaned through the lists, so the lists are emptied after that. The base class
// comes last.
void XAudioManager::OnDestroy() {
  CleanAllSoundASList();
  ClearMusic();
  listSoundAsCom = listSingleSoundAsCom = {};
  soundRecords.clear();
  soundVolumeFactor.clear();
  rootAudio = rootMusicGo = rootSoundGo = rootSingleSoundGo = nullptr;
  gInstance = nullptr;
  XUManager::OnDestroy();
}

// A type other than the two constants changes nothing.
void XAudioManager::ReCreateSoundAsList(int audioType, int num) {
  if (audioType == ENUM_SOUND) {
    ResizePool(listSoundAsCom, rootSoundGo, num);
    // A record's index is used on the pool without a check, so records of removed sources must go.
    // Shrinking from 8 to 5 drops those with index 5, 6 and 7.
    std::erase_if(soundRecords, [num](const SoundRecord& record) { return record.index >= num; });
  } else if (audioType == ENUM_SINGLESOUND) {
    ResizePool(listSingleSoundAsCom, rootSingleSoundGo, num);
  }
}

// Grows or shrinks at the end only, so the sources that stay keep their index. The range is
// checked first, and a refused number leaves the pool as it was; 0 empties it.
void XAudioManager::ResizePool(Sources& pool, const ObjectHandle& parent, int num) {
  if (num < 0 || num > kLargestPool)
    throw Engine::ArgumentError("num", Engine::Concat("a pool must have from 0 to 1024 sources, got ", num));
  // Names count from 1: the first source below Sound is Sound1, at index 0.
  while (std::ssize(pool) < num)
    pool.push_back(CreateSoundAudioSource(Engine::Concat(parent->Name(), pool.size() + 1), parent));
  for (; std::ssize(pool) > num; pool.pop_back()) Discard(pool.back());
}

Source XAudioManager::CreateSoundAudioSource(std::string asName, const ObjectHandle& parent) {
  // The flag is set in the initializer that AddComponent takes, because a pooled source must stay
  // silent until Start.
  return XUtility::NewGameObject(std::move(asName), parent)
      ->AddComponent<AudioSource>([](AudioSource& source) { source.playOnCreate = false; });
}

// The parent that is passed in is ignored: music always goes below the Music object, and it loops.
Source XAudioManager::CreateMusicAudioSource(std::string asName, const ObjectHandle&) {
  Engine::Require(rootMusicGo, "the media object 'Music'");
  const Source source = CreateSoundAudioSource(std::move(asName), rootMusicGo);
  source->SetLoop(true);
  return source;
}

void XAudioManager::CleanAllSoundASList(bool bIgnorePlaying) {
  ClearAudioSourceList(listSingleSoundAsCom, bIgnorePlaying);
  ClearAudioSourceList(listSoundAsCom, bIgnorePlaying);
}

// An empty optional is accepted and does nothing.
void XAudioManager::ClearAudioSourceList(const std::optional<Sources>& asList, bool bIgnorePlaying) {
  if (!asList) return;
  for (const Source& source : *asList) ClearAudioSource(source, bIgnorePlaying);
}

// With bIgnorePlaying, a busy source loses its clip too; without it, playing and paused ones are
// spared.
void XAudioManager::ClearAudioSource(const Source& csAudioSource, bool bIgnorePlaying) {
  if (csAudioSource && (bIgnorePlaying || !IsBusy(csAudioSource))) csAudioSource->SetClip(nullptr);
}

// A lower order wins within a group. While order 3 is busy in group 1, a request with 3 or 5 is
// refused, and one with 2 starts and leads the group. A full pool also refuses. Stale records are
// removed first, so each index has at most one record when the new one is added.
bool XAudioManager::PlaySound(const Clip& audioClip, int group, int order, float pitch) {
  ClearStopAudioOrderRecord();
  const SoundRecord* top = TopOfGroup(group);
  const int index = GetFreeSoundAudioSourceIndex();
  if ((top && order >= top->order) || index < 0) return false;

  // The source may still have the reduced volume of its last sound, and a sound without a rank
  // gets no other volume later.
  listSoundAsCom[index]->SetVolume(soundVolume);
  Start(*listSoundAsCom[index], audioClip, pitch);
  soundRecords.push_back({index, group, order});
  SortSoundAudioSourceOrder();
  return true;
}

// Sets every source to the plain volume first; sorting then applies the factors to the ranked ones
// again.
void XAudioManager::SetSoundVolume(float vol) {
  soundVolume = vol;
  ForAll(listSoundAsCom, &AudioSource::SetVolume, vol);
  SortSoundAudioSourceOrder();
}

void XAudioManager::SetSoundMute(bool bMute) {
  ForAll(listSoundAsCom, &AudioSource::SetMute, bMute);
  if (!bMute) SortSoundAudioSourceOrder();
}

void XAudioManager::PauseSound(bool bPause) { PauseAll(listSoundAsCom, bPause); }
void XAudioManager::StopSound() { ForAll(listSoundAsCom, &AudioSource::Stop); }
int XAudioManager::GetFreeSoundAudioSourceIndex() { return FirstFree(listSoundAsCom); }

// -1 asks for any free source and gives null when there is none; other negative numbers give null
// too. A source picked by index may be busy.
Source XAudioManager::GetFreeSoundAudioSource(int index) {
  if (index == -1) index = GetFreeSoundAudioSourceIndex();
  return index < 0 ? nullptr : Engine::At(listSoundAsCom, index);
}

// Finds the busy record with the lowest order in the group, or null. The pointer leads into
// soundRecords, so it must not be used after records are added or erased.
const XAudioManager::SoundRecord* XAudioManager::TopOfGroup(int group) {
  const SoundRecord* top = nullptr;
  for (const SoundRecord& record : soundRecords) {
    if (record.group == group && IsBusy(listSoundAsCom[record.index]) && (!top || record.order < top->order))
      top = &record;
  }
  return top;
}

int XAudioManager::GetSoundGroupTopOrderIndex(int group) {
  const SoundRecord* top = TopOfGroup(group);
  return top ? top->index : -1;
}

// Drops the records whose source has finished, was stopped or no longer exists.
void XAudioManager::ClearStopAudioOrderRecord() {
  std::erase_if(soundRecords,
                [](const SoundRecord& record) { return !IsBusy(listSoundAsCom[record.index]); });
}

void XAudioManager::SortSoundAudioSourceOrder() {
  for (const SoundRecord& record : soundRecords) {
    const SoundRecord* top = TopOfGroup(record.group);
    // Sounds behind their group's top are handed to ClearAudioSource. A top with a negative order
    // displaces nobody: when -1 starts while 3 plays, 3 is left alone.
    if (top && top->order >= 0 && record.order > top->order) ClearAudioSource(listSoundAsCom[record.index]);
  }
  ClearStopAudioOrderRecord();

  // Only sounds with a positive group and order are ranked. The ranking works on a copy, so the
  // others keep their records and their volume.
  sortOrderSoundAsCom = soundRecords;
  std::erase_if(sortOrderSoundAsCom,
                [](const SoundRecord& record) { return record.group <= 0 || record.order <= 0; });
  // Ranks run across all groups. The index settles equal orders, so the result does not depend on
  // who started first.
  std::ranges::sort(sortOrderSoundAsCom, {},
                    [](const SoundRecord& record) { return std::pair(record.order, record.index); });
  for (size_t rank = 0; rank < sortOrderSoundAsCom.size(); ++rank) {
    // Ranks past the end of the list use its last factor. With factors 1 and 0.5 and a volume of
    // 0.8, orders 2, 4 and 7 get 0.8, 0.4 and 0.4.
    const float factor =
        soundVolumeFactor.empty() ? 1 : soundVolumeFactor[std::min(rank, soundVolumeFactor.size() - 1)];
    listSoundAsCom[sortOrderSoundAsCom[rank].index]->SetVolume(factor * soundVolume);
  }
}

// With bSingle, one busy source is enough to refuse, even a paused one. Without it, sounds overlap
// until the pool is full. Groups and orders play no part here.
bool XAudioManager::PlaySingleSound(const Clip& audioClip, bool bSingle, float pitch) {
  const Source source = GetFreeSingleSoundAudioSource();
  if (!source || (bSingle && IsSingleSoundPlaying())) return false;
  Start(*source, audioClip, pitch);
  return true;
}

Source XAudioManager::GetFreeSingleSoundAudioSource() {
  const int index = FirstFree(listSingleSoundAsCom);
  return index < 0 ? nullptr : listSingleSoundAsCom[index];
}

bool XAudioManager::IsSingleSoundPlaying() { return std::ranges::any_of(listSingleSoundAsCom, IsBusy); }
void XAudioManager::SetSingleSoundMute(bool bMute) {
  ForAll(listSingleSoundAsCom, &AudioSource::SetMute, bMute);
}
void XAudioManager::SetSingleSoundVolume(float vol) {
  ForAll(listSingleSoundAsCom, &AudioSource::SetVolume, vol);
}
void XAudioManager::PauseSingleSound(bool bPause) { PauseAll(listSingleSoundAsCom, bPause); }
void XAudioManager::StopSingleSound() { ForAll(listSingleSoundAsCom, &AudioSource::Stop); }

// Each call adds a source, with no upper limit. It starts without a clip, and the caller sets and
// plays it.
Source XAudioManager::CreateNewMusic(std::string name) {
  return listMusicAsCom.emplace_back(CreateMusicAudioSource(std::move(name), rootMusicGo));
}

// Only sources in the music list are destroyed, so a pooled sound source passed by mistake gives
// false and survives.
bool XAudioManager::RemoveMusic(const Source& audioSource) {
  if (!audioSource || std::erase(listMusicAsCom, audioSource) == 0) return false;
  Discard(audioSource);
  return true;
}

// The list is emptied before the first source is destroyed, so it never holds a discarded one.
void XAudioManager::ClearMusic() { std::ranges::for_each(std::exchange(listMusicAsCom, {}), Discard); }
bool XAudioManager::IsMusicPlaying() { return std::ranges::any_of(listMusicAsCom, IsBusy); }
void XAudioManager::SetMusicMute(bool b) { ForAll(listMusicAsCom, &AudioSource::SetMute, b); }
void XAudioManager::SetMusicVolume(float vol) { ForAll(listMusicAsCom, &AudioSource::SetVolume, vol); }
void XAudioManager::PauseMusic(bool bPause) { PauseAll(listMusicAsCom, bPause); }
void XAudioManager::StopMusic() { ForAll(listMusicAsCom, &AudioSource::Stop); }

void XAudioManager::Describe(Engine::Class<XAudioManager, XUManager>& c) {
  using Engine::Defaults;

  c.Publish("XFrameWork.XAudioManager");
  c.Field<&DEFAULT_SOUND_NUM>("DEFAULT_SOUND_NUM");
  c.Field<&DEFAULT_SINGLE_SOUND_NUM>("DEFAULT_SINGLE_SOUND_NUM");
  c.Field<&ENUM_SOUND>("ENUM_SOUND");
  c.Field<&ENUM_SINGLESOUND>("ENUM_SINGLESOUND");
  c.Field<&gInstance>("Instance", Engine::ReadOnly);
  c.Method<&XAudioManager::DoInit>("DoInit");
  c.Method<&ReCreateSoundAsList>("ReCreateSoundAsList");
  c.Method<&CreateSoundAudioSource>("CreateSoundAudioSource");
  c.Method<&CreateMusicAudioSource>("CreateMusicAudioSource");
  c.Method<&CleanAllSoundASList>("CleanAllSoundASList", Defaults(true));
  c.Method<&ClearAudioSourceList>("ClearAudioSourceList", Defaults(true));
  c.Method<&ClearAudioSource>("ClearAudioSource", Defaults(true));

  // Defaults fill the last parameters: here the pitch is 1.
  c.Method<&PlaySound>("PlaySound", Defaults(1));
  c.Method<&SetSoundVolume>("SetSoundVolume");
  c.Method<&SetSoundVolumeOrderFactor>("SetSoundVolumeOrderFactor");
  c.Method<&SetSoundMute>("SetSoundMute");
  c.Method<&PauseSound>("PauseSound", Defaults(true));
  c.Method<&StopSound>("StopSound");
  c.Method<&GetFreeSoundAudioSourceIndex>("GetFreeSoundAudioSourceIndex");
  c.Method<&GetFreeSoundAudioSource>("GetFreeSoundAudioSource", Defaults(-1));
  c.Method<&GetSoundGroupTopOrderIndex>("GetSoundGroupTopOrderIndex");
  c.Method<&SortSoundAudioSourceOrder>("SortSoundAudioSourceOrder");

  // A script that passes only a clip gets bSingle, and so is refused while another single sound is
  // busy.
  c.Method<&PlaySingleSound>("PlaySingleSound", Defaults(true, 1));
  c.Method<&GetFreeSingleSoundAudioSource>("GetFreeSingleSoundAudioSource");
  c.Method<&IsSingleSoundPlaying>("IsSingleSoundPlaying");
  c.Method<&SetSingleSoundMute>("SetSingleSoundMute");
  c.Method<&SetSingleSoundVolume>("SetSingleSoundVolume");
  c.Method<&PauseSingleSound>("PauseSingleSound", Defaults(true));
  c.Method<&StopSingleSound>("StopSingleSound");

  c.Method<&CreateNewMusic>("CreateNewMusic");
  c.Method<&RemoveMusic>("RemoveMusic");
  c.Method<&ClearMusic>("ClearMusic");
  c.Method<&IsMusicPlaying>("IsMusicPlaying");
  c.Method<&SetMusicMute>("SetMusicMute");
  c.Method<&SetMusicVolume>("SetMusicVolume");
  c.Method<&PauseMusic>("PauseMusic", Defaults(true));
  c.Method<&StopMusic>("StopMusic");
}
ENGINE_CLASS(XAudioManager);

}  // namespace XFrameWork
