#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// Sums the playing sounds into interleaved frames on a timeline of its own (frames since the
// mix began), in two buses: effects and music. The sum goes through a limiter that holds every
// sample under CEILING (-1 dBFS), however many loud sounds meet, and falls back to full level
// within a few tenths of a second. Not thread-safe: the owner locks.
class Mixer {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;  // mono, -1..1
  enum class Bus { Effects, Music };

  static constexpr float CEILING = 0.891f;  // -1 dBFS
  static constexpr size_t MAX_VOICES = 24;

  explicit Mixer(int sampleRate);
  int sampleRate() const { return rate_; }

  // Starts a sound at frame `atFrame` of the timeline, or as soon as possible if that has passed
  // (negative: now). Past MAX_VOICES sounding at once the oldest effect gives way; sounds still
  // waiting for their frame do not count.
  void Play(Samples samples, float gain, Bus bus, bool loop = false, int64_t atFrame = -1);
  void Stop(Bus bus);
  void SetBusGain(Bus bus, float gain);
  float BusGain(Bus bus) const;

  // Mixes the next `frames` frames into `out` (frames * channels floats, overwritten).
  void Mix(float* out, int frames, int channels);
  // Frames mixed so far: where the next Mix starts on the timeline.
  int64_t Position() const { return position_; }
  // Sounds playing or waiting for their frame.
  size_t Voices() const { return voices_.size() + waiting_.size(); }

 private:
  struct Voice {
    Samples samples;
    float gain;
    Bus bus;
    bool loop;
    int64_t start;  // timeline frame of the sound's first sample
    size_t at = 0;  // next sample once started
  };
  int rate_;
  int64_t position_ = 0;
  float busGain_[2] = {1.0f, 1.0f};
  float limiterGain_ = 1.0f;
  float release_;  // per-frame step back toward full level
  void Start(Voice voice);
  std::vector<Voice> voices_;   // sounding, or starting within the current Mix
  std::vector<Voice> waiting_;  // to start at a later frame
  std::vector<float> sum_;
};

}  // namespace eng
