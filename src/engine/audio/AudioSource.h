#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Plays one clip at a time, in real time whatever the time scale. It has no place in space.
class AudioSource : public Component {
 public:
  const Handle<AudioClip>& Clip() const { return mClip; }
  // Another clip, or none, stops it.
  void SetClip(const Handle<AudioClip>& clip);
  bool Loops() const { return mLoop; }
  void SetLoop(bool loop);
  float Pitch() const { return mPitch; }
  // The rate of playing; what is heard is held between 0.01 and 10.
  void SetPitch(float pitch);
  float Volume() const { return mVolume; }
  // From 0 to 1.
  void SetVolume(float volume);
  bool IsMuted() const { return mMute; }
  void SetMute(bool mute);

  // From the start. Does nothing without a clip, or while the component is not live.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // The end of a clip is noticed at the start of a frame only.
  bool IsPlaying() const { return mVoice && !mVoice->IsPaused(); }
  bool IsPaused() const { return mVoice && mVoice->IsPaused(); }

  static void FollowMixer();
  static void StopAllPlaying(const AudioClip& clip);
  static void Describe(Class<AudioSource, Component>& c);

  // Plays whenever the component is enabled.
  bool playOnCreate = true;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  Voice::Settings VoiceSettings() const;
  void ApplySettings();

  Handle<AudioClip> mClip;
  float mPitch = 1;
  float mVolume = 1;
  bool mLoop = false;
  bool mMute = false;
  std::unique_ptr<Voice> mVoice;
};

}  // namespace Engine
