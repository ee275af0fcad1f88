#pragma once
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace mischief::throwprank {

// The throwing hand and its flight preview: while shown, a row of dots traces where an insect
// launched with v0 would fly (t x v0 plus half the gravity times t squared, every secInterval
// seconds) up to the first thing tagged "Target" or "Ground" it would meet; a landing mark lies
// where it comes down, and the dots turn green while the flight meets the victim.
class ThrowTrail final : public eng::Component {
 public:
  static constexpr eng::Color ON_TARGET{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr eng::Color OFF_TARGET{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float MARK_HEIGHT = 0.01f;
  static constexpr float DOT_RADIUS = 0.03f;  // smaller than a drawn dot: the arc meets what its
                                              // middle meets  // what the preview sweeps
  static constexpr float TARGET_UP = 3.5f;    // vertical launch speed of a throw on target

  eng::Template dummyObjPref;  // one dot
  eng::Ref<eng::Transform> dummyObjParent;
  eng::Vec3 v0{0.0f, 3.0f, 5.0f};  // launch velocity; z is the template's
  int dummyCount = 30;
  float secInterval = 0.05f;
  std::vector<eng::Ref<eng::GameObject>> dummySphereList;
  eng::Ref<eng::Rigidbody> rigid;
  eng::Ref<eng::GameObject> throwObj;
  eng::Ref<eng::GameObject> rightView;        // landing mark
  eng::Ref<eng::GameObject> rightViewTarget;  // on-target mark
  bool beforeHitTarget = false;
  bool bThrowView = true;

  // Lays out the dots (dummyCount of them, made once; a later call adds none).
  void CreateDots();
  // Takes `obj` in the hand: its body kinematic, the preview anchored at the throwing point.
  void SetThrowObj(eng::GameObject& obj);
  // Throws the insect in hand: on target, straight at `target`'s x and z (up at TARGET_UP);
  // otherwise with v0. Hides the preview; returns whether the throw is on target.
  bool Throw(const eng::Vec3& target);
  // A fresh insect of the same kind in the hand, the preview shown again. Null when the hand
  // holds none.
  eng::GameObject* ThrowChange();

  // The preview's dot positions in the world for the current v0 (all dummyCount of them).
  eng::Vec3 DotPosition(int i) const;
  bool OnTarget() const { return beforeHitTarget; }

 protected:
  void LateUpdate() override;

 private:
  void Preview();
  void Colour(const eng::Color& c);
  void ShowMarks(bool onTarget);
};

}  // namespace mischief::throwprank
