/*
 * Builds the printer's four clips and the state graph that joins them. Each clip drives the same
 * three tracks, lid, paper and roller, so a state never depends on the pose its predecessor left
 * behind. Open runs out into the looping Idle, and the Print trigger starts the feed, which runs
 * out into the looping Printed.
 */
#include "game/minigames/printer/PrinterAnimations.h"

#include "engine/anim/AnimationClip.h"

namespace mischief::printer {

namespace {
using eng::KeyEase;
using eng::Vec3;
namespace P = PrinterParts;

constexpr Vec3 LID_SHUT{0.0f};

std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length, bool loop) {
  return std::make_shared<eng::AnimationClip>(name, length, loop);
}

eng::ClipPtr Open() {
  auto c = Clip("Open", 0.6f, false);
  // The lid swings 6 degrees too far, to 110 at 0.45 s, then falls back to 104.
  c->EulerRotation(P::LID)
      .Add(0.0f, LID_SHUT, KeyEase::Smooth)
      .Add(0.45f, P::LID_OPEN + Vec3(6, 0, 0), KeyEase::Smooth)
      .Add(0.6f, P::LID_OPEN);
  c->Position(P::PAPER).Add(0.0f, P::PAPER_IN);
  c->EulerRotation(P::ROLLER).Add(0.0f, Vec3(0));
  return c;
}

eng::ClipPtr Idle() {
  auto c = Clip("Idle", 1.0f, true);
  c->EulerRotation(P::LID).Add(0.0f, P::LID_OPEN).Add(1.0f, P::LID_OPEN);
  c->Position(P::PAPER).Add(0.0f, P::PAPER_IN);
  c->EulerRotation(P::ROLLER).Add(0.0f, Vec3(0));
  return c;
}

// The photo creeps out in short feeds, as printers do, then slides onto the tray.
eng::ClipPtr Print() {
  auto c = Clip("Print", 1.6f, false);
  c->EulerRotation(P::LID).Add(0.0f, P::LID_OPEN).Add(1.6f, P::LID_OPEN);
  // A quarter of the way out. Three feeds bring z from 0.05 to -0.6475, and the final slide covers
  // the rest.
  const Vec3 step = (P::PAPER_OUT - P::PAPER_IN) * 0.25f;
  auto& paper = c->Position(P::PAPER);
  paper.Add(0.0f, P::PAPER_IN);
  for (int i = 1; i <= 3; ++i) {
    // Each feed is a pair of keys with the same position, 0.1 s apart: the paper moves until 0.2
    // s, rests until 0.3 s, moves until 0.5 s, and so on.
    paper.Add(0.3f * i - 0.1f, P::PAPER_IN + step * float(i), KeyEase::Linear);
    paper.Add(0.3f * i, P::PAPER_IN + step * float(i));
  }
  // Slides 0.04 beyond the resting place, then settles back.
  paper.Add(1.35f, P::PAPER_OUT + Vec3(0, 0, -0.04f), KeyEase::Smooth);
  paper.Add(1.6f, P::PAPER_OUT);
  // Two whole turns end in the same pose as 0 degrees, so the roller looks unchanged when Printed
  // sets it to 0.
  c->EulerRotation(P::ROLLER)
      .Add(0.0f, Vec3(0))
      .Add(1.3f, Vec3(-720, 0, 0))
      .Add(1.6f, Vec3(-720, 0, 0));
  return c;
}

eng::ClipPtr Printed() {
  auto c = Clip("Printed", 1.0f, true);
  c->EulerRotation(P::LID).Add(0.0f, P::LID_OPEN).Add(1.0f, P::LID_OPEN);
  c->Position(P::PAPER).Add(0.0f, P::PAPER_OUT);
  c->EulerRotation(P::ROLLER).Add(0.0f, Vec3(0));
  return c;
}

std::shared_ptr<const eng::AnimatorController> Build() {
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Open", Open());
  c->AddState("Idle", Idle());
  c->AddState("Print", Print());
  c->AddState("Printed", Printed());
  c->AddParameter("Print", eng::AnimatorParameterType::Trigger);
  c->AddTransition("Open", "Idle").ExitTime(1.0f);
  // Leaves from any state, so a trigger that comes while the lid is still opening is not held up
  // until Idle.
  c->AddAnyStateTransition("Print").When("Print", eng::ConditionMode::If).Duration(0.05f);
  c->AddTransition("Print", "Printed").ExitTime(1.0f);
  return c;
}
}  // namespace

std::shared_ptr<const eng::AnimatorController> PrinterController() {
  // Built on the first call and shared by every later caller, which is why it is handed out as
  // const.
  static std::shared_ptr<const eng::AnimatorController> controller = Build();
  return controller;
}

}  // namespace mischief::printer
