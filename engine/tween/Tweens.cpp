/*
 * Builds ready-made tweens for transforms and coloured objects, and controls them by target. Apart
 * from Jump, a builder captures a raw pointer to the component in a getter and setter, hands both
 * to Tween::To, which registers the tween, and then sets its target and link. The control
 * functions turn an object into an address and pass it to the current World's TweenSystem, so
 * builders and controls must agree on that address.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/tween/JumpTween.h"

namespace eng::Tweens {

namespace {

// The link is what stops the tween before its captured pointer dangles: TweenSystem and
// SequenceCore test it before calling Goto.
Tween Targeted(Tween tw, Transform& t) {
  return tw.SetTarget(t);
}

Tween Axis(Transform& t, int axis, bool local, float to, float duration) {
  Transform* p = &t;
  return Targeted(
      Tween::To([p, axis, local] { return (local ? p->localPosition() : p->position())[axis]; },
                [p, axis, local](float v) {
                  // The whole position is read again on each step and one component replaced, so
                  // tweens on different axes can run together.
                  Vec3 pos = local ? p->localPosition() : p->position();
                  pos[axis] = v;
                  if (local)
                    p->SetLocalPosition(pos);
                  else
                    p->SetPosition(pos);
                },
                to, duration),
      t);
}

Tween Euler(Transform& t, bool local, const Vec3& to, float duration, RotateMode mode) {
  Transform* p = &t;
  auto tw = Tween::To([p, local] { return local ? p->localEulerAngles() : p->eulerAngles(); },
                      [p, local](const Vec3& e) {
                        if (local)
                          p->SetLocalEulerAngles(e);
                        else
                          p->SetEulerAngles(e);
                      },
                      to, duration);
  // Setting the flag after To still works because OnStart reads it, on the first step. From 350 to
  // 10 the end becomes 370, a turn of 20. With SetRelative the offset is shortened too, so 270
  // turns -90.
  if (mode == RotateMode::Fast)
    if (auto core = std::static_pointer_cast<ValueTween<Vec3>>(tw.Core()))
      core->shortestEuler = true;
  return Targeted(tw, t);
}

const void* Key(const Object& o) {
  // Casting to void gives the address of the complete object, whichever base the reference is to,
  // just as SetTarget does.
  return dynamic_cast<const void*>(&o);
}

}  // namespace

Tween Move(Transform& t, const Vec3& to, float duration) {
  Transform* p = &t;
  return Targeted(Tween::To([p] { return p->position(); },
                            [p](const Vec3& v) { p->SetPosition(v); }, to, duration),
                  t);
}
Tween MoveLocal(Transform& t, const Vec3& to, float duration) {
  Transform* p = &t;
  return Targeted(Tween::To([p] { return p->localPosition(); },
                            [p](const Vec3& v) { p->SetLocalPosition(v); }, to, duration),
                  t);
}
Tween MoveX(Transform& t, float to, float duration) {
  return Axis(t, 0, false, to, duration);
}
Tween MoveY(Transform& t, float to, float duration) {
  return Axis(t, 1, false, to, duration);
}
Tween MoveZ(Transform& t, float to, float duration) {
  return Axis(t, 2, false, to, duration);
}
Tween MoveLocalX(Transform& t, float to, float duration) {
  return Axis(t, 0, true, to, duration);
}
Tween MoveLocalY(Transform& t, float to, float duration) {
  return Axis(t, 1, true, to, duration);
}
Tween MoveLocalZ(Transform& t, float to, float duration) {
  return Axis(t, 2, true, to, duration);
}

Tween Rotate(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode) {
  return Euler(t, false, eulerDegrees, duration, mode);
}
Tween RotateLocal(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode) {
  return Euler(t, true, eulerDegrees, duration, mode);
}
// ValueTween skips relative ends and Incremental loops for Quat, so neither setting changes this
// tween.
Tween RotateQuaternion(Transform& t, const Quat& to, float duration) {
  Transform* p = &t;
  return Targeted(Tween::To([p] { return p->rotation(); },
                            [p](const Quat& q) { p->SetRotation(q); }, to, duration),
                  t);
}
Tween RotateLocalQuaternion(Transform& t, const Quat& to, float duration) {
  Transform* p = &t;
  return Targeted(Tween::To([p] { return p->localRotation(); },
                            [p](const Quat& q) { p->SetLocalRotation(q); }, to, duration),
                  t);
}

Tween Scale(Transform& t, const Vec3& to, float duration) {
  Transform* p = &t;
  return Targeted(Tween::To([p] { return p->localScale(); },
                            [p](const Vec3& v) { p->SetLocalScale(v); }, to, duration),
                  t);
}
Tween Scale(Transform& t, float to, float duration) {
  return Scale(t, Vec3(to), duration);
}

Tween Jump(Transform& t, const Vec3& to, float height, int jumps, float duration) {
  // JumpTween takes its start in OnStart, so a jump placed in a sequence leaves from wherever the
  // transform is by then.
  auto core = std::make_shared<JumpTween>();
  core->target = Ref<Transform>(&t);
  core->end = to;
  core->height = height;
  core->jumps = jumps;
  core->duration = duration;
  return Targeted(Tween::Register(core), t);
}

namespace {
Tween ColoredTarget(Tween tw, Colored& c) {
  tw.SetTarget(dynamic_cast<const void*>(&c));
  // A Colored need not be an Object; if it isn't, there is no link and it has to outlive its
  // tween.
  if (auto* o = dynamic_cast<const Object*>(&c)) tw.SetLink(*o);
  return tw;
}
}  // namespace

// The whole colour is written, alpha included, so beside a running Fade of the same object the
// tween stepped later decides the alpha.
Tween ColorTo(Colored& c, const Color& to, float duration) {
  Colored* p = &c;
  return ColoredTarget(Tween::To([p] { return p->GetColor(); },
                                 [p](const Color& v) { p->SetColor(v); }, to, duration),
                       c);
}

Tween Fade(Colored& c, float alpha, float duration) {
  Colored* p = &c;
  return ColoredTarget(Tween::To([p] { return p->GetColor().a; },
                                 [p](float a) {
                                   Color col = p->GetColor();
                                   col.a = a;
                                   p->SetColor(col);
                                 },
                                 alpha, duration),
                       c);
}

int Kill(const Object& target, bool complete) {
  return Kill(Key(target), complete);
}
// The pointer is compared as given, so for a helper's tween it must be the complete object's
// address.
int Kill(const void* target, bool complete) {
  return TweenSystem::Current().KillTarget(target, complete);
}
int Pause(const Object& target) {
  return TweenSystem::Current().PauseTarget(Key(target));
}
int Play(const Object& target) {
  return TweenSystem::Current().PlayTarget(Key(target));
}
// Paused tweens count too; those placed in a sequence don't.
bool IsTweening(const Object& target) {
  return TweenSystem::Current().CountTarget(Key(target)) > 0;
}
void KillAll(bool complete) {
  TweenSystem::Current().KillAll(complete);
}

}  // namespace eng::Tweens
