#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/render/PixelImage.h"
#include "engine/scene/Screen.h"

namespace eng {

enum class WindowMode {
  Windowed,   // a real window on the desktop
  Offscreen,  // SDL's offscreen driver: a real GL context on EGL, no display needed
  Headless,   // no video at all: no window, no GL (logic runs, nothing is drawn)
};

struct WindowOptions {
  std::string title = "Mischief";
  int width = 540;  // portrait, in window units (the drawable may be larger on high DPI)
  int height = 960;
  WindowMode mode = WindowMode::Windowed;
  // A window larger than the display's usable area is shrunk to fit it, keeping its shape.
  bool fitDisplay = true;
  bool resizable = true;
  bool vsync = true;
  bool highDpi = true;
  // Skip the ES context and ask for desktop GL 3.3 core straight away (tests of the fallback).
  bool desktopGL = false;
  // The window's icon (empty: the system's default).
  PixelImage icon;
  // A stand-in for a phone's notch and home bar on a desktop, in window units: the screen's
  // safe area leaves these edges out, so layouts can be tried as on a phone.
  Screen::Insets deviceInsets;
};

// The first size of a window: the asked size, or, when it does not fit the usable area of the
// display (width, height), the largest of the same shape that does.
void FitWindowSize(int& width, int& height, int usableWidth, int usableHeight);

// The platform window and its GL context (ES 3.0, else desktop 3.3 core), turning SDL's events
// into pointer events, background/foreground changes and quit. It sets Screen's size and dpi
// from the drawable whenever they change.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False with a message when the video system, the window or a GL context cannot be had.
  bool Open(const WindowOptions& options, std::string* error = nullptr);
  void Close();
  bool isOpen() const { return open_; }
  bool hasGL() const { return context_ != nullptr; }
  WindowMode mode() const { return options_.mode; }
  // "OpenGL ES 3.0 ..." or the desktop version string; empty without GL.
  std::string GLVersion() const;

  // Drains the event queue into the callbacks. Returns false once quit was asked for.
  bool PollEvents();
  void SwapBuffers();
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  void SetIcon(const PixelImage& icon);

  // Reads the default framebuffer back and writes it as PNG, upright.
  bool SaveScreenshot(const std::string& path) const;

  std::function<void(const PointerEvent&)> onPointer;
  // true: the app went to the background (minimised, focus lost); false: it came back.
  std::function<void(bool background)> onBackground;
  std::function<void()> onQuit;
  std::function<void(int width, int height)> onResize;  // drawable pixels

  // Touch positions arrive normalised 0..1; this is where they land in window pixels.
  static PointerEvent TouchToPointer(int64_t fingerId, PointerAction action, float nx, float ny,
                                     int drawableWidth, int drawableHeight);

 private:
  void UpdateScreenSize();
  void SetBackground(bool background);

  WindowOptions options_;
  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool open_ = false;
  bool sdlStarted_ = false;
  bool fullscreen_ = false;
  bool background_ = false;
  bool quit_ = false;
  bool mouseDown_ = false;
};

}  // namespace eng
