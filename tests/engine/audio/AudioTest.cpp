#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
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

Mixer::Samples Constant(float value, size_t n) {
  return std::make_shared<const std::vector<float>>(n, value);
}

std::vector<float> MixFrames(Mixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  m.Mix(out.data(), frames, 2);
  return out;
}

TEST(MixerTest, ASoundStartsOnItsFrameAndEndsWithItsSamples) {
  Mixer m(1000);
  MixFrames(m, 10);
  m.Play(Constant(0.5f, 5), 1.0f, Mixer::Bus::Effects, false, 13);
  const std::vector<float> out = MixFrames(m, 10);  // frames 10..19
  for (int i = 0; i < 10; ++i) {
    const float want = (i >= 3 && i < 8) ? 0.5f : 0.0f;
    EXPECT_FLOAT_EQ(out[i * 2], want) << i;
    EXPECT_FLOAT_EQ(out[i * 2 + 1], want) << i;  // both channels
  }
  EXPECT_EQ(m.Voices(), 0u);
  EXPECT_EQ(m.Position(), 20);
  // A start in the past plays at once.
  m.Play(Constant(0.25f, 2), 1.0f, Mixer::Bus::Effects, false, 3);
  EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.25f);
  MixFrames(m, 9);
  // A game running ahead queues many sounds: waiting ones never push each other out.
  for (int i = 0; i < 40; ++i)
    m.Play(Constant(0.1f, 2), 1.0f, Mixer::Bus::Effects, false, 100 + 10 * i);
  EXPECT_EQ(m.Voices(), 40u);
  std::vector<float> later;  // frames 30..669, in device-sized buffers
  for (int b = 0; b < 20; ++b) {
    const std::vector<float> part = MixFrames(m, 32);
    later.insert(later.end(), part.begin(), part.end());
  }
  int sounding = 0;
  for (int i = 0; i < 40; ++i) sounding += later[(70 + 10 * i) * 2] > 0.05f ? 1 : 0;
  EXPECT_EQ(sounding, 40);
}

TEST(MixerTest, ManyLoudSoundsStayUnderTheCeilingAndQuietOnesPassUntouched) {
  Mixer m(44100);
  for (int i = 0; i < 20; ++i) m.Play(Constant(0.9f, 4410), 1.0f, Mixer::Bus::Effects);
  const std::vector<float> loud = MixFrames(m, 4410);
  for (float v : loud) ASSERT_LE(std::abs(v), Mixer::CEILING + 1e-6f);
  EXPECT_GT(loud[100], 0.85f);  // limited, not silenced
  // Once the pile-up is over, the level comes back: a quiet sound is left as it is.
  MixFrames(m, 44100);
  m.Play(Constant(0.3f, 100), 1.0f, Mixer::Bus::Effects);
  EXPECT_NEAR(MixFrames(m, 1)[0], 0.3f, 1e-3f);
}

TEST(MixerTest, BusesHaveTheirOwnGainsMusicLoopsAndEffectsGiveWayFirst) {
  Mixer m(1000);
  m.Play(Constant(0.4f, 3), 1.0f, Mixer::Bus::Music, true);
  m.Play(Constant(0.2f, 100), 1.0f, Mixer::Bus::Effects);
  m.SetBusGain(Mixer::Bus::Effects, 0.0f);
  std::vector<float> out = MixFrames(m, 7);
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[i * 2], 0.4f) << i;  // looped past its end
  m.SetBusGain(Mixer::Bus::Effects, 1.0f);
  m.SetBusGain(Mixer::Bus::Music, 0.5f);
  EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.2f + 0.2f);
  for (size_t i = 0; i < Mixer::MAX_VOICES + 5; ++i)
    m.Play(Constant(0.01f, 100), 1.0f, Mixer::Bus::Effects);
  EXPECT_EQ(m.Voices(), Mixer::MAX_VOICES);
  m.Stop(Mixer::Bus::Effects);
  EXPECT_EQ(m.Voices(), 1u);  // the music plays on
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
    for (int i = 0; i < 40; ++i) audio.Play("click");  // more than there are voices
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

// With no real screen and no driver chosen, the null device is used, never the system's.
TEST(AudioTest, WithoutAScreenTheNullDeviceIsUsed) {
  for (const char* video : {"offscreen", "dummy"}) {
    SCOPED_TRACE(video);
    unsetenv("SDL_AUDIODRIVER");
    setenv("SDL_VIDEODRIVER", video, 1);
    Audio audio;
    audio.Play("pop");
    ASSERT_TRUE(audio.DeviceOpen());
    ASSERT_NE(SDL_GetCurrentAudioDriver(), nullptr);
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  }
  // A driver chosen outright is kept.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  {
    Audio audio;
    audio.Play("pop");
    ASSERT_TRUE(audio.DeviceOpen());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
  }
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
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
