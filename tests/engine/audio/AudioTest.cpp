#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundSynth.h"

namespace eng {
namespace {

TEST(SoundSynthTest, EverySoundIsAudibleBoundedAndOfItsLength) {
  for (int rate : {22050, 44100, 48000}) {
    for (const std::string& name : SynthSoundNames()) {
      std::vector<float> s = SynthesizeSound(name, rate);
      float seconds = SynthSoundSeconds(name);
      EXPECT_NEAR(static_cast<double>(s.size()), seconds * rate, 1.0) << name;
      double energy = 0.0;
      float peak = 0.0f;
      for (float v : s) {
        ASSERT_TRUE(std::isfinite(v)) << name;
        peak = std::max(peak, std::abs(v));
        energy += static_cast<double>(v) * v;
      }
      EXPECT_LE(peak, 0.9f + 1e-6f) << name;
      EXPECT_GT(peak, 0.1f) << name;
      EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.01) << name;
      // Edges fade in and out, so neither start nor end clicks.
      EXPECT_LT(std::abs(s.front()), 0.01f) << name;
      EXPECT_LT(std::abs(s.back()), 0.01f) << name;
    }
  }
  EXPECT_TRUE(SynthesizeSound("nope", 44100).empty());
  EXPECT_EQ(SynthesizeSound("pop", 44100), SynthesizeSound("pop", 44100));  // repeatable
}

TEST(AudioTest, DisabledAudioNeverOpensAndKeepsItsSettings) {
  Audio audio(AudioOptions{.enabled = false});
  audio.Play("pop");
  audio.PlayMusic();
  audio.SetMasterVolume(2.0f);  // clamped
  audio.SetEffectsVolume(0.25f);
  audio.SetMuted(true);
  EXPECT_FALSE(audio.DeviceOpen());
  EXPECT_FALSE(audio.Available());
  EXPECT_FLOAT_EQ(audio.masterVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.25f);
  EXPECT_TRUE(audio.muted());
  EXPECT_TRUE(audio.MusicPlaying());  // remembered, silent
  audio.StopMusic();
  EXPECT_FALSE(audio.MusicPlaying());
}

TEST(AudioTest, DummyDeviceOpensLazilyAndPlaysEverything) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    Audio audio;
    EXPECT_FALSE(audio.DeviceOpen());  // nothing opened before the first sound
    audio.Play("coin");
    EXPECT_TRUE(audio.DeviceOpen());
    for (const std::string& name : SynthSoundNames()) audio.Play(name, 0.5f);
    for (int i = 0; i < 40; ++i) audio.Play("click");  // more than there are channels
    audio.Play("no-such-sound");
    audio.PlayMusic();
    audio.SetMuted(true);
    audio.SetMusicVolume(0.3f);
    audio.SetMuted(false);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.StopEffects();
    audio.StopMusic();
  }
  // A second service after the first closed opens again.
  Audio again;
  again.Play("pop");
  EXPECT_TRUE(again.DeviceOpen());
}

TEST(AudioTest, MissingDriverTurnsAudioOffWithoutFailing) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio audio;
  audio.Play("pop");
  audio.PlayMusic();
  EXPECT_FALSE(audio.DeviceOpen());
  EXPECT_FALSE(audio.Available());
  audio.Play("pop");  // stays off, no retry
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace eng
