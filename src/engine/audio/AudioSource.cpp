/*
 * Plays clips for components through a Voice, which exists from Play until Stop or the end of the
 * sound. The setters store a value and pass it on to the voice if there is one. All sources with a
 * voice are listed in gSounding, through which FollowMixer ends finished sounds and StopAllPlaying
 * silences a clip that is being destroyed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

// The sources that have a voice.
std::vector<AudioSource*> gSounding;

// NaN gives the minimum.
float Limit(float value, float min, float max) { return value > min ? std::min(value, max) : min; }

}  // namespace

void AudioSource::SetClip(const Handle<AudioClip>& clip) {
  // Stops while mClip is still the clip that sounds, since StopAllPlaying finds voices by mClip.
  // Setting the same clip again does not interrupt it.
  if (clip != mClip) Stop();
  mClip = clip;
}

void AudioSource::SetLoop(bool loop) {
  mLoop = loop;
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  mPitch = pitch;
  ApplySettings();
}

void AudioSource::SetVolume(float volume) {
  mVolume = Limit(volume, 0, 1);
  ApplySettings();
}

void AudioSource::SetMute(bool mute) {
  mMute = mute;
  ApplySettings();
}

// Limits are applied here because the pitch is stored as given, and the stored volume field can be
// filled without SetVolume. A pitch of 0 or NaN plays at 0.01, and 20 at 10. A muted sound goes on
// at gain 0 and keeps its place.
Voice::Settings AudioSource::VoiceSettings() const {
  return {mMute ? 0 : Limit(mVolume, 0, 1), Limit(mPitch, 0.01f, 10), mLoop};
}

void AudioSource::ApplySettings() {
  if (mVoice) mVoice->Apply(VoiceSettings());
}

void AudioSource::Play() {
  Stop();
  if (!mClip || !IsActiveAndEnabled()) return;
  mVoice = Voice::Start(*mClip, VoiceSettings());
  // Listed only with a voice, so FollowMixer can use mVoice without a test.
  if (mVoice) gSounding.push_back(this);
}

void AudioSource::Stop() {
  if (std::exchange(mVoice, nullptr)) std::erase(gSounding, this);
}

void AudioSource::Pause() {
  if (mVoice) mVoice->SetPaused(true);
}

void AudioSource::UnPause() {
  if (mVoice) mVoice->SetPaused(false);
}

void AudioSource::OnEnable() {
  if (playOnCreate) Play();
}

void AudioSource::FollowMixer() {
  // Backwards, because Stop erases the entry: only entries already visited move.
  for (size_t i = gSounding.size(); i-- > 0;) {
    if (!gSounding[i]->mVoice->Continue()) gSounding[i]->Stop();
  }
}

void AudioSource::StopAllPlaying(const AudioClip& clip) {
  for (size_t i = gSounding.size(); i-- > 0;) {
    if (gSounding[i]->mClip == &clip) gSounding[i]->Stop();
  }
}

void AudioSource::Describe(Class<AudioSource, Component>& c) {
  c.Publish("Engine.AudioSource");
  c.Field<&AudioSource::mClip>("clip", Stored);
  c.Field<&AudioSource::mLoop>("loop", Stored);
  c.Field<&AudioSource::mPitch>("pitch", Stored);
  c.Field<&AudioSource::mVolume>("volume", Stored);
  c.Field<&AudioSource::mMute>("mute", Stored);
  c.Field<&AudioSource::playOnCreate>("playOnCreate");

  // These go through the setters, so a change by a script also reaches the sound that is playing.
  c.Property<&AudioSource::Clip, &AudioSource::SetClip>("clip");
  c.Property<&AudioSource::Loops, &AudioSource::SetLoop>("loop");
  c.Property<&AudioSource::Pitch, &AudioSource::SetPitch>("pitch");
  c.Property<&AudioSource::Volume, &AudioSource::SetVolume>("volume");
  c.Property<&AudioSource::IsMuted, &AudioSource::SetMute>("mute");
  c.Property<&AudioSource::IsPlaying>("isPlaying");
  c.Property<&AudioSource::IsPaused>("isPaused");
  c.Method<&AudioSource::Play>("Play");
  c.Method<&AudioSource::Stop>("Stop");
  c.Method<&AudioSource::Pause>("Pause");
  c.Method<&AudioSource::UnPause>("UnPause");
}
ENGINE_CLASS(AudioSource);

}  // namespace Engine
