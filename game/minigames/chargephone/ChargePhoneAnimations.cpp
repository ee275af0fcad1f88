/*
 * Builds the phone's two clips and the controller that switches between them. Idle keeps the
 * charging parts hidden while the red sliver blinks; the manager's trigger moves any state to
 * Charge, which drives the same four parts. Both clips key all four, so neither depends on what
 * the other left behind.
 */
#include "game/minigames/chargephone/ChargePhoneAnimations.h"

#include "game/minigames/chargephone/ChargePhoneGameManager.h"

namespace mischief::chargephone {

namespace {
using eng::KeyEase;
using eng::Vec3;
namespace P = PhoneParts;

constexpr Vec3 HIDDEN{0.0f, 1.0f, 1.0f};  // squashed to nothing along x
constexpr Vec3 SHOWN{1.0f};
// A fraction of full width, so the green shows from the first frame of charging.
constexpr float EMPTY = 0.08f;  // what the green fill starts from

eng::ClipPtr Idle() {
  auto c = std::make_shared<eng::AnimationClip>("Idle", 1.0f, true);
  // Step keys give a hard blink: on for 0.6 s, off for 0.4 s, with no squeezing in between.
  c->Scale(P::LOW_FILL)
      .Add(0.0f, SHOWN, KeyEase::Step)
      .Add(0.6f, HIDDEN, KeyEase::Step)
      .Add(1.0f, HIDDEN);
  c->Scale(P::FILL).Add(0.0f, HIDDEN).Add(1.0f, HIDDEN);
  c->Scale(P::BOLT).Add(0.0f, Vec3(0.0f)).Add(1.0f, Vec3(0.0f));
  c->Scale(P::GLOW).Add(0.0f, Vec3(0.0f)).Add(1.0f, Vec3(0.0f));
  return c;
}

eng::ClipPtr Charge() {
  auto c = std::make_shared<eng::AnimationClip>("Charge", CHARGE_SECONDS);
  c->Scale(P::LOW_FILL).Add(0.0f, HIDDEN).Add(CHARGE_SECONDS, HIDDEN);
  c->Scale(P::FILL).Add(0.0f, Vec3(EMPTY, 1.0f, 1.0f)).Add(CHARGE_SECONDS, SHOWN, KeyEase::Smooth);
  // The bolt pops in, overshooting a little.
  c->Scale(P::BOLT)
      .Add(0.0f, Vec3(0.0f))
      .Add(0.2f, Vec3(1.3f), KeyEase::Smooth)
      .Add(0.35f, SHOWN)
      .Add(CHARGE_SECONDS, SHOWN);
  c->Scale(P::GLOW).Add(0.0f, Vec3(0.0f)).Add(0.15f, SHOWN).Add(CHARGE_SECONDS, SHOWN);
  return c;
}

std::shared_ptr<const eng::AnimatorController> Build() {
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Idle", Idle()).loop = true;
  c->AddState("Charge", Charge());
  c->AddParameter(ChargePhoneGameManager::CHARGE, eng::AnimatorParameterType::Trigger);
  c->AddAnyStateTransition("Charge").When(ChargePhoneGameManager::CHARGE, eng::ConditionMode::If);
  return c;
}
}  // namespace

std::shared_ptr<const eng::AnimatorController> PhoneController() {
  // Built on the first call and then shared by each phone; it is const because a change would
  // reach them all.
  static std::shared_ptr<const eng::AnimatorController> controller = Build();
  return controller;
}

}  // namespace mischief::chargephone
