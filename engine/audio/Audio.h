#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"

namespace eng {

struct AudioOptions {
  // False keeps audio off entirely (headless runs, tests, CI): SDL's audio is never touched.
  bool enabled = true;
  int sampleRate = 44100;
  // The mix follows the clock given to SetClock instead of the device's own pace: a sound
  // played at game time t lands at t in the output, and the device waits for the game (and
  // the game for the device, within a short lead). For recording a run through SDL's disk
  // driver: the file then holds the run's sound, second for second of game time.
  bool followClock = false;
};

// The game's sound service: one-shot effects by name and one music loop, mixed by our own
// Mixer into an SDL audio device. The device opens on the first sound (or Open); if it cannot
// open (no device, no driver), the service turns itself off and every call is a cheap no-op
// from then on: sound must never block or break the game. Volumes and switches are kept even
// while no device is open.
class Audio {
 public:
  explicit Audio(AudioOptions options = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the device now rather than on the first sound; false when it cannot be had.
  bool Open();

  // Plays a synthesized effect ("pop", "coin", ...); unknown names are ignored.
  void Play(std::string_view effect, float volume = 1.0f);
  void PlayMusic(std::string_view loop = "music");
  void StopMusic();
  bool MusicPlaying() const { return !music_.empty(); }
  // Halts every effect now (scene change).
  void StopEffects();

  void SetMasterVolume(float v);
  void SetEffectsVolume(float v);
  void SetMusicVolume(float v);
  void SetMuted(bool muted);
  // The player's switches (the settings panel): effects and music each on or off.
  void SetEffectsOn(bool on);
  void SetMusicOn(bool on);
  float masterVolume() const { return master_; }
  float effectsVolume() const { return effects_; }
  float musicVolume() const { return musicVolume_; }
  bool muted() const { return muted_; }
  bool effectsOn() const { return effectsOn_; }
  bool musicOn() const { return musicOn_; }

  // The game's clock (unscaled game seconds), once a frame. Only a clock-following service
  // uses it; see AudioOptions::followClock.
  void SetClock(double seconds);
  // A real-time device falls silent while the game is paused (in the background, under a
  // full-screen ad) and goes on where it stopped.
  void SetPaused(bool paused);

  // True once the device is open; false before first use, when disabled or after a failure.
  bool DeviceOpen() const { return state_ == State::Open; }
  // False when disabled or when opening failed.
  bool Available() const { return state_ == State::Closed || state_ == State::Open; }
  bool HasSound(std::string_view name) const;

  // The process-wide service the game uses, off until configured (the app turns it on for the
  // window); configure it before its first use. Configuring again closes the previous one.
  static Audio& Shared();
  static void ConfigureShared(AudioOptions options);

 private:
  enum class State { Closed, Open, Failed, Disabled };
  bool EnsureOpen();
  void Close();
  void ApplyGains();
  static void Callback(void* self, unsigned char* stream, int bytes);
  void Fill(unsigned char* stream, int bytes);

  AudioOptions options_;
  State state_;
  uint32_t device_ = 0;  // SDL_AudioDeviceID
  bool ownsSubsystem_ = false;
  int channels_ = 2;
  bool floatFormat_ = false;
  std::map<std::string, Mixer::Samples, std::less<>> sounds_;
  std::string music_;
  float master_ = 1.0f;
  float effects_ = 0.65f;  // each effect peaks at 0.9: room for two at once under the ceiling
  float musicVolume_ = 0.6f;
  bool muted_ = false;
  bool effectsOn_ = true;
  bool musicOn_ = true;
  bool paused_ = false;

  // Shared with the device's thread.
  std::mutex mutex_;
  std::condition_variable clockMoved_;
  std::unique_ptr<Mixer> mixer_;
  int64_t clockFrame_ = 0;
  bool closing_ = false;
  std::vector<float> scratch_;
};

}  // namespace eng
