/*
 * Builds a joint hierarchy and the clips and state machine that move it. BuildRigCharacter creates
 * the joints, then attaches the face and the animator, which gets its controller from
 * RigController; that in turn pulls in the four clips. Clips and controller are each built on the
 * first call and shared from then on. The clips find joints by path, so a joint renamed here must
 * be renamed in the clip paths as well.
 */
#include "engine/anim/RigCharacter.h"

#include "engine/scene/World.h"

namespace eng {

namespace {
// Equals the leg's length, 0.45 to the shin plus 0.45 to the foot, so with straight legs the feet
// rest at the root's height.
constexpr float HIP_HEIGHT = 0.9f;

Transform& Joint(const std::string& name, Transform& parent, const Vec3& localPos) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(localPos);
  return go.transform();
}

RigArm Limb(const std::string& side, Transform& body, bool leg) {
  // Mirrors the sideways offset: "L" puts an arm at x = -0.25, any other side string at +0.25.
  const float x = side == "L" ? -1.0f : 1.0f;
  RigArm limb;
  if (leg) {
    Transform& u = Joint("Leg" + side, body, {0.12f * x, 0.0f, 0.0f});
    Transform& l = Joint("Shin" + side, u, {0.0f, -0.45f, 0.0f});
    Transform& f = Joint("Foot" + side, l, {0.0f, -0.45f, 0.0f});
    limb = {&u, &l, &f};
  } else {
    Transform& u = Joint("Arm" + side, body, {0.25f * x, 0.5f, 0.0f});
    Transform& l = Joint("Forearm" + side, u, {0.0f, -0.3f, 0.0f});
    Transform& h = Joint("Hand" + side, l, {0.0f, -0.28f, 0.0f});
    limb = {&u, &l, &h};
  }
  return limb;
}

// A position key replaces the joint's whole local position, so it has to carry the hip height; a
// bare bob of 0.04 would drop the body to the feet.
Vec3 Body(float bob) {
  return {0.0f, HIP_HEIGHT + bob, 0.0f};
}
}  // namespace

RigCharacter BuildRigCharacter(const std::string& name, Transform* parent) {
  RigCharacter rig;
  // The guard lives until the function returns, so it spans the creation of every joint and
  // component below.
  World::DeferAwake defer(World::Current());
  GameObject& root = GameObject::Create(name, parent);
  Transform& body = Joint("Body", root.transform(), Body(0.0f));
  Transform& head = Joint("Head", body, {0.0f, 0.65f, 0.0f});
  rig.root = &root;
  rig.body = &body;
  rig.head = &head;
  rig.armL = Limb("L", body, false);
  rig.armR = Limb("R", body, false);
  rig.legL = Limb("L", body, true);
  rig.legR = Limb("R", body, true);
  // The face sits on the head because the clips drive blendShape properties at Body/Head, and a
  // float channel searches only the components of the object at its path.
  rig.face = &head.gameObject().AddComponent<BlendShapeWeights>(
      std::vector<std::string>{"Smile", "Surprise", "Angry"});
  rig.animator = &root.AddComponent<Animator>(RigController());
  return rig;
}

ClipPtr RigIdleClip() {
  static ClipPtr clip = [] {
    auto c = std::make_shared<AnimationClip>("Idle", 2.0f, true);
    c->Position("Body")
        .Add(0.0f, Body(0.0f), KeyEase::Smooth)
        .Add(1.0f, Body(0.015f), KeyEase::Smooth)
        .Add(2.0f, Body(0.0f));
    c->EulerRotation("Body/Head")
        .Add(0.0f, {0, -4, 0}, KeyEase::Smooth)
        .Add(1.0f, {0, 4, 0}, KeyEase::Smooth)
        .Add(2.0f, {0, -4, 0});
    for (const char* side : {"L", "R"}) {
      // Mirrors the roll: the left arm goes from -4 to -7 and back, the right one from 4 to 7.
      float s = side[0] == 'L' ? -1.0f : 1.0f;
      c->EulerRotation(std::string("Body/Arm") + side)
          .Add(0.0f, {0, 0, 4 * s}, KeyEase::Smooth)
          .Add(1.0f, {0, 0, 7 * s}, KeyEase::Smooth)
          .Add(2.0f, {0, 0, 4 * s});
    }
    return c;
  }();
  return clip;
}

