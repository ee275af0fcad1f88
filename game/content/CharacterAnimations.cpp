/*
 * Builds the characters' keyframed clips and the state machine that plays them. CharacterClip
 * gathers keys in a call chain, and its Build adds a rest key for the listed joints and face
 * shapes the chain left out. The clip functions build on first use and then hand out the same
 * clip. NewController wires those clips to states and parameters and returns a new controller that
 * can still be extended; Controller keeps one such controller and shares it read-only.
 */
#include "game/content/CharacterAnimations.h"

#include <cstring>

#include "game/content/CharacterJoints.h"

namespace mischief {

using eng::ClipPtr;
using eng::ConditionMode;
using eng::KeyEase;
using eng::Vec3;
namespace J = CharacterJoints;

namespace {
// Joints that get a rotation curve in each built clip. A joint that some clip turns but that is
// missing here would have no rest key in the other clips, so nothing in them would bring it back.
constexpr const char* ROTATED[] = {
    J::BODY,      J::HIPS,   J::SPINE, J::HEAD,   J::ARM_L,  J::FOREARM_L, J::HAND_L, J::ARM_R,
    J::FOREARM_R, J::HAND_R, J::LEG_L, J::SHIN_L, J::FOOT_L, J::LEG_R,     J::SHIN_R, J::FOOT_R};
// The same for the face: Idle keys just EyesClosed, and Build adds the other five shapes at 0, so
// a smile from Walk does not stay on. A new shape used in a clip belongs in this list too.
constexpr const char* FACE_SHAPES[] = {"Smile", "A", "Surprised", "Angry", "Pain", "EyesClosed"};

// Face and Build both name curves through this, so Build finds the ones already keyed: "Smile"
// becomes "blendShape.Smile".
std::string Shape(const std::string& s) {
  return "blendShape." + s;
}
}  // namespace

CharacterClip::CharacterClip(std::string name, float length, bool loop)
    : clip_(std::make_shared<eng::AnimationClip>(std::move(name), length, loop)) {}

// Keys are seconds and Euler degrees. The curve is fetched by joint name, so a second call for the
// same joint adds to its keys rather than starting afresh, and `ease` goes to each key of this
// call.
CharacterClip& CharacterClip::Rotate(const char* joint, Keys keys, KeyEase ease) {
  auto& c = clip_->EulerRotation(joint);
  for (const auto& [t, v] : keys) c.Add(t, v, ease);
  return *this;
}

CharacterClip& CharacterClip::Move(Keys keys, KeyEase ease) {
  auto& c = clip_->Position(J::BODY);
  for (const auto& [t, v] : keys) c.Add(t, v, ease);
  return *this;
}

CharacterClip& CharacterClip::Face(const std::string& shape, FloatKeys keys, KeyEase ease) {
  auto& c = clip_->Float(J::FACE, Shape(shape));
  for (const auto& [t, v] : keys) c.Add(t, v, ease);
  return *this;
}

CharacterClip& CharacterClip::Event(float time, std::string function) {
  clip_->AddEvent(time, std::move(function));
  return *this;
}

// Arms rest 6 degrees out from the body, mirrored by the sign of z. Forearms rest at 0 although
// Idle bends them by -8, so a clip that should start from Idle's bend keys -8 itself, as Surprised
// and Sit do.
Vec3 CharacterClip::RestRotation(const char* joint) {
  if (std::strcmp(joint, J::ARM_L) == 0) return {0, 0, -6};
  if (std::strcmp(joint, J::ARM_R) == 0) return {0, 0, 6};
  return Vec3(0);
}

// Call this last and once: the return moves the clip out and leaves clip_ null. Curves that are
// still empty get a single rest key at 0 s, and curves with keys are left alone. Hit, for example,
// keys no legs, so its LEG_L gets Vec3(0), while its arms keep their own keys.
ClipPtr CharacterClip::Build() {
  for (const char* j : ROTATED) {
    auto& c = clip_->EulerRotation(j);
    if (c.empty()) c.Add(0.0f, RestRotation(j));
  }
  if (auto& p = clip_->Position(J::BODY); p.empty()) p.Add(0.0f, Vec3(0));
  for (const char* s : FACE_SHAPES)
    if (auto& f = clip_->Float(J::FACE, Shape(s)); f.empty()) f.Add(0.0f, 0.0f);
  return std::move(clip_);
}

namespace CharacterAnimations {

// The static is built on the first call and shared by later ones, as in the other clips below. The
// breathing curves end where they start, so the 2.4 s loop is seamless. The blink takes 0.16 s:
// open at 1.5, shut at 1.56, open at 1.66; Linear ease makes it half shut at 1.53.
ClipPtr Idle() {
  static ClipPtr clip =
      CharacterClip("Idle", 2.4f, true)
          .Move({{0, Vec3(0)}, {1.2f, Vec3(0, 0.006f, 0)}, {2.4f, Vec3(0)}})
          .Rotate(J::SPINE, {{0, Vec3(0)}, {1.2f, Vec3(-1.5f, 0, 0)}, {2.4f, Vec3(0)}})
          .Rotate(J::HEAD, {{0, Vec3(0, -4, 0)}, {1.2f, Vec3(2, 4, 0)}, {2.4f, Vec3(0, -4, 0)}})
          .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)}, {1.2f, Vec3(0, 0, -8)}, {2.4f, Vec3(0, 0, -6)}})
          .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {1.2f, Vec3(0, 0, 8)}, {2.4f, Vec3(0, 0, 6)}})
          .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)}})
          .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)}})
          .Face("EyesClosed", {{0, 0}, {1.5f, 0}, {1.56f, 100}, {1.66f, 0}}, KeyEase::Linear)
          .Build();
  return clip;
}

