#pragma once
#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace mischief::dighole {

// Digs under the finger while the game is Playing: reports each touch near the hole to the
// manager and paints the ground away there (a full brush on a newly dug cell, half of one
// otherwise) inside a rim of turned earth, with the shovel at the touch.
class DigWithMouse : public eng::Component {
 public:
  static inline const eng::Vec3 SHOVEL_PARK{300.0f, 0.0f, 300.0f};
  static constexpr float RIM_SCALE = 1.55f;  // the earth rim's radius over the hole brush's

  eng::Ref<eng::Camera> cam;  // the main camera when left empty
  eng::Ref<eng::PaintableSurface> digArea;
  eng::Ref<eng::GameObject> shovel;
  float brushSize = 20.0f;  // radius of the full brush, texels
  float brushStrength = 1.0f;
  eng::Color rimColor{0.45f, 0.30f, 0.18f, 1.0f};

  // Opens the whole hole at once (the remaining ground inside `radius` world units of the
  // centre), for the moment digging ends.
  void OpenHole(const eng::Vec3& centre, float radius);

 protected:
  void Update() override;

 private:
  void Park();
  bool Dig(eng::Vec2 screen);
  void Paint(eng::Vec2 uv, float radius);
  float swing_ = 0.0f;
};

}  // namespace mischief::dighole