ClipPtr RigWalkClip() {
  static ClipPtr clip = [] {
    auto c = std::make_shared<AnimationClip>("Walk", 1.0f, true);
    // Legs and arms swing in opposition; Hermite keys with zero tangents at the extremes give
    // the pendulum its ease at the turns.
    auto swing = [&](const std::string& path, float amp, float phase) {
      Curve<Vec3>& k = c->EulerRotation(path);
      for (int i = 0; i <= 2; ++i) {
        // With amp 28 and phase 1 the keys read 28, -28, 28; phase -1 flips the signs, which puts
        // the other leg half a cycle off.
        float a = (i % 2 == 0 ? amp : -amp) * phase;
        k.Add(Key<Vec3>{0.5f * static_cast<float>(i), {a, 0, 0}, KeyEase::Hermite, {}, {}});
      }
    };
    swing("Body/LegL", 28.0f, 1.0f);
    swing("Body/LegR", 28.0f, -1.0f);
    swing("Body/ArmL", 22.0f, -1.0f);
    swing("Body/ArmR", 22.0f, 1.0f);
    // The knee bends as the leg passes under the body.
    for (const char* shin : {"Body/LegL/ShinL", "Body/LegR/ShinR"}) {
      // Index 8 of the path is the side letter. The right knee runs the left one's keys half a
      // cycle apart: the left reaches 35 at 0.5, the right at 0 and 1.
      float off = shin[8] == 'L' ? 0.0f : 0.5f;
      Curve<Vec3>& k = c->EulerRotation(shin);
      k.Add(0.0f + off * 0.0f, {off > 0 ? 35.0f : 0.0f, 0, 0}, KeyEase::Smooth);
      k.Add(0.25f, {off > 0 ? 5.0f : 30.0f, 0, 0}, KeyEase::Smooth);
      k.Add(0.5f, {off > 0 ? 0.0f : 35.0f, 0, 0}, KeyEase::Smooth);
      k.Add(0.75f, {off > 0 ? 30.0f : 5.0f, 0, 0}, KeyEase::Smooth);
      k.Add(1.0f, {off > 0 ? 35.0f : 0.0f, 0, 0});
    }
    // The body is highest at 0.25 and 0.75, where the swing curves cross zero and the thighs hang
    // straight down.
    c->Position("Body")
        .Add(0.0f, Body(0.0f), KeyEase::Smooth)
        .Add(0.25f, Body(0.04f), KeyEase::Smooth)
        .Add(0.5f, Body(0.0f), KeyEase::Smooth)
        .Add(0.75f, Body(0.04f), KeyEase::Smooth)
        .Add(1.0f, Body(0.0f));
    // Steps land where the legs are furthest apart. Time 1.0 has the same pose as 0.0, so it gets
    // no event of its own.
    c->AddEvent(0.0f, "Footstep");
    c->AddEvent(0.5f, "Footstep");
    return c;
  }();
  return clip;
}

