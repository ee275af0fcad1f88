#pragma once

namespace eng {

// The drawable size of the window (or of the offscreen target) in pixels. The platform layer
// sets it; cameras and the UI canvas read it. Headless runs keep the default portrait size.
struct Screen {
  static int Width();
  static int Height();
  static float Dpi();  // dots per inch; 96 on a desktop monitor without scaling
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace eng