// The legs run half a cycle apart: LEG_L is furthest forward (-25) at 0 s, LEG_R at 0.5 s, and
// each arm swings against the leg on its side. Each knee bends to 50 while its leg swings forward,
// at 0.7 s on the left and 0.2 s on the right. The footstep events fall on a leg's furthest reach,
// when the body is lowest, so a change of timing has to move keys and events together.
ClipPtr Walk() {
  static ClipPtr clip =
      CharacterClip("Walk", 1.0f, true)
          .Rotate(J::LEG_L, {{0, Vec3(-25, 0, 0)}, {0.5f, Vec3(25, 0, 0)}, {1, Vec3(-25, 0, 0)}})
          .Rotate(J::LEG_R, {{0, Vec3(25, 0, 0)}, {0.5f, Vec3(-25, 0, 0)}, {1, Vec3(25, 0, 0)}})
          .Rotate(J::SHIN_L, {{0, Vec3(5, 0, 0)},
                              {0.5f, Vec3(10, 0, 0)},
                              {0.7f, Vec3(50, 0, 0)},
                              {0.9f, Vec3(10, 0, 0)},
                              {1, Vec3(5, 0, 0)}})
          .Rotate(J::SHIN_R, {{0, Vec3(10, 0, 0)},
                              {0.2f, Vec3(50, 0, 0)},
                              {0.4f, Vec3(10, 0, 0)},
                              {0.5f, Vec3(5, 0, 0)},
                              {1, Vec3(10, 0, 0)}})
          .Rotate(J::ARM_L, {{0, Vec3(20, 0, -6)}, {0.5f, Vec3(-20, 0, -6)}, {1, Vec3(20, 0, -6)}})
          .Rotate(J::ARM_R, {{0, Vec3(-20, 0, 6)}, {0.5f, Vec3(20, 0, 6)}, {1, Vec3(-20, 0, 6)}})
          .Rotate(J::FOREARM_L, {{0, Vec3(-20, 0, 0)}})
          .Rotate(J::FOREARM_R, {{0, Vec3(-20, 0, 0)}})
          .Rotate(J::HIPS, {{0, Vec3(0, 5, 0)}, {0.5f, Vec3(0, -5, 0)}, {1, Vec3(0, 5, 0)}})
          .Rotate(J::SPINE, {{0, Vec3(3, -7, 0)}, {0.5f, Vec3(3, 7, 0)}, {1, Vec3(3, -7, 0)}})
          .Rotate(J::HEAD, {{0, Vec3(0, 2, 0)}, {0.5f, Vec3(0, -2, 0)}, {1, Vec3(0, 2, 0)}})
          .Move({{0, Vec3(0)},
                 {0.25f, Vec3(0, 0.025f, 0)},
                 {0.5f, Vec3(0)},
                 {0.75f, Vec3(0, 0.025f, 0)},
                 {1, Vec3(0)}})
          .Face("Smile", {{0, 25}})
          .Event(0.0f, "Footstep")
          .Event(0.5f, "Footstep")
          .Build();
  return clip;
}

