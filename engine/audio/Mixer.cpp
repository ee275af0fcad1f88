/*
 * Turns requested sounds into blocks of interleaved output. Play checks a sound and either starts
 * it or parks it in waiting_; each Mix call moves the sounds that fall due into voices_, sums them
 * into one mono block, limits that block and copies it to every channel. Only Mix advances
 * position_, by the frames it wrote, so the timeline moves at the pace of those calls.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

Mixer::Mixer(int sampleRate)
    : rate_(std::max(sampleRate, 1)),
      // Back to full level in about 0.3 s.
      release_(1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(rate_)))) {}

void Mixer::Play(Samples samples, float gain, Bus bus, bool loop, int64_t atFrame) {
  if (!samples || samples->empty() || gain <= 0.0f) return;
  Voice voice{std::move(samples), gain, bus, loop, std::max(atFrame, position_)};
  if (voice.start > position_)
    waiting_.push_back(std::move(voice));
  else
    Start(std::move(voice));
}

void Mixer::Start(Voice voice) {
  if (voices_.size() >= MAX_VOICES) {
    // New voices are appended, so the first effect found is the one that started earliest. When
    // music holds every slot, the new sound is dropped.
    auto oldest = std::find_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return v.bus == Bus::Effects; });
    if (oldest == voices_.end()) return;
    voices_.erase(oldest);
  }
  voices_.push_back(std::move(voice));
}

void Mixer::Stop(Bus bus) {
  std::erase_if(voices_, [bus](const Voice& v) { return v.bus == bus; });
  std::erase_if(waiting_, [bus](const Voice& v) { return v.bus == bus; });
}

void Mixer::SetBusGain(Bus bus, float gain) {
  busGain_[static_cast<int>(bus)] = std::clamp(gain, 0.0f, 1.0f);
}

float Mixer::BusGain(Bus bus) const {
  return busGain_[static_cast<int>(bus)];
}

void Mixer::Mix(float* out, int frames, int channels) {
  if (frames <= 0 || channels <= 0) return;
  // Sounds due within this stretch start, in the order they were played.
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->start < position_ + frames) {
      Start(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  sum_.assign(static_cast<size_t>(frames), 0.0f);
  for (Voice& v : voices_) {
    const std::vector<float>& s = *v.samples;
    const float gain = v.gain * busGain_[static_cast<int>(v.bus)];
    // For a block at frame 1000, a voice due at 1100 leaves the first 100 frames untouched; a
    // voice already running gives a negative difference and begins at 0.
    int64_t first = std::max<int64_t>(0, v.start - position_);
    for (int64_t i = first; i < frames; ++i) {
      if (v.at >= s.size()) {
        if (!v.loop) break;
        v.at = 0;
      }
      sum_[static_cast<size_t>(i)] += gain * s[v.at++];
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.at >= v.samples->size(); });
  for (int i = 0; i < frames; ++i) {
    float x = sum_[static_cast<size_t>(i)];
    const float magnitude = std::abs(x);
    // Down at once to what keeps this sample under the ceiling, back up slowly.
    const float allowed = magnitude > CEILING ? CEILING / magnitude : 1.0f;
    limiterGain_ =
        allowed < limiterGain_ ? allowed : limiterGain_ + (1.0f - limiterGain_) * release_;
    // The release step can overshoot what this sample allows; without this cap a steady loud
    // passage would creep over the ceiling.
    limiterGain_ = std::min(limiterGain_, allowed);
    x *= limiterGain_;
    for (int c = 0; c < channels; ++c) out[static_cast<size_t>(i) * channels + c] = x;
  }
  position_ += frames;
}

}  // namespace eng
