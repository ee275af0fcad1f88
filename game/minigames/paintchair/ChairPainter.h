#pragma once
#include <vector>

#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mischief::paintchair {

// The brush under the finger while the game is Playing: every held frame a ray from the camera
// through the finger paints the paintable surface it meets (the seat top tagged "Target" also
// marks its coverage cell), and the brush object follows the finger over the plane z = -1.5.
// Releasing the finger asks the manager whether the painting is done. The brush object has no
// collider, or the ray would meet the brush itself.
class ChairPainter : public eng::Component {
 public:
  inline static const eng::Vec3 BRUSH_PLANE_POINT{0.0f, 0.0f, -1.5f};
  inline static const eng::Vec3 BRUSH_PLANE_NORMAL{0.0f, 0.0f, 1.0f};
  static constexpr float PANT_SCALE = 1.5f;  // the sit's brush against the painting brush
  static constexpr int PANT_FRAMES = 4;
  static constexpr float FILL_SCALE = 9.0f;
  // Strokes join a frame's hit to the last one on the same surface closer than this in uv.
  static constexpr float STROKE_JOIN = 0.3f;

  eng::Ref<eng::Transform> target;  // the brush object
  eng::Ref<eng::Camera> cam;        // the main camera when left empty
  eng::PaintBrush brush;
  // The brush's radius in metres on the surface it paints (brush.radius follows each surface's
  // texels per metre).
  float brushScale = 0.085f;
  eng::Ref<eng::MeshRenderer> brushTip;  // shows the paint colour
  eng::Ref<eng::PaintableSurface> victimPaint;
  std::vector<eng::Vec2> paintUVs;
  bool erase = false;
  bool isHit = false;
  eng::Ref<eng::PaintableSurface> lastTarget;
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  bool isMouseDragging = false;

  void SetPaintColor(const eng::Color& color);
  // Paints the active target's trousers at each of its points, with a brush half as large
  // again, on four frames in a row from now.
  void PaintThePant();
  // Floods the last surface painted.
  void FillAll();

  // A brush `scale` times this one's size on a surface of `texelsPerUnit` texels a metre (0:
  // measured on the surface's mesh).
  eng::PaintBrush BrushFor(eng::PaintableSurface& surface, float scale = 1.0f,
                           float texelsPerUnit = 0.0f) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void PaintUnderFinger(eng::Vec2 screen);
  void MoveBrush(eng::Vec2 screen);
  eng::Coroutine PaintPantFrames();

  eng::Ref<eng::PaintableSurface> strokeSurface_;
  eng::Vec2 strokeUv_{0.0f};
};

}  // namespace mischief::paintchair
