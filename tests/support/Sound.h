#pragma once

#include "engine/audio/AudioClip.h"

namespace Testing {

enum class SoundFormat { Wav, Ogg };

// A mono tone of 1000 Hz at half of full scale.
Engine::Handle<Engine::AudioClip> Tone(float seconds, SoundFormat format = SoundFormat::Wav);

// Of the left channel of what the last frame mixed.
float MixPeak();
float MixFrequency();

}  // namespace Testing
