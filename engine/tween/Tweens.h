#pragma once
#include "engine/scene/Transform.h"
#include "engine/tween/Colored.h"
#include "engine/tween/Tween.h"

namespace eng {

// How an Euler rotation tween turns.
enum class RotateMode {
  Fast,           // each axis the short way round (never more than 180 degrees)
  FastBeyond360,  // straight from the current angles to the given ones (720 spins twice)
};

// Tweens of common targets. Each is targeted at (and linked to) the component it drives, so
// Tweens::Kill(transform) stops them and they vanish with the object.
namespace Tweens {

Tween Move(Transform& t, const Vec3& to, float duration);
Tween MoveLocal(Transform& t, const Vec3& to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween MoveLocalX(Transform& t, float to, float duration);
Tween MoveLocalY(Transform& t, float to, float duration);
Tween MoveLocalZ(Transform& t, float to, float duration);

Tween Rotate(Transform& t, const Vec3& eulerDegrees, float duration,
             RotateMode mode = RotateMode::Fast);
Tween RotateLocal(Transform& t, const Vec3& eulerDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
// Quaternion rotations always take the shortest path.
Tween RotateQuaternion(Transform& t, const Quat& to, float duration);
Tween RotateLocalQuaternion(Transform& t, const Quat& to, float duration);

Tween Scale(Transform& t, const Vec3& to, float duration);
Tween Scale(Transform& t, float to, float duration);

// A jump to a world position: `jumps` arcs of `height` above the straight line, over `duration`
// (see JumpTween).
Tween Jump(Transform& t, const Vec3& to, float height, int jumps, float duration);

Tween ColorTo(Colored& c, const Color& to, float duration);
// Alpha only; the colour's rgb is read each frame so other tweens may change it meanwhile.
Tween Fade(Colored& c, float alpha, float duration);

// Every running top-level tween of `target` (the object passed to SetTarget, or the transform or
// Colored component of the helpers above). Return how many were touched.
int Kill(const Object& target, bool complete = false);
int Kill(const void* target, bool complete = false);
int Pause(const Object& target);
int Play(const Object& target);
bool IsTweening(const Object& target);
void KillAll(bool complete = false);

}  // namespace Tweens
}  // namespace eng
