#pragma once
#include <cstdint>

namespace eng {

// Game time. In fixed-step mode every frame advances by exactly fixedFrameTime (tests, replays,
// headless runs); in real-time mode by the measured frame time, clamped to MAX_FRAME_TIME.
// While paused (app in the background, a full-screen ad over the game) game time stands still.
class Clock {
 public:
  static constexpr double DEFAULT_FRAME_TIME = 1.0 / 60.0;
  static constexpr double MAX_FRAME_TIME = 1.0 / 3.0;
  static constexpr double FIXED_STEP = 0.02;

  enum class Mode { Fixed, RealTime };

  // Advances one frame. realSeconds is ignored in fixed mode.
  void Advance(double realSeconds = 0.0);

  Mode mode = Mode::Fixed;
  double fixedFrameTime = DEFAULT_FRAME_TIME;
  double timeScale = 1.0;

  double Time() const { return time_; }                  // scaled game seconds
  double UnscaledTime() const { return unscaledTime_; }  // unscaled, still stops while paused
  float DeltaTime() const { return static_cast<float>(deltaTime_); }
  double DeltaTimeExact() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  int64_t FrameCount() const { return frameCount_; }

  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

 private:
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double deltaTime_ = 0.0;
  double unscaledDelta_ = 0.0;
  int64_t frameCount_ = 0;
  bool paused_ = false;
};

}  // namespace eng
