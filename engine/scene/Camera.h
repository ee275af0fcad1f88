#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

// Something a camera draws into instead of the window (the renderer's RenderTexture): the
// camera only needs its size to place the viewport.
class CameraTarget {
 public:
  virtual ~CameraTarget() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// A view into the scene. The renderer draws every enabled camera in depth order; input and game
// code convert between screen pixels (origin top left, y down) and world space through it, with
// the same matrices the renderer uses, so a ray from a touch hits what is drawn under it.
class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, DepthOnly, Nothing };

  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height in world units
  // A viewport narrower than this aspect (width / height) widens the view upward and downward
  // so it still shows the width this aspect would: a scene framed for one phone shape keeps its
  // sides on a taller phone. 0: the vertical view is kept (fieldOfView as given); negative: the
  // default below, which a game sets once for all its cameras.
  float minAspect = -1.0f;
  static float DefaultMinAspect();
  static void SetDefaultMinAspect(float aspect);
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;                  // lower draws first
  uint32_t cullingMask = 0xffffffffu;  // layers drawn
  Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};   // normalized viewport x, y (from bottom left), w, h
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Null: the window. Otherwise the viewport and screen conversions use the target's size.
  std::shared_ptr<CameraTarget> targetTexture;

  // The enabled camera tagged "MainCamera" (else the first enabled camera), or null.
  static Camera* Main();

  float Aspect() const;  // of the viewport in pixels
  // The vertical field of view and orthographic size drawn with, after minAspect.
  float ViewFieldOfView() const;
  float ViewOrthographicSize() const;
  Mat4 ViewMatrix() const;        // world to camera (the camera looks down its +Z)
  Mat4 ProjectionMatrix() const;  // camera to clip, GL conventions
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  // Screen pixels (top-left origin) to a world ray through the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;
  // World point to screen pixels (x, y top-left origin) and z = distance along the view axis.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // Screen pixels plus z = distance along the view axis to a world point.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  // Viewport in window pixels: x, y from the bottom left, width, height.
  Vec4 PixelRect() const;
  // Size in pixels of what the camera draws into (the target texture or the window).
  Vec2 TargetSize() const;

 private:
  float WidthKeep() const;
};

}  // namespace eng