// Walk's scheme in 0.6 s: the halves are 0.3 s apart, the stride is wider (-50 to 35) and the knee
// folds to 100. The spine leans 14 forward while the head tips back 10 against it.
ClipPtr Run() {
  static ClipPtr clip =
      CharacterClip("Run", 0.6f, true)
          .Rotate(J::LEG_L, {{0, Vec3(-50, 0, 0)}, {0.3f, Vec3(35, 0, 0)}, {0.6f, Vec3(-50, 0, 0)}})
          .Rotate(J::LEG_R, {{0, Vec3(35, 0, 0)}, {0.3f, Vec3(-50, 0, 0)}, {0.6f, Vec3(35, 0, 0)}})
          .Rotate(J::SHIN_L, {{0, Vec3(20, 0, 0)},
                              {0.3f, Vec3(30, 0, 0)},
                              {0.42f, Vec3(100, 0, 0)},
                              {0.54f, Vec3(45, 0, 0)},
                              {0.6f, Vec3(20, 0, 0)}})
          .Rotate(J::SHIN_R, {{0, Vec3(30, 0, 0)},
                              {0.12f, Vec3(100, 0, 0)},
                              {0.24f, Vec3(45, 0, 0)},
                              {0.3f, Vec3(20, 0, 0)},
                              {0.6f, Vec3(30, 0, 0)}})
          .Rotate(J::ARM_L,
                  {{0, Vec3(45, 0, -10)}, {0.3f, Vec3(-45, 0, -10)}, {0.6f, Vec3(45, 0, -10)}})
          .Rotate(J::ARM_R,
                  {{0, Vec3(-45, 0, 10)}, {0.3f, Vec3(45, 0, 10)}, {0.6f, Vec3(-45, 0, 10)}})
          .Rotate(J::FOREARM_L, {{0, Vec3(-80, 0, 0)}})
          .Rotate(J::FOREARM_R, {{0, Vec3(-80, 0, 0)}})
          .Rotate(J::SPINE, {{0, Vec3(14, -6, 0)}, {0.3f, Vec3(14, 6, 0)}, {0.6f, Vec3(14, -6, 0)}})
          .Rotate(J::HEAD, {{0, Vec3(-10, 0, 0)}})
          .Move({{0, Vec3(0)},
                 {0.15f, Vec3(0, 0.05f, 0)},
                 {0.3f, Vec3(0)},
                 {0.45f, Vec3(0, 0.05f, 0)},
                 {0.6f, Vec3(0)}})
          .Face("A", {{0, 35}})
          .Event(0.0f, "Footstep")
          .Event(0.3f, "Footstep")
          .Build();
  return clip;
}

// The raised arm is held by two equal keys, at 0.3 and 1.3 s, while the forearm waves between
// them, turning every 0.2 s. Arm and forearm start and end at Idle's first pose (6 and -8), which
// keeps the blends in and out small.
ClipPtr Wave() {
  static ClipPtr clip =
      CharacterClip("Wave", 1.6f)
          .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)},
                             {0.3f, Vec3(0, 0, 150)},
                             {1.3f, Vec3(0, 0, 150)},
                             {1.6f, Vec3(0, 0, 6)}})
          .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)},
                                 {0.3f, Vec3(-8, 0, 20)},
                                 {0.5f, Vec3(-8, 0, -25)},
                                 {0.7f, Vec3(-8, 0, 25)},
                                 {0.9f, Vec3(-8, 0, -25)},
                                 {1.1f, Vec3(-8, 0, 25)},
                                 {1.3f, Vec3(-8, 0, 0)},
                                 {1.6f, Vec3(-8, 0, 0)}})
          .Rotate(J::SPINE,
                  {{0, Vec3(0)}, {0.3f, Vec3(0, 0, -3)}, {1.3f, Vec3(0, 0, -3)}, {1.6f, Vec3(0)}})
          .Rotate(J::HEAD,
                  {{0, Vec3(0)}, {0.3f, Vec3(0, 0, 8)}, {1.3f, Vec3(0, 0, 8)}, {1.6f, Vec3(0)}})
          .Face("Smile", {{0, 0}, {0.3f, 100}, {1.3f, 100}, {1.6f, 0}})
          .Build();
  return clip;
}

