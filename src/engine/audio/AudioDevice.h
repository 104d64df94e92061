#pragma once

#include <span>

// The mixer, on OpenAL. It opens when the first sound plays.
namespace Engine::AudioDevice {

inline constexpr int kLoopbackRate = 44100;

// Before the first sound. Otherwise, and after one warning when there is no sound card, each frame's length
// of sound is mixed into memory, so that clips still take their time and end.
void UseSpeakers();
// What the last frame mixed into memory: left and right samples in turn.
std::span<const float> LastMix();

// For the other files of this folder.
void Open();

}  // namespace Engine::AudioDevice
