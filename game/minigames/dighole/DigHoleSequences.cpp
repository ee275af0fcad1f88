/*
 * Builds the stage's two timelines from keyed clips, which move the camera and the victim, and
 * from timed signals, which call entry points by name on the game and cast objects. The intro's
 * camera ends at the pose where the prank's camera begins, so the view does not jump between them.
 * A signal's name has to match its receiver's entry point.
 */
#include "game/minigames/dighole/DigHoleSequences.h"

#include <cmath>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "game/minigames/dighole/DigHoleTemplate.h"

namespace mischief::dighole {

namespace {
using eng::Quat;
using eng::Vec3;

const Vec3 CAM_INTRO_POS{-1.2f, 7.4f, 7.6f};
const Vec3 CAM_PRANK_POS{0.9f, 4.6f, 5.6f};
const Vec3 CAM_PRANK_LOOK{0.5f, 0.4f, -0.6f};
const Vec3 VICTIM_AT_HOLE{0.05f, 0.0f, -0.05f};
constexpr float VICTIM_SINK = 0.98f;
constexpr float PI = 3.14159265f;

// Timings, in seconds into each sequence.
constexpr float INTRO_DOLLY = 1.5f;
constexpr float INTRO_WAVE_AT = 0.4f;
constexpr float INTRO_DIG_AT = 1.8f;
constexpr float WALK_SECONDS = 3.0f;
constexpr float FALL_SECONDS = 0.3f;
// The later beats hang off the walk, so changing WALK_SECONDS shifts them together. With 3.0 the
// fall ends at 3.3, the blast comes at 3.7, the laugh at 4.0, the win at 4.1 and the glare at 4.6.
constexpr float BOOM_AT = WALK_SECONDS + 0.7f;
constexpr float LAUGH_AT = BOOM_AT + 0.3f;
constexpr float ANGRY_AT = BOOM_AT + 0.9f;
constexpr float WIN_AT = BOOM_AT + 0.4f;

// The two points must differ, since a zero-length direction gives no heading.
Quat LookFrom(const Vec3& from, const Vec3& at) {
  return eng::LookRotation(at - from);
}

}  // namespace

eng::Timeline& BuildIntro(eng::Transform& root, eng::GameObject& camera, eng::GameObject& game,
                          eng::GameObject& cast) {
  eng::GameObject& go = eng::GameObject::Create("IntroSequence", &root);
  auto& tl = go.AddComponent<eng::Timeline>();
  auto dolly = std::make_shared<eng::AnimationClip>("IntroCamera", INTRO_DOLLY);
  dolly->Position("").Add(0.0f, CAM_INTRO_POS).Add(INTRO_DOLLY, CAM_POS, eng::KeyEase::Smooth);
  dolly->Rotation("")
      .Add(0.0f, LookFrom(CAM_INTRO_POS, Vec3(0, 0, 0)))
      .Add(INTRO_DOLLY, LookFrom(CAM_POS, CAM_LOOK), eng::KeyEase::Smooth);
  tl.AddClip(camera, dolly, 0.0f);
  tl.AddSignal(INTRO_WAVE_AT, cast, "BoyWave");
  // Comes 0.3 s after the camera has arrived, so digging starts from the settled view.
  tl.AddSignal(INTRO_DIG_AT, game, "GoToDig");
  tl.wrapMode = eng::TimelineWrap::None;
  tl.playOnAwake = true;
  return tl;
}

eng::Timeline& BuildPrank(eng::Transform& root, eng::GameObject& camera, eng::GameObject& mover,
                          eng::GameObject& game, eng::GameObject& cast) {
  eng::GameObject& go = eng::GameObject::Create("PrankSequence", &root);
  auto& tl = go.AddComponent<eng::Timeline>();
  auto walk = std::make_shared<eng::AnimationClip>("VictimWalk", ANGRY_AT + 1.0f);
  const Vec3 dir = VICTIM_AT_HOLE - VICTIM_START;
  // Measured from +z toward +x, in degrees: a direction of (1, 0, 1) gives 45.
  const float yaw = std::atan2(dir.x, dir.z) * 180.0f / PI;
  // Stuck in the hole, the victim turns to glare out of the screen, toward the prankster's
  // side.
  constexpr float glareYaw = -25.0f;
  walk->Position("")
      .Add(0.0f, VICTIM_START)
      .Add(WALK_SECONDS, VICTIM_AT_HOLE)
      .Add(WALK_SECONDS + FALL_SECONDS, VICTIM_AT_HOLE - Vec3(0, VICTIM_SINK, 0),
           eng::KeyEase::Smooth);
  // The repeated yaw at ANGRY_AT holds the heading until then. Without it the turn would begin
  // when the fall ends, at 3.3 s, and drift slowly to the glare.
  walk->EulerRotation("")
      .Add(0.0f, Vec3(0, yaw, 0))
      .Add(WALK_SECONDS + FALL_SECONDS, Vec3(0, yaw, 0))
      .Add(ANGRY_AT, Vec3(0, yaw, 0))
      .Add(ANGRY_AT + 0.5f, Vec3(0, glareYaw, 0), eng::KeyEase::Smooth);
  tl.AddClip(mover, walk, 0.0f);
  // At 1.6 s the camera is in place well before the victim reaches the hole at 3.0 s.
  auto cam = std::make_shared<eng::AnimationClip>("PrankCamera", 1.6f);
  cam->Position("").Add(0.0f, CAM_POS).Add(1.6f, CAM_PRANK_POS, eng::KeyEase::Smooth);
  cam->Rotation("")
      .Add(0.0f, LookFrom(CAM_POS, CAM_LOOK))
      .Add(1.6f, LookFrom(CAM_PRANK_POS, CAM_PRANK_LOOK), eng::KeyEase::Smooth);
  tl.AddClip(camera, cam, 0.0f);
  tl.AddSignal(0.0f, cast, "VictimWalk");
  tl.AddSignal(WALK_SECONDS, cast, "VictimFall");
  tl.AddSignal(BOOM_AT, game, "ExplodeLeaf");
  tl.AddSignal(BOOM_AT, cast, "Boom");
  tl.AddSignal(LAUGH_AT, cast, "BoyLaugh");
  tl.AddSignal(WIN_AT, game, "WinGame");
  tl.AddSignal(ANGRY_AT, cast, "VictimAngry");
  tl.wrapMode = eng::TimelineWrap::None;
  return tl;
}
}  // namespace mischief::dighole
