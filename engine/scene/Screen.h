#pragma once

namespace eng {

// The drawable size of the window (or of the offscreen target) in pixels. The platform layer
// sets it; cameras and the UI canvas read it. Headless runs keep the default portrait size.
struct Screen {
  // Edges of the screen, in pixels, that interactive UI keeps clear of.
  struct Insets {
    float top = 0.0f, bottom = 0.0f, left = 0.0f, right = 0.0f;
    Insets operator+(const Insets& o) const {
      return {top + o.top, bottom + o.bottom, left + o.left, right + o.right};
    }
    bool operator==(const Insets&) const = default;
  };

  static int Width();
  static int Height();
  static float Dpi();  // dots per inch; 96 on a desktop monitor without scaling
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);

  // The safe area: what the device leaves usable (a notch, rounded corners, a home bar; the
  // platform sets it) plus what the app reserves for itself (an ad banner at the bottom).
  static Insets SafeInsets();
  static Insets DeviceInsets();
  static void SetDeviceInsets(Insets insets);
  static Insets ReservedInsets();
  static void SetReservedInsets(Insets insets);
  // Changes whenever the size or the insets change: layouts that follow the safe area redo
  // their work when it moves.
  static int Version();
};

}  // namespace eng
