/*
 * Brings up SDL video, a window and a GL context, and turns SDL's event queue into callbacks;
 * headless mode only fills in Screen. Open begins with Close and a failure ends with it, so a
 * half-built window is not left behind. UpdateScreenSize carries the drawable size into Screen
 * after opening, on a size event and on a fullscreen toggle, and PollEvents uses that size to
 * place mouse and finger input in drawable pixels.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Framebuffer.h"
#include "engine/scene/Screen.h"

namespace eng {

namespace {
SDL_Window* Win(void* w) {
  return static_cast<SDL_Window*>(w);
}

// Mouse events SDL makes up from touches would arrive twice.
bool FromTouch(uint32_t which) {
  return which == SDL_TOUCH_MOUSEID;
}
}  // namespace

Window::Window() = default;
Window::~Window() {
  Close();
}

PointerEvent Window::TouchToPointer(int64_t fingerId, PointerAction action, float nx, float ny,
                                    int drawableWidth, int drawableHeight) {
  // The mask keeps 30 bits, so the id runs from 1 to 2^30 and fits an int. Positions scale by the
  // drawable: nx 0.5 on a width of 1080 lands at 540.
  PointerEvent e;
  // The mouse owns id 0; fingers get small positive ids.
  e.id = 1 + static_cast<int>(fingerId & 0x3fffffff);
  e.action = action;
  e.position =
      Vec2(nx * static_cast<float>(drawableWidth), ny * static_cast<float>(drawableHeight));
  return e;
}

void FitWindowSize(int& width, int& height, int usableWidth, int usableHeight) {
  // With a size that is not positive there is no usable ratio, so the request stays as it is.
  if (width <= 0 || height <= 0 || usableWidth <= 0 || usableHeight <= 0) return;
  if (width <= usableWidth && height <= usableHeight) return;
  // The tighter axis sets one scale for both, which keeps the shape. Truncation rounds down so the
  // result still fits, and the floor of 1 protects very thin windows.
  const double scale = std::min(static_cast<double>(usableWidth) / width,
                                static_cast<double>(usableHeight) / height);
  width = std::max(1, static_cast<int>(width * scale));
  height = std::max(1, static_cast<int>(height * scale));
}

bool Window::Open(const WindowOptions& options, std::string* error) {
  Close();
  options_ = options;
  auto fail = [&](const std::string& msg) {
    if (error) *error = msg;
    Close();
    return false;
  };
  // Clears insets left by an earlier Open; UpdateScreenSize or the headless branch sets the new
  // ones.
  Screen::SetDeviceInsets({});
  if (options.mode == WindowMode::Headless) {
    Screen::SetSize(options.width, options.height);
    Screen::SetDeviceInsets(options.deviceInsets);
    Screen::SetDpi(96.0f);
    // Headless leaves sdlStarted_ false and the handles null, so PollEvents, SwapBuffers and Close
    // skip their SDL calls.
    open_ = true;
    return true;
  }
  // SDL picks its video driver during init, so the variable has to be set before it.
  if (options.mode == WindowMode::Offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("SDL video init failed: ") + SDL_GetError());
  // Set only after a successful init, so that Close balances it with exactly one
  // SDL_QuitSubSystem.
  sdlStarted_ = true;

  uint32_t flags = SDL_WINDOW_OPENGL;
  if (options.mode == WindowMode::Windowed) {
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  } else {
    flags |= SDL_WINDOW_HIDDEN;
  }
  int width = options.width, height = options.height;
  SDL_Rect usable;
  // A usable area of 1280 by 768 leaves 1264 by 720, so the default 540 by 960 window opens at 405
  // by 720.
  if (options.mode == WindowMode::Windowed && options.fitDisplay &&
      SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Room for the title bar and the frame the window manager adds.
    constexpr int FRAME = 48;
    FitWindowSize(width, height, usable.w - 16, usable.h - FRAME);
  }
  // ES 3.0 first (what phones and browsers have), then desktop 3.3 core with the same shaders.
  const int profiles[2][3] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0},
                              {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}};
  std::string lastError;
  for (const auto& p : profiles) {
    if (options.desktopGL && p[0] == SDL_GL_CONTEXT_PROFILE_ES) continue;
    // GL attributes take effect when the window is created, so each profile starts from a reset
    // and gets a window of its own.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p[0]);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p[1]);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p[2]);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
      lastError = std::string("window creation failed: ") + SDL_GetError();
      continue;
    }
    context_ = SDL_GL_CreateContext(Win(window_));
    if (context_) break;
    lastError = std::string("GL context creation failed: ") + SDL_GetError();
    // A window whose context failed is destroyed before the next try. The loop therefore ends with
    // both window and context, or with neither.
    SDL_DestroyWindow(Win(window_));
    window_ = nullptr;
  }
  if (!context_) return fail(lastError);
  SDL_GL_MakeCurrent(Win(window_), context_);
  if (!options.icon.rgba.empty()) SetIcon(options.icon);
  // The swap interval belongs to the current context, so this must follow SDL_GL_MakeCurrent.
  if (options.mode == WindowMode::Windowed) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  open_ = true;
  // This calls onResize, so a callback set before Open gets the first size with the context
  // already current.
  UpdateScreenSize();
  return true;
}

// Tears down in reverse order of creation: context, window, then SDL. Cleared handles make a
// repeated call harmless, which Open and the destructor rely on.
void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(Win(window_));
  window_ = nullptr;
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  sdlStarted_ = false;
  open_ = false;
  fullscreen_ = false;
}

std::string Window::GLVersion() const {
  if (!context_) return {};
  // glGetString can return null, which must not reach the std::string.
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return v ? v : "";
}

void Window::SetIcon(const PixelImage& icon) {
  if (!window_ || icon.width <= 0 || icon.height <= 0) return;
  // The surface borrows the pixels without copying, so rgba must hold width * height * 4 bytes and
  // outlive it. SDL keeps its own copy for the window, so the surface can be freed at once.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4,
      SDL_PIXELFORMAT_ABGR8888);  // bytes R, G, B, A in memory
  if (!surface) return;
  SDL_SetWindowIcon(Win(window_), surface);
  SDL_FreeSurface(surface);
}

void Window::UpdateScreenSize() {
  if (!window_) return;
  int w = 0, h = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(Win(window_), &w, &h);
  SDL_GetWindowSize(Win(window_), &ww, &wh);
  Screen::SetSize(w, h);
  // The stand-in notch is given in window units; the game works in drawable pixels.
  const float px = ww > 0 ? static_cast<float>(w) / ww : 1.0f;
  // A 540 unit window with a 1080 pixel drawable gives px = 2, so an inset of 30 becomes 60. The
  // width ratio serves all four edges.
  const Screen::Insets& d = options_.deviceInsets;
  Screen::SetDeviceInsets({d.top * px, d.bottom * px, d.left * px, d.right * px});
  float ddpi = 0.0f;
  // When the display's DPI is unknown, 96 is scaled by the pixel ratio: 192 for a ratio of 2.
  const int display = SDL_GetWindowDisplayIndex(Win(window_));
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0.0f)
    ddpi = 96.0f * (ww > 0 ? static_cast<float>(w) / ww : 1.0f);
  Screen::SetDpi(ddpi);
  // Comes last so the callback already sees the new Screen values.
  if (onResize) onResize(w, h);
}

void Window::SetBackground(bool background) {
  // One minimise can bring several window events; only a real change of state reaches the
  // callback.
  if (background == background_) return;
  background_ = background;
  if (onBackground) onBackground(background);
}

bool Window::PollEvents() {
  // Without SDL there is no queue to drain, only the quit flag to report.
  if (!sdlStarted_) return !quit_;
  SDL_Event ev;
  int dw = Screen::Width(), dh = Screen::Height();
  int ww = dw, wh = dh;
  if (window_) SDL_GetWindowSize(Win(window_), &ww, &wh);
  // Mouse coordinates are in window units; the game works in drawable pixels.
  const float sx = ww > 0 ? static_cast<float>(dw) / ww : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(dh) / wh : 1.0f;
  auto pointer = [&](PointerAction a, int x, int y) {
    if (onPointer)
      onPointer(PointerEvent{0, a, Vec2(static_cast<float>(x) * sx, static_cast<float>(y) * sy)});
  };
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        // The flag stays set, so later calls return false too. The rest of the queue is still
        // drained.
        quit_ = true;
        if (onQuit) onQuit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        SetBackground(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetBackground(false);
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_HIDDEN:  // a browser tab that is not shown
            SetBackground(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_SHOWN:
            SetBackground(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            // Finger events later in the same drain are scaled by these, so they must follow the
            // new size.
            dw = Screen::Width();
            dh = Screen::Height();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        // Key repeats are ignored, so holding F11 toggles once.
        if (ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) ToggleFullscreen();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT && !FromTouch(ev.button.which)) {
          mouseDown_ = true;
          pointer(PointerAction::Down, ev.button.x, ev.button.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // An Up is passed on only after a reported Down, so a release whose press was not seen
        // here is dropped.
        if (ev.button.button == SDL_BUTTON_LEFT && !FromTouch(ev.button.which) && mouseDown_) {
          mouseDown_ = false;
          pointer(PointerAction::Up, ev.button.x, ev.button.y);
        }
        break;
      case SDL_MOUSEMOTION:
        // Moves are reported with the button up too, so UI can show hover.
        if (!FromTouch(ev.motion.which)) pointer(PointerAction::Move, ev.motion.x, ev.motion.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger coordinates are fractions of the window, so they need the drawable size rather
        // than the mouse's unit scale.
        const PointerAction a = ev.type == SDL_FINGERDOWN ? PointerAction::Down
                                : ev.type == SDL_FINGERUP ? PointerAction::Up
                                                          : PointerAction::Move;
        if (onPointer)
          onPointer(TouchToPointer(ev.tfinger.fingerId, a, ev.tfinger.x, ev.tfinger.y, dw, dh));
        break;
      }
      default:
        break;
    }
  }
  return !quit_;
}

void Window::SwapBuffers() {
  if (window_ && context_) SDL_GL_SwapWindow(Win(window_));
}

void Window::ToggleFullscreen() {
  if (!window_ || options_.mode != WindowMode::Windowed) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(Win(window_), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Refreshes Screen at once instead of waiting for the size event, which may run this again and
  // repeat onResize.
  UpdateScreenSize();
}

bool Window::SaveScreenshot(const std::string& path) const {
  if (!context_) return false;
  // Screen holds the drawable size, so the capture is in pixels rather than window units.
  return SavePng(ReadWindowPixels(Screen::Width(), Screen::Height()), path);
}

}  // namespace eng