// The face reacts first, at 0.1 s, then the hop peaks at 0.12. The arms are up at 0.15, held until
// 0.8 and back at rest by the end.
ClipPtr Surprised() {
  static ClipPtr clip =
      CharacterClip("Surprised", 1.0f)
          .Move({{0, Vec3(0)},
                 {0.12f, Vec3(0, 0.09f, -0.03f)},
                 {0.3f, Vec3(0, 0, -0.05f)},
                 {1, Vec3(0)}})
          .Rotate(J::SPINE,
                  {{0, Vec3(0)}, {0.15f, Vec3(-10, 0, 0)}, {0.8f, Vec3(-10, 0, 0)}, {1, Vec3(0)}})
          .Rotate(J::HEAD,
                  {{0, Vec3(0)}, {0.15f, Vec3(-12, 0, 0)}, {0.8f, Vec3(-12, 0, 0)}, {1, Vec3(0)}})
          .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)},
                             {0.15f, Vec3(0, 0, -55)},
                             {0.8f, Vec3(0, 0, -55)},
                             {1, Vec3(0, 0, -6)}})
          .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)},
                             {0.15f, Vec3(0, 0, 55)},
                             {0.8f, Vec3(0, 0, 55)},
                             {1, Vec3(0, 0, 6)}})
          .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)},
                                 {0.15f, Vec3(-70, 0, 0)},
                                 {0.8f, Vec3(-70, 0, 0)},
                                 {1, Vec3(-8, 0, 0)}})
          .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)},
                                 {0.15f, Vec3(-70, 0, 0)},
                                 {0.8f, Vec3(-70, 0, 0)},
                                 {1, Vec3(-8, 0, 0)}})
          .Face("Surprised", {{0, 0}, {0.1f, 100}, {0.8f, 100}, {1, 0}})
          .Build();
  return clip;
}

// The body dips 8 degrees forward, tips back to -88 by 0.8 s, rebounds to -82 and settles. The
// last keys are the lying pose, so the clip ends on the ground. Pain's second 0 key, at 0.1 s,
// keeps it from growing until Surprised starts to fade.
ClipPtr Fall() {
  static ClipPtr clip =
      CharacterClip("Fall", 1.2f)
          .Rotate(J::BODY, {{0, Vec3(0)},
                            {0.15f, Vec3(8, 0, 0)},
                            {0.8f, Vec3(-88, 0, 0)},
                            {0.95f, Vec3(-82, 0, 0)},
                            {1.1f, Vec3(-88, 0, 0)}})
          .Move({{0, Vec3(0)}, {0.8f, Vec3(0, 0.18f, 0)}})
          .Rotate(J::HEAD, {{0, Vec3(0)}, {0.15f, Vec3(-15, 0, 0)}, {0.8f, Vec3(25, 0, 0)}})
          .Rotate(J::ARM_L,
                  {{0, Vec3(0, 0, -6)}, {0.3f, Vec3(-40, 0, -70)}, {0.8f, Vec3(0, 0, -80)}})
          .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.3f, Vec3(-40, 0, 70)}, {0.8f, Vec3(0, 0, 80)}})
          .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)}, {0.8f, Vec3(-25, 0, 0)}})
          .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)}, {0.8f, Vec3(-25, 0, 0)}})
          .Rotate(J::LEG_L, {{0, Vec3(0)}, {0.4f, Vec3(-45, 0, 0)}, {0.9f, Vec3(-20, 0, -5)}})
          .Rotate(J::LEG_R, {{0, Vec3(0)}, {0.5f, Vec3(-25, 0, 0)}, {0.9f, Vec3(-8, 0, 5)}})
          .Rotate(J::SHIN_L, {{0, Vec3(0)}, {0.4f, Vec3(30, 0, 0)}, {0.9f, Vec3(15, 0, 0)}})
          .Face("Surprised", {{0, 0}, {0.1f, 100}, {0.8f, 0}})
          .Face("Pain", {{0, 0}, {0.1f, 0}, {0.8f, 100}})
          .Build();
  return clip;
}

