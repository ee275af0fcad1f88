#pragma once
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace mischief {

// A body stretched between two points, laid again after every frame's updates so that it
// follows whatever moves its ends: a charger's cable to its plug, a strap from its anchor to
// the end a finger drags. No physics: the pieces (meshes one unit long along their local y, one
// unit across) are scaled and turned to run from `from` to `to`, one after the other.
//
// A cable longer than the gap between its ends lies in a bow to the side, in the plane across
// `up`, so that it never looks shorter than it is; a taut one (length 0) runs straight. Each
// piece's local z turns toward `up` as far as its direction allows, so a flat strap lies flat.
class StretchBetween final : public eng::Component {
 public:
  eng::Ref<eng::Transform> from;
  eng::Ref<eng::Transform> to;
  std::vector<eng::Ref<eng::Transform>> pieces;
  eng::Vec2 thickness{0.02f, 0.02f};  // a piece's size along its local x and z
  float length = 0.0f;                // the body's own length; 0 (or less than the gap): taut
  eng::Vec3 up{0.0f, 1.0f, 0.0f};
  // Which side a slack body bows to: 1 along cross(up, from -> to), -1 the other way.
  float side = 1.0f;
  // The whole body lies this far off its two points: bodies that cross (straps over one bed)
  // are kept apart by giving each its own offset.
  eng::Vec3 offset{0.0f};

  // The point a fraction t (0..1) along the body.
  eng::Vec3 PointAt(float t) const;
  // Places the pieces now.
  void Lay();
  void SetColor(const eng::Color& colour);

 protected:
  void LateUpdate() override { Lay(); }
};

}  // namespace mischief