ClipPtr RigWaveClip() {
  static ClipPtr clip = [] {
    auto c = std::make_shared<AnimationClip>("Wave", 1.5f, false);
    c->EulerRotation("Body/ArmR")
        .Add(0.0f, {0, 0, 5}, KeyEase::Smooth)
        .Add(0.3f, {0, 0, 150}, KeyEase::Linear)
        .Add(1.2f, {0, 0, 150}, KeyEase::Smooth)
        .Add(1.5f, {0, 0, 5});
    Curve<Vec3>& fore = c->EulerRotation("Body/ArmR/ForearmR");
    fore.Add(0.0f, {0, 0, 0}, KeyEase::Smooth);
    // Gives 30, -30, 30, -30 at 0.3, 0.525, 0.75 and 0.975, all while the upper arm is held at
    // 150.
    for (int i = 0; i < 4; ++i)
      fore.Add(0.3f + 0.225f * static_cast<float>(i), {0, 0, i % 2 == 0 ? 30.0f : -30.0f},
               KeyEase::Smooth);
    fore.Add(1.5f, {0, 0, 0});
    c->Float("Body/Head", "blendShape.Smile")
        .Add(0.0f, 0.0f, KeyEase::Smooth)
        .Add(0.3f, 100.0f)
        .Add(1.2f, 100.0f, KeyEase::Smooth)
        .Add(1.5f, 0.0f);
    return c;
  }();
  return clip;
}

ClipPtr RigSurprisedClip() {
  static ClipPtr clip = [] {
    auto c = std::make_shared<AnimationClip>("Surprised", 1.0f, false);
    c->Position("Body")
        .Add(0.0f, Body(0.0f), KeyEase::Smooth)
        .Add(0.15f, Body(0.12f), KeyEase::Smooth)
        .Add(0.35f, Body(0.0f), KeyEase::Linear)
        .Add(1.0f, Body(0.0f));
    c->EulerRotation("Body/Head")
        .Add(0.0f, {0, 0, 0}, KeyEase::Smooth)
        .Add(0.15f, {-15, 0, 0})
        .Add(0.8f, {-15, 0, 0}, KeyEase::Smooth)
        .Add(1.0f, {0, 0, 0});
    c->EulerRotation("Body/ArmL")
        .Add(0.0f, {0, 0, -5}, KeyEase::Smooth)
        .Add(0.15f, {0, 0, -120})
        .Add(0.8f, {0, 0, -120}, KeyEase::Smooth)
        .Add(1.0f, {0, 0, -5});
    c->EulerRotation("Body/ArmR")
        .Add(0.0f, {0, 0, 5}, KeyEase::Smooth)
        .Add(0.15f, {0, 0, 120})
        .Add(0.8f, {0, 0, 120}, KeyEase::Smooth)
        .Add(1.0f, {0, 0, 5});
    c->Float("Body/Head", "blendShape.Surprise")
        .Add(0.0f, 0.0f)
        .Add(0.1f, 100.0f)
        .Add(0.8f, 100.0f, KeyEase::Smooth)
        .Add(1.0f, 0.0f);
    return c;
  }();
  return clip;
}

std::shared_ptr<const AnimatorController> RigController() {
  static std::shared_ptr<const AnimatorController> ctrl = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", RigIdleClip());
    c->AddState("Walk", RigWalkClip());
    c->AddState("Wave", RigWaveClip());
    c->AddState("Surprised", RigSurprisedClip());
    c->AddParameter("Walking", AnimatorParameterType::Bool);
    c->AddParameter("Wave", AnimatorParameterType::Trigger);
    c->AddParameter("Surprised", AnimatorParameterType::Trigger);
    c->AddAnyStateTransition("Surprised").When("Surprised", ConditionMode::If).Duration(0.05f);
    c->AddAnyStateTransition("Wave").When("Wave", ConditionMode::If).Duration(0.1f);
    c->AddTransition("Idle", "Walk").When("Walking", ConditionMode::If).Duration(0.2f);
    c->AddTransition("Walk", "Idle").When("Walking", ConditionMode::IfNot).Duration(0.2f);
    // Wave and Surprised lead back only to Idle unless a trigger cuts in, so a rig whose "Walking"
    // is still set passes through Idle before it walks again.
    c->AddTransition("Wave", "Idle").ExitTime(1.0f).Duration(0.2f);
    c->AddTransition("Surprised", "Idle").ExitTime(1.0f).Duration(0.2f);
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return ctrl;
}

}  // namespace eng