// Spine and head rock together between -12 and 4, thrown back at 0.2, 0.6 and 1.0 s, and the body
// rises 0.02 with each throw. Arms and face hold meanwhile, and all curves are back at their start
// by 1.6.
ClipPtr Laugh() {
  static ClipPtr clip = CharacterClip("Laugh", 1.6f)
                            .Rotate(J::SPINE, {{0, Vec3(0)},
                                               {0.2f, Vec3(-12, 0, 0)},
                                               {0.4f, Vec3(4, 0, 0)},
                                               {0.6f, Vec3(-12, 0, 0)},
                                               {0.8f, Vec3(4, 0, 0)},
                                               {1.0f, Vec3(-12, 0, 0)},
                                               {1.2f, Vec3(4, 0, 0)},
                                               {1.6f, Vec3(0)}})
                            .Rotate(J::HEAD, {{0, Vec3(0)},
                                              {0.2f, Vec3(-12, 0, 0)},
                                              {0.4f, Vec3(4, 0, 0)},
                                              {0.6f, Vec3(-12, 0, 0)},
                                              {0.8f, Vec3(4, 0, 0)},
                                              {1.0f, Vec3(-12, 0, 0)},
                                              {1.2f, Vec3(4, 0, 0)},
                                              {1.6f, Vec3(0)}})
                            .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)},
                                               {0.2f, Vec3(-25, 0, -18)},
                                               {1.3f, Vec3(-25, 0, -18)},
                                               {1.6f, Vec3(0, 0, -6)}})
                            .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)},
                                               {0.2f, Vec3(-25, 0, 18)},
                                               {1.3f, Vec3(-25, 0, 18)},
                                               {1.6f, Vec3(0, 0, 6)}})
                            .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)},
                                                   {0.2f, Vec3(-95, 0, 0)},
                                                   {1.3f, Vec3(-95, 0, 0)},
                                                   {1.6f, Vec3(-8, 0, 0)}})
                            .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)},
                                                   {0.2f, Vec3(-95, 0, 0)},
                                                   {1.3f, Vec3(-95, 0, 0)},
                                                   {1.6f, Vec3(-8, 0, 0)}})
                            .Move({{0, Vec3(0)},
                                   {0.2f, Vec3(0, 0.02f, 0)},
                                   {0.4f, Vec3(0)},
                                   {0.6f, Vec3(0, 0.02f, 0)},
                                   {0.8f, Vec3(0)},
                                   {1.0f, Vec3(0, 0.02f, 0)},
                                   {1.2f, Vec3(0)}})
                            .Face("Smile", {{0, 0}, {0.15f, 100}, {1.4f, 100}, {1.6f, 0}})
                            .Face("A", {{0, 0}, {0.15f, 70}, {1.4f, 70}, {1.6f, 0}})
                            .Face("EyesClosed", {{0, 0}, {0.15f, 60}, {1.4f, 60}, {1.6f, 0}})
                            .Build();
  return clip;
}

// The stomp comes first: the right leg lifts until 0.15 s and is down at 0.25. The head then
// shakes 12 degrees either way until 0.75, and stays bowed by 8 with the spine until 1.2.
ClipPtr Angry() {
  static ClipPtr clip =
      CharacterClip("Angry", 1.4f)
          .Move({{0, Vec3(0)}, {0.15f, Vec3(0, 0.04f, 0)}, {0.25f, Vec3(0)}})
          .Rotate(J::LEG_R, {{0, Vec3(0)}, {0.15f, Vec3(-25, 0, 0)}, {0.25f, Vec3(0)}})
          .Rotate(J::SHIN_R, {{0, Vec3(0)}, {0.15f, Vec3(40, 0, 0)}, {0.25f, Vec3(0)}})
          .Rotate(J::SPINE,
                  {{0, Vec3(0)}, {0.2f, Vec3(8, 0, 0)}, {1.2f, Vec3(8, 0, 0)}, {1.4f, Vec3(0)}})
          .Rotate(J::HEAD, {{0, Vec3(0)},
                            {0.3f, Vec3(8, -12, 0)},
                            {0.45f, Vec3(8, 12, 0)},
                            {0.6f, Vec3(8, -12, 0)},
                            {0.75f, Vec3(8, 12, 0)},
                            {0.9f, Vec3(8, 0, 0)},
                            {1.2f, Vec3(8, 0, 0)},
                            {1.4f, Vec3(0)}})
          .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)},
                             {0.2f, Vec3(10, 0, -20)},
                             {1.2f, Vec3(10, 0, -20)},
                             {1.4f, Vec3(0, 0, -6)}})
          .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)},
                             {0.2f, Vec3(10, 0, 20)},
                             {1.2f, Vec3(10, 0, 20)},
                             {1.4f, Vec3(0, 0, 6)}})
          .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)},
                                 {0.2f, Vec3(-35, 0, 0)},
                                 {1.2f, Vec3(-35, 0, 0)},
                                 {1.4f, Vec3(-8, 0, 0)}})
          .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)},
                                 {0.2f, Vec3(-35, 0, 0)},
                                 {1.2f, Vec3(-35, 0, 0)},
                                 {1.4f, Vec3(-8, 0, 0)}})
          .Face("Angry", {{0, 0}, {0.12f, 100}, {1.2f, 100}, {1.4f, 0}})
          .Build();
  return clip;
}

