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
constexpr Recipe RECIPES[] = {
    {"pop", 0.12f},    {"slap", 0.18f},  {"whoosh", 0.45f}, {"coin", 0.35f}, {"win", 1.2f},
    {"fail", 0.9f},    {"click", 0.03f}, {"dig", 0.16f},    {"thud", 0.25f}, {"fall", 0.7f},
    {"boom", 0.6f},    {"clunk", 0.15f}, {"squish", 0.3f},  {"print", 0.8f}, {"buzz", 0.35f},
    {"squeak", 0.15f}, {"step", 0.05f},  {"key", 0.3f},     {"door", 0.5f},  {"alarm", 0.6f},
    {"cage", 0.4f},    {"swing", 0.2f},  {"giggle", 0.6f},  {"music", 8.0f}};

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
  } else if (name == "dig") {
    // A crunch: low-passed noise in two quick scrapes.
    float y = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      float env = std::exp(-t * 30.0f) +
                  0.6f * std::exp(-std::max(0.0f, t - 0.07f) * 40.0f) * (t > 0.07f ? 1.0f : 0.0f);
      y += 0.35f * (noise.Next() - y);
      s[i] = 1.4f * env * y;
    }
  } else if (name == "thud") {
    // Something soft landing: a sine falling from 140 to 50 Hz.
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      phase += TAU * (50.0f + 90.0f * std::exp(-t * 25.0f)) * dt;
      s[i] =
          0.9f * std::exp(-t * 14.0f) * Sine(phase) + 0.15f * std::exp(-t * 60.0f) * noise.Next();
    }
  } else if (name == "fall") {
    // A cartoon fall: a whistle gliding down an octave and a half.
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(count);
      phase += TAU * (1400.0f * std::pow(0.35f, u)) * dt;
      s[i] = 0.5f * std::min(1.0f, u * 20.0f) * (1.0f - u * 0.6f) * Sine(phase);
    }
  } else if (name == "boom") {
    // Noise through a closing low-pass over a low rumble.
    float y = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      float a = 1.0f - std::exp(-TAU * (200.0f + 2500.0f * std::exp(-t * 12.0f)) * dt);
      y += a * (noise.Next() - y);
      s[i] = std::exp(-t * 6.0f) * (0.9f * y + 0.6f * Sine(TAU * 55.0f * t));
    }
  } else if (name == "clunk") {
    // A cartridge clicking home: two short knocks.
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      float t2 = std::max(0.0f, t - 0.06f);
      s[i] = 0.8f * std::exp(-t * 90.0f) * Sine(TAU * 320.0f * t) +
             (t > 0.06f ? 0.9f * std::exp(-t2 * 70.0f) * Sine(TAU * 180.0f * t2) : 0.0f) +
             0.2f * std::exp(-t * 120.0f) * noise.Next();
    }
  } else if (name == "squish") {
    // Ink squeezed through: a wobbling, rising blip.
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      float hz = 220.0f + 260.0f * t / 0.3f + 40.0f * std::sin(TAU * 18.0f * t);
      phase += TAU * hz * dt;
      s[i] = 0.6f * std::sin(3.14159f * std::min(1.0f, t / 0.3f)) * Sine(phase);
    }
  } else if (name == "print") {
    // The printer's motor: a buzzing square wave pulsing with the head's strokes.
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      float strokes = 0.6f + 0.4f * Sine(TAU * 6.0f * t);
      s[i] = 0.25f * strokes * (Square(TAU * 110.0f * t) + 0.5f * Triangle(TAU * 330.0f * t));
    }
  } else if (name == "buzz") {
    // Wrong: a low, harsh buzzer.
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      s[i] = 0.45f * (Square(TAU * 92.0f * t) + 0.6f * Square(TAU * 139.0f * t));
    }
  } else if (name == "squeak") {
    // A small animal: a quick upward chirp.
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(count);
      phase += TAU * (1200.0f + 1600.0f * u) * dt;
      s[i] = 0.6f * std::sin(3.14159f * u) * Sine(phase);
    }
  } else if (name == "step") {
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      s[i] = 0.7f * std::exp(-t * 110.0f) * (0.6f * noise.Next() + Sine(TAU * 160.0f * t));
    }
  } else if (name == "key") {
    // A bright pick-up chime.
    Notes(s, rate, {{19, 0.07f}, {26, 0.23f}}, Sine, 0.7f, 8.0f);
    Notes(s, rate, {{31, 0.07f}, {38, 0.23f}}, Sine, 0.2f, 10.0f);
  } else if (name == "door") {
    // A creak: a slowly rising, rough tone.
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(count);
      phase += TAU * (180.0f + 120.0f * u + 30.0f * std::sin(TAU * 9.0f * u)) * dt;
      s[i] = 0.5f * std::sin(3.14159f * u) * (Triangle(phase) + 0.4f * Square(phase * 2.0f));
    }
  } else if (name == "alarm") {
    // Caught: two alternating tones.
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      float hz = (static_cast<int>(t / 0.1f) % 2) ? 660.0f : 880.0f;
      s[i] = 0.4f * Square(TAU * hz * t) * (1.0f - t / 0.6f);
    }
  } else if (name == "cage") {
    // A metal clang: inharmonic partials ringing out.
    const float partials[] = {400.0f, 1072.0f, 1690.0f, 2350.0f};
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      float v = 0.0f;
      for (int k = 0; k < 4; ++k)
        v += Sine(TAU * partials[k] * t) * std::exp(-t * (6.0f + 5.0f * k)) / (1.0f + k);
      s[i] = 0.6f * v + 0.3f * std::exp(-t * 80.0f) * noise.Next();
    }
  } else if (name == "swing") {
    float y = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(count);
      float a = 1.0f - std::exp(-TAU * (600.0f + 3000.0f * u) * dt);
      y += a * (noise.Next() - y);
      s[i] = 1.3f * std::sin(3.14159f * u) * y;
    }
  } else if (name == "giggle") {
    // A victim's "hee-hee-hee": three falling voiced bursts.
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) * dt;
      int k = static_cast<int>(t / 0.2f);
      float local = t - 0.2f * static_cast<float>(k);
      float hz = 520.0f - 60.0f * static_cast<float>(k) - 150.0f * local;
      float env =
          std::sin(3.14159f * std::min(1.0f, local / 0.14f)) * (local < 0.14f ? 1.0f : 0.0f);
      s[i] = 0.5f * env * (Triangle(TAU * hz * t) + 0.3f * Sine(TAU * hz * 2.0f * t));
    }
  } else if (name == "music") {
    // Eight bars of a bouncy bass, off-beat chords, a light hat and a tune, quiet enough to sit
    // under the effects; the last bar leads back to the first.
    std::vector<std::pair<int, float>> bass, lead;
    const int roots[] = {-21, -16, -19, -14, -21, -16, -14, -19};
    for (int bar = 0; bar < 8; ++bar)
      for (int beat = 0; beat < 4; ++beat) bass.push_back({roots[bar] + (beat % 2) * 7, 0.25f});
    const int tune[] = {3, 7,  10, 7,  8,  12, 15, 12, 5,  8, 12, 8, 10, 7, 3, -2,
                        3, 10, 7,  10, 12, 8,  15, 12, 10, 5, 8,  5, 7,  3, 5, -2};
    for (int n : tune) lead.push_back({n, 0.25f});
    Notes(s, rate, bass, Triangle, 0.32f, 6.0f);
    Notes(s, rate, lead, Square, 0.10f, 5.0f);
    // Off-beat chord stabs.
    for (int bar = 0; bar < 8; ++bar)
      for (int half = 0; half < 2; ++half) {
        const size_t at = static_cast<size_t>((bar * 1.0f + half * 0.5f + 0.25f) * rate);
        for (int third : {0, 4, 7}) {
          const float hz = NoteHz(roots[bar] + 24 + third);
          for (size_t i = 0; i < static_cast<size_t>(0.12f * rate) && at + i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            s[at + i] += 0.05f * std::exp(-t * 18.0f) * Triangle(TAU * hz * t);
          }
        }
      }
    // A hat on every eighth.
    for (int e = 0; e < 64; ++e) {
      const size_t at = static_cast<size_t>(e * 0.125f * rate);
      for (size_t i = 0; i < static_cast<size_t>(0.03f * rate) && at + i < count; ++i)
        s[at + i] += 0.05f * std::exp(-static_cast<float>(i) * dt * 150.0f) * noise.Next();
    }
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
