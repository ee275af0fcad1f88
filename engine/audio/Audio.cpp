#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <memory>

#include "engine/audio/SoundSynth.h"

namespace eng {

namespace {
// Channel 0 is kept for the music loop; effects share the rest.
constexpr int MUSIC_CHANNEL = 0;
constexpr int CHANNELS = 16;

std::unique_ptr<Audio>& SharedSlot() {
  static std::unique_ptr<Audio> slot;
  return slot;
}
AudioOptions& SharedOptions() {
  static AudioOptions options;
  return options;
}
}  // namespace

Audio::Audio(AudioOptions options)
    : options_(options), state_(options.enabled ? State::Closed : State::Disabled) {}

Audio::~Audio() {
  Close();
}

Audio& Audio::Shared() {
  auto& slot = SharedSlot();
  if (!slot) slot = std::make_unique<Audio>(SharedOptions());
  return *slot;
}

void Audio::ConfigureShared(AudioOptions options) {
  SharedOptions() = options;
  SharedSlot().reset();
}

bool Audio::EnsureOpen() {
  if (state_ == State::Open) return true;
  if (state_ != State::Closed) return false;
  state_ = State::Failed;  // until proven otherwise: one attempt only, never a retry loop
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::clog << "Audio: off (" << SDL_GetError() << ")\n";
    return false;
  }
  ownsSubsystem_ = true;
  if (Mix_OpenAudio(options_.sampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::clog << "Audio: off (" << Mix_GetError() << ")\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  if ((format != AUDIO_S16SYS && format != AUDIO_F32SYS) || channels < 1 || freq <= 0) {
    std::clog << "Audio: off (unsupported device format)\n";
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  Mix_AllocateChannels(CHANNELS);
  Mix_ReserveChannels(1);
  // Synthesize once, in the device's own format, so playing is a plain copy.
  for (const std::string& name : SynthSoundNames()) {
    std::vector<float> mono = SynthesizeSound(name, freq);
    Sound& s = sounds_[name];
    size_t frames = mono.size();
    size_t bytesPer = format == AUDIO_S16SYS ? 2 : 4;
    s.pcm.resize(frames * static_cast<size_t>(channels) * bytesPer);
    unsigned char* out = s.pcm.data();
    for (size_t i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c) {
        if (format == AUDIO_S16SYS) {
          auto v = static_cast<int16_t>(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f);
          std::memcpy(out, &v, 2);
        } else {
          std::memcpy(out, &mono[i], 4);
        }
        out += bytesPer;
      }
    s.chunk = Mix_QuickLoad_RAW(s.pcm.data(), static_cast<Uint32>(s.pcm.size()));
  }
  state_ = State::Open;
  return true;
}

void Audio::Close() {
  if (state_ == State::Open) {
    Mix_HaltChannel(-1);
    for (auto& [name, s] : sounds_)
      if (s.chunk) Mix_FreeChunk(s.chunk);  // QuickLoad chunks do not own their samples
    sounds_.clear();
    Mix_CloseAudio();
    state_ = State::Closed;
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

bool Audio::HasSound(std::string_view name) const {
  return SynthSoundSeconds(name) > 0.0f;
}

int Audio::Volume(float v) const {
  if (muted_) return 0;
  return static_cast<int>(std::clamp(v * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

void Audio::Play(std::string_view effect, float volume) {
  if (!HasSound(effect) || effect == "music" || !EnsureOpen()) return;
  auto it = sounds_.find(effect);
  if (it == sounds_.end() || !it->second.chunk) return;
  int ch = Mix_PlayChannel(-1, it->second.chunk, 0);
  if (ch >= 0) Mix_Volume(ch, Volume(effects_ * volume));
}

void Audio::PlayMusic(std::string_view loop) {
  if (!HasSound(loop)) return;
  if (music_ == loop) return;
  music_ = std::string(loop);
  if (!EnsureOpen()) return;
  auto it = sounds_.find(loop);
  if (it == sounds_.end() || !it->second.chunk) return;
  Mix_PlayChannel(MUSIC_CHANNEL, it->second.chunk, -1);
  ApplyMusicVolume();
}

void Audio::StopMusic() {
  music_.clear();
  if (state_ == State::Open) Mix_HaltChannel(MUSIC_CHANNEL);
}

void Audio::StopEffects() {
  if (state_ != State::Open) return;
  for (int c = 1; c < CHANNELS; ++c) Mix_HaltChannel(c);
}

void Audio::ApplyMusicVolume() {
  if (state_ == State::Open) Mix_Volume(MUSIC_CHANNEL, Volume(musicVolume_));
}

void Audio::SetMasterVolume(float v) {
  master_ = std::clamp(v, 0.0f, 1.0f);
  ApplyMusicVolume();
}
void Audio::SetEffectsVolume(float v) {
  effects_ = std::clamp(v, 0.0f, 1.0f);
}
void Audio::SetMusicVolume(float v) {
  musicVolume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyMusicVolume();
}
void Audio::SetMuted(bool muted) {
  muted_ = muted;
  ApplyMusicVolume();
  // Effects already sounding fall silent too.
  if (muted && state_ == State::Open)
    for (int c = 1; c < CHANNELS; ++c) Mix_Volume(c, 0);
}

}  // namespace eng
