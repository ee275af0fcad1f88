#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BlendShapeWeights.h"
#include "engine/scene/GameObject.h"

namespace eng {

// A plain-object character for trying animation out: a root at the feet, a body (hips and
// torso) with a head, two three-joint arms and two three-joint legs, an Animator and a face of
// blend shapes ("Smile", "Surprise", "Angry"). It has no meshes; a character builder adds its
// looks on the same joint names, which the clips below address:
//   Body, Body/Head, Body/ArmL, Body/ArmL/ForearmL, Body/ArmL/ForearmL/HandL (and R),
//   Body/LegL, Body/LegL/ShinL, Body/LegL/ShinL/FootL (and R).
struct RigArm {
  Ref<Transform> upper, lower, hand;
};

struct RigCharacter {
  Ref<GameObject> root;
  Ref<Transform> body, head;
  RigArm armL, armR, legL, legR;
  Ref<Animator> animator;
  Ref<BlendShapeWeights> face;
};

RigCharacter BuildRigCharacter(const std::string& name = "Rig", Transform* parent = nullptr);

// The rig's clips: "Idle" (loop, 2 s), "Walk" (loop, 1 s, "Footstep" events at each step),
// "Wave" (1.5 s) and "Surprised" (1 s, drives blendShape.Surprise).
ClipPtr RigIdleClip();
ClipPtr RigWalkClip();
ClipPtr RigWaveClip();
ClipPtr RigSurprisedClip();

// States Idle (default), Walk, Wave, Surprised; parameters: bool "Walking", triggers "Wave"
// and "Surprised". Idle <-> Walk follow "Walking" with 0.2 s fades; the triggers cross-fade
// from any state and return to Idle when their clip is done. Shared by every rig.
std::shared_ptr<const AnimatorController> RigController();

}  // namespace eng
