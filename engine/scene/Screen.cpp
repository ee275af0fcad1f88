#include "engine/scene/Screen.h"

namespace eng {
namespace {
int gWidth = 540;
int gHeight = 960;
float gDpi = 96.0f;
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }
float Screen::Dpi() { return gDpi; }
void Screen::SetSize(int width, int height) {
  gWidth = width > 0 ? width : 1;
  gHeight = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { gDpi = dpi > 0.0f ? dpi : 96.0f; }

}  // namespace eng
