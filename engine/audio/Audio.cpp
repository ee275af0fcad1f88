#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/audio/SoundSynth.h"

namespace eng {

namespace {
constexpr int BUFFER_FRAMES = 1024;
// How far a clock-following game may run ahead of the mix before it waits for the device.
constexpr double MAX_LEAD_SECONDS = 0.25;
// A device that stops calling back (a broken driver) never holds the game longer than this.
constexpr auto STALL_LIMIT = std::chrono::milliseconds(500);

std::unique_ptr<Audio>& SharedSlot() {
  static std::unique_ptr<Audio> slot;
  return slot;
}
// Silent until the app says otherwise: tests and tools never open a device by accident.
AudioOptions& SharedOptions() {
  static AudioOptions options{.enabled = false};
  return options;
}
// A run with no real screen (SDL's offscreen or dummy video: tests, tools, a headless box)
// has nobody listening either: it gets SDL's null device, not the system's sound server, whose
// attempts would only print errors. A driver chosen outright is kept.
void PreferNullDeviceWithoutAScreen() {
  const char* video = std::getenv("SDL_VIDEODRIVER");
  if (!video) return;
  if (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0)
    setenv("SDL_AUDIODRIVER", "dummy", 0);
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

bool Audio::Open() {
  return EnsureOpen();
}

bool Audio::EnsureOpen() {
  if (state_ == State::Open) return true;
  if (state_ != State::Closed) return false;
  state_ = State::Failed;  // until proven otherwise: one attempt only, never a retry loop
  PreferNullDeviceWithoutAScreen();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::clog << "Audio: off (" << SDL_GetError() << ")\n";
    return false;
  }
  ownsSubsystem_ = true;
  // The sounds and the mix first: a device, once open, may write silence while it waits.
  {
    std::lock_guard lock(mutex_);
    mixer_ = std::make_unique<Mixer>(options_.sampleRate);
    closing_ = false;
    clockFrame_ = 0;
  }
  for (const std::string& name : SynthSoundNames())
    sounds_[name] =
        std::make_shared<const std::vector<float>>(SynthesizeSound(name, options_.sampleRate));
  SDL_AudioSpec want{}, have{};
  want.freq = options_.sampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = BUFFER_FRAMES;
  want.callback = &Audio::Callback;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the device takes, we mix at our own rate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    std::clog << "Audio: off (" << SDL_GetError() << ")\n";
    mixer_.reset();
    sounds_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  channels_ = have.channels;
  floatFormat_ = have.format == AUDIO_F32SYS;
  // At once: a paused device writes silence, which a recording would keep.
  SDL_PauseAudioDevice(device_, 0);
  state_ = State::Open;
  ApplyGains();
  if (!music_.empty()) {
    const std::string loop = music_;
    music_.clear();
    PlayMusic(loop);
  }
  return true;
}

void Audio::Close() {
  if (state_ == State::Open) {
    {
      std::unique_lock lock(mutex_);
      // A recording gets the sound up to the clock's last buffer before it ends.
      if (options_.followClock)
        clockMoved_.wait_for(lock, STALL_LIMIT * 4,
                             [&] { return clockFrame_ - mixer_->Position() < BUFFER_FRAMES; });
      closing_ = true;  // a callback waiting for the clock lets go
    }
    clockMoved_.notify_all();
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_.reset();
    sounds_.clear();
    state_ = State::Closed;
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

void Audio::Callback(void* self, unsigned char* stream, int bytes) {
  static_cast<Audio*>(self)->Fill(stream, bytes);
}

void Audio::Fill(unsigned char* stream, int bytes) {
  const int sampleBytes = floatFormat_ ? 4 : 2;
  const int frames = bytes / (sampleBytes * channels_);
  std::unique_lock lock(mutex_);
  if (!mixer_ || closing_) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    return;
  }
  if (options_.followClock) {
    // Mix a stretch only once the game has been through it, so every sound lands in time; the
    // wait has no limit (a recording must never run ahead), Close ends it.
    clockMoved_.wait(lock, [&] { return closing_ || clockFrame_ >= mixer_->Position() + frames; });
    if (closing_) {
      std::memset(stream, 0, static_cast<size_t>(bytes));
      return;
    }
  }
  scratch_.resize(static_cast<size_t>(frames) * channels_);
  mixer_->Mix(scratch_.data(), frames, channels_);
  lock.unlock();
  clockMoved_.notify_all();
  if (floatFormat_) {
    std::memcpy(stream, scratch_.data(), scratch_.size() * 4);
    return;
  }
  auto* out = reinterpret_cast<int16_t*>(stream);
  for (size_t i = 0; i < scratch_.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
}

bool Audio::HasSound(std::string_view name) const {
  return SynthSoundSeconds(name) > 0.0f;
}

void Audio::ApplyGains() {
  if (state_ != State::Open) return;
  const float on = muted_ ? 0.0f : master_;
  std::lock_guard lock(mutex_);
  mixer_->SetBusGain(Mixer::Bus::Effects, effectsOn_ ? on * effects_ : 0.0f);
  mixer_->SetBusGain(Mixer::Bus::Music, musicOn_ ? on * musicVolume_ : 0.0f);
}

void Audio::Play(std::string_view effect, float volume) {
  if (!HasSound(effect) || effect == "music" || !effectsOn_ || muted_ || !EnsureOpen()) return;
  auto it = sounds_.find(effect);
  if (it == sounds_.end()) return;
  std::lock_guard lock(mutex_);
  mixer_->Play(it->second, std::clamp(volume, 0.0f, 1.0f), Mixer::Bus::Effects, false,
               options_.followClock ? clockFrame_ : -1);
}

void Audio::PlayMusic(std::string_view loop) {
  if (!HasSound(loop)) return;
  if (music_ == loop) return;
  music_ = std::string(loop);
  if (!EnsureOpen()) return;
  auto it = sounds_.find(loop);
  if (it == sounds_.end()) return;
  std::lock_guard lock(mutex_);
  mixer_->Stop(Mixer::Bus::Music);
  mixer_->Play(it->second, 1.0f, Mixer::Bus::Music, true, options_.followClock ? clockFrame_ : -1);
}

void Audio::StopMusic() {
  music_.clear();
  if (state_ != State::Open) return;
  std::lock_guard lock(mutex_);
  mixer_->Stop(Mixer::Bus::Music);
}

void Audio::StopEffects() {
  if (state_ != State::Open) return;
  std::lock_guard lock(mutex_);
  mixer_->Stop(Mixer::Bus::Effects);
}

void Audio::SetClock(double seconds) {
  if (!options_.followClock || state_ != State::Open) return;
  std::unique_lock lock(mutex_);
  clockFrame_ = std::max(clockFrame_, static_cast<int64_t>(seconds * mixer_->sampleRate()));
  lock.unlock();
  clockMoved_.notify_all();
  lock.lock();
  const auto lead = static_cast<int64_t>(MAX_LEAD_SECONDS * mixer_->sampleRate());
  clockMoved_.wait_for(lock, STALL_LIMIT,
                       [&] { return closing_ || clockFrame_ - mixer_->Position() <= lead; });
}

void Audio::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  // A clock-following mix stops with the clock by itself.
  if (state_ == State::Open && !options_.followClock) SDL_PauseAudioDevice(device_, paused);
}

void Audio::SetMasterVolume(float v) {
  master_ = std::clamp(v, 0.0f, 1.0f);
  ApplyGains();
}
void Audio::SetEffectsVolume(float v) {
  effects_ = std::clamp(v, 0.0f, 1.0f);
  ApplyGains();
}
void Audio::SetMusicVolume(float v) {
  musicVolume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyGains();
}
void Audio::SetMuted(bool muted) {
  muted_ = muted;
  ApplyGains();
}
void Audio::SetEffectsOn(bool on) {
  effectsOn_ = on;
  ApplyGains();
}
void Audio::SetMusicOn(bool on) {
  musicOn_ = on;
  ApplyGains();
}

}  // namespace eng
