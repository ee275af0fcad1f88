/*
 * Runs the test scene either live in a window, until event polling says to stop, or offscreen for
 * a fixed number of frames that end in one PNG. Both ways step the world first, then rebuild the
 * overlay's batch, then render the two together. The result is 0 on success and 1 when the window,
 * the renderer or the PNG fails.
 */
#include "DemoApp.h"

#include <chrono>
#include <cstdio>

#include "DemoScene.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace mischief {

int RunDemo(const std::string& screenshotFile) {
  const char* screenshot = screenshotFile.empty() ? nullptr : screenshotFile.c_str();
  eng::WindowOptions options;
  if (screenshot) options.mode = eng::WindowMode::Offscreen;
  eng::Window window;
  std::string err;
  if (!window.Open(options, &err)) {
    std::fprintf(stderr, "mischief: %s\n", err.c_str());
    return 1;
  }
  int code = 0;
  {
    // This block ends before window.Close(), so the renderer and world are destroyed while the
    // window is still open.
    eng::World world;
    world.clock.mode = screenshot ? eng::Clock::Mode::Fixed : eng::Clock::Mode::RealTime;
    eng::Renderer renderer;
    if (!renderer.Init(&err)) {
      std::fprintf(stderr, "mischief: %s\n", err.c_str());
      return 1;
    }
    mischief::BuildDemoScene(world);
    mischief::DemoOverlay overlay;
    eng::Batch2D ui;
    // The callbacks hold references to locals of this block, so no event may be delivered after it
    // ends.
    window.onPointer = [&](const eng::PointerEvent& e) { overlay.OnPointer(e); };
    window.onBackground = [&](bool bg) { world.clock.SetPaused(bg); };
    if (screenshot) {
      world.RunFrames(30);
      overlay.Build(ui);
      renderer.Render(world, &ui);
      renderer.Finish();
      if (!window.SaveScreenshot(screenshot)) {
        std::fprintf(stderr, "mischief: could not write %s\n", screenshot);
        code = 1;
      }
    } else {
      auto last = std::chrono::steady_clock::now();
      while (window.PollEvents()) {
        const auto now = std::chrono::steady_clock::now();
        world.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        overlay.Build(ui);
        renderer.Render(world, &ui);
        window.SwapBuffers();
      }
    }
  }
  window.Close();
  return code;
}

}  // namespace mischief
