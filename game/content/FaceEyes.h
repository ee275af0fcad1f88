#pragma once
#include <array>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace mischief {

struct Character;

// The eyes of a built face, as the face games drive them: looking toward a point, the lids
// closing and opening, and, when asked, a blink now and then. It finds the face's shapes by the
// names those games use ("look up", "look down", "look left", "look right" and the four lids
// "EYERdown BLINK", "EYELdown BLINK", "EYERup BLINK", "EYELup BLINK") when the mesh has at least
// four shapes; without them every call does nothing.
//
// Directions are taken in the character's own frame (this object's rotation), so a character
// turned or lying down looks the right way: a point to its +x (the viewer's right when it faces
// the camera) turns the pupils that way ("look right", which moves them along +x).
class FaceEyes : public eng::Component {
 public:
  static constexpr float CLOSE_SECONDS = 0.2f;  // the lids 0 -> 100
  static constexpr float OPEN_SECONDS = 0.5f;   // 100 -> 0
  static constexpr float BLINK_HOLD = 0.15f;    // shut between the two
  static constexpr float BLINK_MIN = 1.5f;      // seconds to the next blink, drawn uniformly
  static constexpr float BLINK_MAX = 5.0f;
  static constexpr float FULL = 100.0f;

  eng::Ref<eng::MeshRenderer> faceMesh;
  float eyePosY = 1.1f;  // the eyes' height above this object's origin, along its up
  std::array<int, 4> blinkIds{-1, -1, -1, -1};
  int lookUpId = -1, lookDownId = -1, lookLeftId = -1, lookRightId = -1;
  bool autoBlink = false;  // blinks by itself every BLINK_MIN..BLINK_MAX seconds
  bool isEnd = false;      // no more blinking
  float blinkCoolDown = 2.0f;

  // The eyes of a built character, its eye height measured from its root.
  static FaceEyes& AddTo(const Character& character);

  bool HasShapes() const { return lookUpId >= 0 && blinkIds[0] >= 0; }
  eng::Vec3 EyePoint() const;
  // Looks toward `point`: v = point - EyePoint(), normalised (zero when shorter than 1e-5).
  void SetEyeMovement(const eng::Vec3& point);
  // The same without normalising, v scaled by `gain`: the eyes follow small moves nearby.
  void SetEyeMovementScaled(const eng::Vec3& point, float gain);
  // Weights from a direction in the character's frame: up = 100 clamp(v.y, 0, 1), down =
  // 100 clamp(-v.y, 0, 1), right = 100 clamp(v.x, 0, 1), left = 100 clamp(-v.x, 0, 1).
  void LookAlong(const eng::Vec3& local);

  void CloseEye();  // the four lids 0 -> 100 in CLOSE_SECONDS
  void OpenEye();   // 100 -> 0 in OPEN_SECONDS
  void Blink();     // close, hold, open
  // The lids at once (0 open, 100 shut), ending a tween of them.
  void SetLids(float weight);
  float Lids() const { return lids_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FindShapes();
  void TweenLids(float from, float to, float seconds, float delay = 0.0f);
  float lids_ = 0.0f;
  eng::TweenHandle lidTween_;
};

}  // namespace mischief