// The jolt peaks at 0.08 s and takes the rest of the 0.6 s to fade. NewController's 0.05 s blend
// is over before that peak; a longer one would soften it.
ClipPtr Hit() {
  static ClipPtr clip =
      CharacterClip("Hit", 0.6f)
          .Move({{0, Vec3(0)}, {0.08f, Vec3(0, 0, -0.06f)}, {0.6f, Vec3(0)}})
          .Rotate(
              J::SPINE,
              {{0, Vec3(0)}, {0.08f, Vec3(-22, 0, 0)}, {0.35f, Vec3(-8, 0, 0)}, {0.6f, Vec3(0)}})
          .Rotate(
              J::HEAD,
              {{0, Vec3(0)}, {0.08f, Vec3(-25, 0, 0)}, {0.35f, Vec3(-5, 0, 0)}, {0.6f, Vec3(0)}})
          .Rotate(J::ARM_L,
                  {{0, Vec3(0, 0, -6)}, {0.08f, Vec3(-20, 0, -40)}, {0.6f, Vec3(0, 0, -6)}})
          .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.08f, Vec3(-20, 0, 40)}, {0.6f, Vec3(0, 0, 6)}})
          .Face("Pain", {{0, 0}, {0.06f, 100}, {0.35f, 100}, {0.6f, 0}})
          .Build();
  return clip;
}

// Thigh and shin turn by -88 and 88, which cancel out, so the shins stay upright and the hips come
// down by about a thigh's length. A thigh at 88 degrees still spans about 3.5% of its length in
// height, so the drop is slightly less than the whole. The clip ends seated.
ClipPtr Sit() {
  constexpr float DROP = CharacterSizes::THIGH - 0.02f;
  static ClipPtr clip = CharacterClip("Sit", 0.6f)
                            .Move({{0, Vec3(0)}, {0.6f, Vec3(0, -DROP, 0)}})
                            .Rotate(J::LEG_L, {{0, Vec3(0)}, {0.6f, Vec3(-88, 0, -3)}})
                            .Rotate(J::LEG_R, {{0, Vec3(0)}, {0.6f, Vec3(-88, 0, 3)}})
                            .Rotate(J::SHIN_L, {{0, Vec3(0)}, {0.6f, Vec3(88, 0, 0)}})
                            .Rotate(J::SHIN_R, {{0, Vec3(0)}, {0.6f, Vec3(88, 0, 0)}})
                            .Rotate(J::SPINE, {{0, Vec3(0)}, {0.6f, Vec3(4, 0, 0)}})
                            .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)}, {0.6f, Vec3(-30, 0, -8)}})
                            .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.6f, Vec3(-30, 0, 8)}})
                            .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)}, {0.6f, Vec3(-45, 0, 0)}})
                            .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)}, {0.6f, Vec3(-45, 0, 0)}})
                            .Build();
  return clip;
}

// Makes a state reachable from any other by a trigger. An empty `state` names it after the
// trigger. An empty `then` adds no exit, so another transition has to lead out.
void AddTriggeredState(eng::AnimatorController& c, const std::string& trigger, ClipPtr clip,
                       const std::string& state, float fade, const std::string& then) {
  const std::string name = state.empty() ? trigger : state;
  c.AddState(name, std::move(clip));
  // Adding the parameter only when it is not there yet lets several states hang on one trigger, or
  // on one the controller already declares.
  if (c.FindParameter(trigger) < 0) c.AddParameter(trigger, eng::AnimatorParameterType::Trigger);
  c.AddAnyStateTransition(name).When(trigger, ConditionMode::If).Duration(fade);
  if (!then.empty()) c.AddTransition(name, then).ExitTime(1.0f).Duration(0.25f);
}

