#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

// The root of a UI: its objects are laid out in a reference resolution (portrait 1080x1920 by
// default) scaled to the window. MatchWidthOrHeight blends the width and the height ratio in
// log space (0 follows the width, 1 the height), so the canvas size in reference units follows
// the window's shape; Expand scales by the smaller ratio, so the canvas is never smaller than
// the reference in either direction (a taller or a wider window gives it more room, never
// less); Letterbox keeps the reference size exactly, centred, scaled to fit.
// A canvas that follows the safe area lays its direct children out in the part of the screen
// the safe insets leave (see Screen::SafeInsets), except those marked ignoreSafeArea (dims and
// backgrounds that fill the whole screen).
// Canvases draw above the 3D scene in sortOrder (higher on top). The canvas object needs no
// RectTransform; if it has one, it spans the whole canvas.
class Canvas final : public Component {
 public:
  enum class ScaleMode { MatchWidthOrHeight, Expand, Letterbox, ConstantPixelSize };

  Vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
  ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
  int sortOrder = 0;
  bool followSafeArea = false;

  // The game's canvases: Expand scaling and the safe area followed, so one layout made for
  // 1080x1920 holds on every phone shape without overlaps.
  void SetAdaptive() {
    scaleMode = ScaleMode::Expand;
    followSafeArea = true;
  }

  // Window pixels per reference unit.
  float ScaleFactor() const;
  // The canvas size in reference units.
  Vec2 Size() const;
  // The safe area in canvas units (x, y from the bottom left, width, height): the whole canvas
  // unless the canvas follows the safe area.
  Vec4 SafeRect() const;
  // The rectangle a direct child of this canvas is laid out in.
  Vec4 ChildArea(const class RectTransform* child) const;
  // Window pixels of the canvas's top left corner (non-zero only when letterboxed).
  Vec2 ScreenOffset() const;
  // Canvas space (y up) to window pixels (y down) and back.
  Vec2 CanvasToScreen(Vec2 p) const;
  Vec2 ScreenToCanvas(Vec2 s) const;
  // A window-pixel vector (such as a drag delta) in reference units, y up.
  Vec2 ScreenDeltaToCanvas(Vec2 d) const;

  bool IsRootCanvas() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The scale is asked for per vertex: keep it until its inputs change.
  struct ScaleCache {
    int width = -1, height = -1;
    Vec2 reference{0.0f};
    float match = -1.0f;
    ScaleMode mode = ScaleMode::MatchWidthOrHeight;
    float scale = 1.0f;
  };
  float ComputeScale() const;
  mutable ScaleCache cache_;
};

}  // namespace eng
