/*
 * Keeps a duellist's health, clothes, hand prop and animator in step. SetTrigger drives the
 * animation and the prop from one string, while TakeDamage moves through the clothing layers and
 * announces the defeat.
 */
#include "game/minigames/baseballfist/BaseBallFistPlayer.h"

#include "game/minigames/baseballfist/BaseBallFistAnimations.h"

namespace mischief::baseballfist {

namespace P = BaseBallFistParams;

void BaseBallFistPlayer::ClothLayer::Enable(bool isTrue) const {
  for (const auto& c : cloths)
    if (c) c->SetActive(isTrue);
}

void BaseBallFistPlayer::Awake() {
  if (!anim) anim = eng::Ref<eng::Animator>(gameObject().GetComponent<eng::Animator>());
  layer2.Enable(false);
  layer3.Enable(false);
  layer1.Enable(true);
  ShowHand("");
}

void BaseBallFistPlayer::SetTrigger(const std::string& animString) {
  if (anim) anim->SetTrigger(animString);
  ShowHand(animString);
}

void BaseBallFistPlayer::ShowHand(const std::string& name) {
  for (const auto& h : hands)
    if (h) h->SetActive(h->name == name);
}

void BaseBallFistPlayer::Prepare(bool isTrue) {
  if (anim) anim->SetBool(P::PREPARE, isTrue);
  if (isTrue) ShowHand("");
}

void BaseBallFistPlayer::SetDone() {
  if (anim) anim->SetBool(P::DONE, true);
}

void BaseBallFistPlayer::TakeDamage() {
  const int was = HP;
  HP -= 1;
  // The lowered HP is the index of the heart just lost: from 2 to 1 hides hearts[1], then from 1
  // to 0 hides hearts[0].
  if (HP >= 0 && HP < static_cast<int>(hearts.size()) && hearts[size_t(HP)])
    hearts[size_t(HP)]->SetActive(false);
  if (was == START_HP) {
    layer1.Enable(false);
    layer3.Enable(false);
    layer2.Enable(true);
  }
  if (HP <= 0) {
    layer1.Enable(false);
    layer2.Enable(false);
    layer3.Enable(true);
    if (anim) anim->SetBool(P::DEFEATED, true);
    // Published last, so a subscriber finds the health, clothes and animator already in their
    // defeated state.
    PlayerDied.OnNext(this);
  }
}

}  // namespace mischief::baseballfist