// One bool drives both ways: set, it leads from `from` to `state`, and cleared, back again. No way
// in is added from other states, so setting the bool elsewhere does not reach `state` until the
// controller is back in `from`.
void AddBoolState(eng::AnimatorController& c, const std::string& name, ClipPtr clip,
                  const std::string& state, const std::string& from, float fade) {
  c.AddState(state, std::move(clip));
  if (c.FindParameter(name) < 0) c.AddParameter(name, eng::AnimatorParameterType::Bool);
  c.AddTransition(from, state).When(name, ConditionMode::If).Duration(fade);
  c.AddTransition(state, from).When(name, ConditionMode::IfNot).Duration(fade);
}

// Returns a controller nobody else holds, so a caller may add its own states before handing it on;
// the clips inside are still the shared ones.
std::shared_ptr<eng::AnimatorController> NewController() {
  namespace P = CharacterParams;
  using eng::AnimatorParameterType;
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Idle", Idle());
  c->AddParameter(P::WALKING, AnimatorParameterType::Bool);
  c->AddParameter(P::RUNNING, AnimatorParameterType::Bool);
  c->AddParameter(P::SITTING, AnimatorParameterType::Bool);
  c->AddParameter(P::GET_UP, AnimatorParameterType::Trigger);

  // Triggers first: Any State transitions are tested before the current state's own.
  AddTriggeredState(*c, P::FALL, Fall(), "Fall", 0.1f, "");
  AddTriggeredState(*c, P::HIT, Hit(), "Hit", 0.05f);
  AddTriggeredState(*c, P::SURPRISED, Surprised(), "Surprised", 0.08f);
  AddTriggeredState(*c, P::ANGRY, Angry(), "Angry", 0.12f);
  AddTriggeredState(*c, P::LAUGH, Laugh(), "Laugh", 0.12f);
  AddTriggeredState(*c, P::WAVE, Wave(), "Wave", 0.12f);
  // Getting up has no clip of its own: it is a 0.5 s blend from lying to standing.
  c->AddTransition("Fall", "Idle").When(P::GET_UP, ConditionMode::If).Duration(0.5f);

  c->AddState("Walk", Walk());
  c->AddState("Run", Run());
  // With both RUNNING and WALKING set, the character ends in Run either way, since Walk leads on
  // to Run as well. WALKING need not be set to run.
  c->AddTransition("Idle", "Run").When(P::RUNNING, ConditionMode::If).Duration(0.15f);
  c->AddTransition("Idle", "Walk").When(P::WALKING, ConditionMode::If).Duration(0.2f);
  c->AddTransition("Walk", "Run").When(P::RUNNING, ConditionMode::If).Duration(0.15f);
  c->AddTransition("Walk", "Idle").When(P::WALKING, ConditionMode::IfNot).Duration(0.2f);
  // The two ways out of Run exclude each other through WALKING: RUNNING cleared with WALKING set
  // slows to Walk, both cleared stops in Idle. Without the WALKING tests both would match at once.
  c->AddTransition("Run", "Walk")
      .When(P::RUNNING, ConditionMode::IfNot)
      .When(P::WALKING, ConditionMode::If)
      .Duration(0.15f);
  c->AddTransition("Run", "Idle")
      .When(P::RUNNING, ConditionMode::IfNot)
      .When(P::WALKING, ConditionMode::IfNot)
      .Duration(0.2f);
  // Sitting starts from Idle only, so a walking character with SITTING set first has to stop:
  // clearing WALKING leads to Idle, and from there to Sit.
  AddBoolState(*c, P::SITTING, Sit(), "Sit", "Idle", 0.3f);
  return c;
}

// Built on the first call. The pointer is to const, so no user can add states that the others
// would see; take a controller from NewController for a variant.
std::shared_ptr<const eng::AnimatorController> Controller() {
  static std::shared_ptr<const eng::AnimatorController> shared = NewController();
  return shared;
}

}  // namespace CharacterAnimations

}  // namespace mischief
