#pragma once
#include <optional>
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/RectTransform.h"

namespace mischief {

// A pointing-finger hint on a kind's tutorial canvas, its fingertip over a world point as `cam`
// sees it: the point's screen position turned into a local point of the hint's parent rectangle.
// It stays over the point while the camera moves, or slides from one point to another once a
// second (SLIDE_RATE 1.3 of each second moving, about 0.77 s, then resting at the end). Kinds
// that step the point back (a quarter along world forward) pass the stepped point.
class FingerHint final : public eng::Component {
 public:
  static constexpr float SLIDE_RATE = 1.3f;

  eng::Ref<eng::Camera> cam;

  // Shows the hint over `world` and keeps it there.
  void PlaceAt(const eng::Vec3& world);
  // Shows the hint sliding from `from` to `to`, starting each second of game time anew.
  void Slide(const eng::Vec3& from, const eng::Vec3& to);
  void Hide();

  // How far along the slide the hint is at game time t: clamp(frac(t) * SLIDE_RATE, 0, 1).
  static float SlideAt(double t);
  // The point of `parent`'s own space (relative to its pivot, what a child's anchoredPosition is
  // when its anchors sit at that pivot) over a world point seen by `cam`.
  static eng::Vec2 LocalPointOf(const eng::RectTransform& parent, const eng::Camera& cam,
                                const eng::Vec3& world);

  // The game's finger hint (a hand with a ring at the fingertip), hidden, under `parent` (a UI
  // object; usually a full-screen one of the tutorial canvas).
  static FingerHint& Create(eng::GameObject& parent, eng::Camera& cam,
                            const std::string& name = "FingerHint");

 protected:
  void LateUpdate() override;

 private:
  void Put(const eng::Vec3& world);
  eng::Vec3 from_{0.0f}, to_{0.0f};
  bool sliding_ = false;
};

}  // namespace mischief
