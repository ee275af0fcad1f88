#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace eng {

struct AudioOptions {
  // False keeps audio off entirely (headless runs, tests, CI): SDL's audio is never touched.
  bool enabled = true;
  int sampleRate = 44100;
};

// The game's sound service: one-shot effects by name and one music loop, over SDL_mixer.
// The device opens lazily on the first sound; if it cannot open (no device, no driver), the
// service turns itself off and every call is a cheap no-op from then on: sound must never
// block or break the game. Volumes and mute are kept even while no device is open.
class Audio {
 public:
  explicit Audio(AudioOptions options = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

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
  float masterVolume() const { return master_; }
  float effectsVolume() const { return effects_; }
  float musicVolume() const { return musicVolume_; }
  bool muted() const { return muted_; }

  // True once the device is open; false before first use, when disabled or after a failure.
  bool DeviceOpen() const { return state_ == State::Open; }
  // False when disabled or when opening failed.
  bool Available() const { return state_ == State::Closed || state_ == State::Open; }
  bool HasSound(std::string_view name) const;

  // The process-wide service the game uses; configure it before its first use.
  static Audio& Shared();
  static void ConfigureShared(AudioOptions options);

 private:
  enum class State { Closed, Open, Failed, Disabled };
  struct Sound {
    std::vector<unsigned char> pcm;  // in the device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  bool EnsureOpen();
  void Close();
  void ApplyMusicVolume();
  int Volume(float v) const;

  AudioOptions options_;
  State state_;
  bool ownsSubsystem_ = false;
  std::map<std::string, Sound, std::less<>> sounds_;
  std::string music_;
  float master_ = 1.0f;
  float effects_ = 1.0f;
  float musicVolume_ = 0.6f;
  bool muted_ = false;
};

}  // namespace eng
