#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {
constexpr float TAU = 6.28318530718f;

struct Recipe {
  const char* name;
  float seconds;
};
constexpr Recipe RECIPES[] = {{"pop", 0.12f}, {"slap", 0.18f}, {"whoosh", 0.45f}, {"coin", 0.35f},
                              {"win", 1.2f},  {"fail", 0.9f},  {"click", 0.03f},  {"music", 4.0f}};

// A fixed-seed noise source: the same sound every run.
struct Noise {
  uint32_t state = 0x9e3779b9u;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

float Sine(float phase) {
  return std::sin(phase);
}
float Triangle(float phase) {
  float t = phase / TAU;
  t -= std::floor(t);
  return 4.0f * std::abs(t - 0.5f) - 1.0f;
}
float Square(float phase) {
  return Sine(phase) >= 0.0f ? 0.6f : -0.6f;
}
float NoteHz(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// Fills `out` with a run of notes, each with a quick attack and an exponential tail.
void Notes(std::vector<float>& out, int rate, const std::vector<std::pair<int, float>>& notes,
           float (*wave)(float), float gain, float decay) {
  size_t at = 0;
  for (const auto& [semi, len] : notes) {
    size_t n = static_cast<size_t>(len * static_cast<float>(rate));
    float hz = NoteHz(semi);
    for (size_t i = 0; i < n && at + i < out.size(); ++i) {
      float t = static_cast<float>(i) / static_cast<float>(rate);
      float env = std::min(1.0f, t / 0.005f) * std::exp(-t * decay);
      out[at + i] += gain * env * wave(TAU * hz * t);
    }
    at += n;
  }
}
}  // namespace

const std::vector<std::string>& SynthSoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& r : RECIPES) n.emplace_back(r.name);
    return n;
  }();
  return names;
}

float SynthSoundSeconds(std::string_view name) {
  for (const auto& r : RECIPES)
    if (name == r.name) return r.seconds;
  return 0.0f;
}

std::vector<float> SynthesizeSound(std::string_view name, int rate) {
  float seconds = SynthSoundSeconds(name);
  if (seconds <= 0.0f || rate <= 0) return {};
  size_t count = static_cast<size_t>(std::lround(seconds * static_cast<float>(rate)));
  std::vector<float> s(count, 0.0f);
  const float dt = 1.0f / static_cast<float>(rate);
  Noise noise;

  if (name == "pop") {
    // A falling sine blip.
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      phase += TAU * (700.0f - 3500.0f * t) * dt;
      s[i] = 0.8f * std::exp(-t * 30.0f) * Sine(phase);
    }
  } else if (name == "slap") {
    // A noise crack over a low thump.
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      s[i] = 0.7f * std::exp(-t * 45.0f) * noise.Next() +
             0.5f * std::exp(-t * 20.0f) * Sine(TAU * 110.0f * t);
    }
  } else if (name == "whoosh") {
    // Noise through a low-pass whose cutoff sweeps up and back, under a swell.
    float y = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(count);
      float cutoff = 300.0f + 2500.0f * std::sin(3.14159f * u);
      float a = 1.0f - std::exp(-TAU * cutoff * dt);
      y += a * (noise.Next() - y);
      s[i] = 1.6f * std::sin(3.14159f * u) * y;
    }
  } else if (name == "coin") {
    Notes(s, rate, {{14, 0.08f}, {19, 0.27f}}, Square, 0.5f, 9.0f);
  } else if (name == "win") {
    // A rising major arpeggio, the last note held.
    Notes(s, rate, {{3, 0.15f}, {7, 0.15f}, {10, 0.15f}, {15, 0.75f}}, Triangle, 0.7f, 3.0f);
  } else if (name == "fail") {
    // Falling semitones, the last one wobbling.
    Notes(s, rate, {{-2, 0.2f}, {-3, 0.2f}, {-4, 0.2f}, {-5, 0.3f}}, Triangle, 0.6f, 4.0f);
    for (size_t i = count * 6 / 9; i < count; ++i)
      s[i] *= 0.75f + 0.25f * std::sin(TAU * 7.0f * static_cast<float>(i) * dt);
  } else if (name == "click") {
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      s[i] = 0.6f * std::exp(-t * 200.0f) * Sine(TAU * 2000.0f * t);
    }
  } else if (name == "music") {
    // Two bars of a bouncy bass and melody, quiet enough to sit under the effects.
    std::vector<std::pair<int, float>> bass, lead;
    const int roots[] = {-21, -16, -19, -14};
    for (int bar = 0; bar < 4; ++bar)
      for (int beat = 0; beat < 4; ++beat) bass.push_back({roots[bar] + (beat % 2) * 7, 0.25f});
    const int tune[] = {3, 7, 10, 7, 8, 12, 15, 12, 5, 8, 12, 8, 10, 7, 3, -2};
    for (int n : tune) lead.push_back({n, 0.25f});
    Notes(s, rate, bass, Triangle, 0.35f, 6.0f);
    Notes(s, rate, lead, Square, 0.12f, 5.0f);
  }

  // Fade the edges (no clicks at start and end, and the music loop meets itself cleanly),
  // then keep a little headroom.
  size_t fade = std::min(count / 4, static_cast<size_t>(rate / 500 + 1));
  for (size_t i = 0; i < fade; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade);
    s[i] *= g;
    s[count - 1 - i] *= g;
  }
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::abs(v));
  if (peak > 0.9f)
    for (float& v : s) v *= 0.9f / peak;
  return s;
}

}  // namespace eng
