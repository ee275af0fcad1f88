/*
 * Holds the screen size, density and insets as process-wide state. Setters for size and insets
 * raise the version only on a real change, so layouts can compare versions instead of values.
 */
#include "engine/scene/Screen.h"

namespace eng {
namespace {
int gWidth = 540;
int gHeight = 960;
float gDpi = 96.0f;
Screen::Insets gDevice;
Screen::Insets gReserved;
int gVersion = 0;
}  // namespace

int Screen::Width() {
  return gWidth;
}
int Screen::Height() {
  return gHeight;
}
float Screen::Dpi() {
  return gDpi;
}
void Screen::SetSize(int width, int height) {
  // At least one pixel each way, so an aspect ratio never divides by zero.
  width = width > 0 ? width : 1;
  height = height > 0 ? height : 1;
  if (width == gWidth && height == gHeight) return;
  gWidth = width;
  gHeight = height;
  ++gVersion;
}
Screen::Insets Screen::SafeInsets() {
  return gDevice + gReserved;
}
Screen::Insets Screen::DeviceInsets() {
  return gDevice;
}
void Screen::SetDeviceInsets(Insets insets) {
  if (insets == gDevice) return;
  gDevice = insets;
  ++gVersion;
}
Screen::Insets Screen::ReservedInsets() {
  return gReserved;
}
void Screen::SetReservedInsets(Insets insets) {
  if (insets == gReserved) return;
  gReserved = insets;
  ++gVersion;
}
int Screen::Version() {
  return gVersion;
}
void Screen::SetDpi(float dpi) {
  // A density that is not positive falls back to 96; the version stays as it is.
  gDpi = dpi > 0.0f ? dpi : 96.0f;
}

}  // namespace eng
