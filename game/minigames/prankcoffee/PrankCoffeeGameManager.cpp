/*
 * Runs one round from the choice of bottle to the result. Init picks the victim and wires the
 * menu, and the sequences call back through the entries defined in Awake. SelectedBottle starts
 * PourSequence, which paces the pour with awaits while Update does the per-frame fill and stir;
 * the two meet in isFillingLiquid and mixLeft_. currentBottle both blocks a second choice and
 * supplies the colours for the liquid and the face.
 */
#include "game/minigames/prankcoffee/PrankCoffeeGameManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/content/CharacterAnimations.h"
#include "game/core/Variants.h"

namespace mischief::prankcoffee {

namespace {
// Does not clamp t; callers keep it within 0 to 1.
eng::Color Lerp(const eng::Color& a, const eng::Color& b, float t) {
  return a + (b - a) * t;
}

// Local position and rotation from (p0, e0) to (p1, e1) over `seconds`, frame by frame.
eng::Coroutine Move(eng::Ref<eng::Transform> t, eng::Vec3 p1, std::optional<eng::Vec3> e1,
                    float seconds) {
  if (!t) co_return;
  // The start pose is read here, so consecutive moves continue from wherever the last one stopped.
  // Without e1 the rotation is held.
  const eng::Vec3 p0 = t->localPosition();
  const eng::Quat q0 = t->localRotation();
  const eng::Quat q1 = e1 ? eng::Quat(glm::radians(*e1)) : q0;
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    co_await eng::NextFrame{};
    // The target may have been destroyed during the wait, so it is tested after every resume.
    if (!t) co_return;
    elapsed += eng::World::Current().clock.DeltaTime();
    // Halfway through a 1.5 s move k is 0.5 and the eased value 0.75. The clamp makes the last
    // frame land exactly on the target.
    const float k = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    // The tween library's default ease: out-quad.
    const float e = 1.0f - (1.0f - k) * (1.0f - k);
    t->SetLocalPosition(p0 + (p1 - p0) * e);
    t->SetLocalRotation(glm::slerp(q0, q1, e));
  }
}
}  // namespace

// Null when the current game is of another kind, so callers must test the result.
PrankCoffeeGameManager* PrankCoffeeGameManager::GetInstance() {
  return dynamic_cast<PrankCoffeeGameManager*>(BaseGameManager::Instance());
}

void PrankCoffeeGameManager::Awake() {
  BaseGameManager::Awake();
  DefineEntry("GoToMixCoffee", [this] { GoToMixCoffee(); });
  DefineEntry("HidePhone", [this] { HidePhone(); });
  DefineEntry("GrabCoffeeCup", [this] { GrabCoffeeCup(); });
  DefineEntry("AnimYellingOpenMouth", [this] { AnimYellingOpenMouth(); });
  DefineEntry("GotoResultWin", [this] { GotoResultTimeLine(true); });
  DefineEntry("GotoResultLose", [this] { GotoResultTimeLine(false); });
  DefineEntry("SetLiquidTextureDefault", [this] { SetLiquidTextureDefault(); });
}

void PrankCoffeeGameManager::Init(const PrankCoffeeDataSet& data) {
  targetIndex = data.TargetIndex;
  const eng::Ref<PrankCoffeeVictim> victim =
      ShowVariant(victims, targetIndex, "PrankCoffee", "TargetIndex");
  // Copied before StartGame because DelayStartGame shows the phone and tints the face, and both
  // steps silently skip an empty Ref.
  if (PrankCoffeeVictim* v = victim.Get()) {
    rightHand = v->RightHand;
    targetHead = v->TargetHead;
    phone = v->Phone;
    faceMaterialIndex = v->FaceMaterialIndex;
    victimAnimator = v->gameObject().GetComponent<eng::Animator>();
    skinParts_ = v->skinParts;
  }
  StartGame();
  if (DefaultSelectMenuGameUI* menu = gameUI.Get()) {
    std::vector<SelectableElement*> items;
    for (const auto& b : prankBottles)
      if (b) items.push_back(b.Get());
    menu->SetButton(items, false);
    // The lambda captures a raw this, so the subscription is tied to this component's life.
    menu->OnItemSelected
        .Subscribe([this](const eng::Ref<SelectableElement>& item) {
          if (SelectableElement* s = item.Get()) SelectedBottle(*s);
        })
        .AddTo(*this);
  }
}

eng::Coroutine PrankCoffeeGameManager::DelayStartGame() {
  co_await eng::NextFrame{};
  if (gameUI) gameUI->Hide();
  if (cameraIngame) cameraIngame->gameObject().SetActive(false);
  for (const auto& b : prankBottles)
    if (b) b->gameObject().SetActive(false);
  if (phone) phone->SetActive(true);
  if (coffeeCup) coffeeCup->SetActive(true);
  isFillWrong = false;
  // Same level as the threshold in StepFill, so the surface does not jump when the pour begins to
  // show.
  percentLiquid = 0.2f;
  if (LiquidPrankCoffee* l = coffeeLiquidInside.Get()) {
    l->SetProgress(0.2f);
    l->SetTopColor(coffeeBaseColor);
    l->SetColor(coffeeBaseColor);
  }
  SetLiquidTextureDefault();
  // White leaves the face as built. If the head is set, this first call also records the untinted
  // colours that later tints start from.
  SetFaceColor(eng::Color(1.0f));
  if (effectFire) effectFire->Stop();
  SetPhase("Intro");
}

void PrankCoffeeGameManager::GoToMixCoffee() {
  // A cue that arrives again after the intro must not reopen the menu.
  if (gameState() != GameState::Prepare) return;
  SetGameState(GameState::Playing);
  SetPhase("Choose");
  if (gameUI) gameUI->Show();
}

void PrankCoffeeGameManager::SelectedBottle(SelectableElement& item) {
  auto* bottle = dynamic_cast<PrankBottle*>(&item);
  // One choice only, and only while the menu is offered.
  if (!bottle || currentBottle || !IsPlaying()) return;
  currentBottle = bottle;
  if (gameUI) gameUI->Hide();
  if (_roomBtnObj) _roomBtnObj->SetActive(false);
  isFillWrong = !bottle->isPrankLiquid;
  bottle->gameObject().SetActive(true);
  SetPhase("Pour");
  StartCoroutine(PourSequence(bottle));
  // Needs currentBottle, set above, for the upper colour. StepFill then raises the texture's alpha
  // during the pour.
  SetLiquidTexture();
}

// Two moves of 1.5 s, a 2 s hold, pauses of 0.5 s and 1 s and a 1.5 s exit add up to about 8 s.
eng::Coroutine PrankCoffeeGameManager::PourSequence(eng::Ref<PrankBottle> bottle) {
  eng::Ref<eng::Transform> t = &bottle->transform();
  t->SetLocalPosition(START_POS);
  t->SetLocalEulerAngles(START_EULER);
  eng::Audio::Shared().Play("whoosh");
  co_await Move(t, bottle->pourPos1, std::nullopt, MOVE_SECONDS);
  co_await Move(t, bottle->pourPos2, POUR_EULER, MOVE_SECONDS);
  if (!bottle) co_return;
  if (PrankCoffeeFluidSpawner* s = bottle->droplet.Get()) s->Spawnnn();
  // The counter starts below the resting 0.2, so at 0.12 per second the level begins to rise after
  // about 0.83 s and ends near 0.34.
  percentLiquid = 0.1f;
  isFillingLiquid = true;
  eng::Audio::Shared().Play("squish");
  // The position is unchanged and the tilt goes only from 10 to 10.1 degrees, so this is in effect
  // a 2 s wait while Update fills the cup.
  co_await Move(t, t->localPosition(), HOLD_EULER, POUR_HOLD);
  if (coffeeLiquidInside) coffeeLiquidInside->SetTextureAlpha(1.0f);
  isFillingLiquid = false;
  co_await eng::Wait(MIX_PAUSE);
  // Only starts the stir, which Update carries on for 2 s. The pause and exit that follow take 2.5
  // s, so it is over before the result sequence.
  MixCoffee();
  co_await eng::Wait(LEAVE_PAUSE);
  co_await Move(t, LEAVE_POS, std::nullopt, MOVE_SECONDS);
  // Move returns quietly when its target is gone, so the bottle is tested before it is used again.
  if (!bottle) co_return;
  bottle->gameObject().SetActive(false);
  SetPhase(isFillWrong ? "Shrug" : "Prank");
  eng::Timeline* result = isFillWrong ? loseTimeline.Get() : prankTimeline.Get();
  // Without a sequence nothing would call the result entries, so the round is ended directly.
  if (result)
    result->Play();
  else
    GotoResultTimeLine(!isFillWrong);
}

std::shared_ptr<eng::Texture> PrankCoffeeGameManager::LayerTexture(const eng::Color& c0,
                                                                   const eng::Color& c1) {
  auto tex = eng::Texture::Create(TEXTURE_SIZE, TEXTURE_SIZE, c0);
  for (int x = 0; x < TEXTURE_SIZE; ++x) {
    // The wave repeats every 20 columns and shifts the blend band by up to 2 rows. At x = 5 the
    // sine is 1 and the band runs from 72 to 82, so y = 77 is an even mix.
    const float w = std::sin(static_cast<float>(x) * std::numbers::pi_v<float> / 10.0f);
    const float lower = 70.0f + 2.0f * w, upper = 80.0f + 2.0f * w;
    for (int y = 0; y < TEXTURE_SIZE; ++y) {
      const float fy = static_cast<float>(y);
      eng::Color c = c0;
      if (fy > upper)
        c = c1;
      else if (fy >= lower)
        c = Lerp(c0, c1, std::clamp((fy - lower) / (upper - lower), 0.0f, 1.0f));
      tex->SetPixel(x, y, c);
    }
  }
  return tex;
}

void PrankCoffeeGameManager::SetLiquidTexture() {
  if (!coffeeLiquidInside || !currentBottle) return;
  coffeeLiquidInside->SetTexture(LayerTexture(coffeeBaseColor, currentBottle->liquidColor));
}

void PrankCoffeeGameManager::SetLiquidTextureDefault() {
  if (!coffeeLiquidInside) return;
  coffeeLiquidInside->SetTexture(eng::Texture::Create(TEXTURE_SIZE, TEXTURE_SIZE, coffeeBaseColor));
}

void PrankCoffeeGameManager::Update() {
  const float dt = world().clock.DeltaTime();
  if (isFillingLiquid) StepFill(dt);
  if (mixLeft_ > 0.0f) StepMix(dt);
}

void PrankCoffeeGameManager::StepFill(float dt) {
  percentLiquid += FILL_RATE * dt;
  texAlpha += TEX_ALPHA_RATE * dt;
  // Both counters advance before this test, so time spent below the resting level still counts
  // towards the fade.
  if (percentLiquid <= 0.2f || !coffeeLiquidInside || !currentBottle) return;
  LiquidPrankCoffee& l = *coffeeLiquidInside;
  const eng::Color c0 = coffeeBaseColor, c1 = currentBottle->liquidColor;
  l.SetProgress(percentLiquid);
  l.SetTextureAlpha(texAlpha);
  // texAlpha reaches about 1 by the end of the 2 s pour, so the body goes at most some 30 %
  // towards white.
  const float k = std::clamp(0.3f * texAlpha, 0.0f, 1.0f);
  l.SetColor(Lerp(c0, eng::Color(1.0f), k));
  l.Shake(0.5f * dt);
  // The surface is already 60 % bottle colour at level 0.2 and fully so at one third, just before
  // the pour ends.
  l.SetTopColor(Lerp(c0, c1, std::clamp(3.0f * percentLiquid, 0.0f, 1.0f)));
}

void PrankCoffeeGameManager::MixCoffee() {
  if (!coffeeCup || !coffeeLiquidInside || !currentBottle) return;
  // The centre is taken once; reading the cup's position every frame would make the circle drift.
  mixCenter_ = coffeeCup->transform().position();
  mixColor_ = Lerp(coffeeBaseColor, currentBottle->liquidColor, 0.35f);
  mixTopStart_ = coffeeLiquidInside->GetTopColor();
  coffeeLiquidInside->SetColor(mixColor_);
  mixLeft_ = MIX_SECONDS;
  eng::Audio::Shared().Play("swing");
}

void PrankCoffeeGameManager::StepMix(float dt) {
  if (!coffeeCup || !coffeeLiquidInside) {
    mixLeft_ = 0.0f;
    return;
  }
  // Falls from 8 pi to 0 as the time runs out, which is four turns in 2 s, starting and ending to
  // the right of the centre.
  const float theta = 8.0f * std::numbers::pi_v<float> * mixLeft_ / MIX_SECONDS;
  coffeeCup->transform().SetPosition(
      mixCenter_ +
      MIX_RADIUS * (std::sin(theta) * eng::VEC3_FORWARD + std::cos(theta) * eng::VEC3_RIGHT));
  const eng::Color bright = mixColor_ * 1.3f;
  // mixLeft_ counts down, so the surface goes from its colour after the pour to the brightened
  // mix.
  coffeeLiquidInside->SetTopColor(
      Lerp(bright, mixTopStart_, std::clamp(mixLeft_ / MIX_SECONDS, 0.0f, 1.0f)));
  coffeeLiquidInside->Shake(0.5f * dt);
  mixLeft_ -= dt;
  // The last frame would leave a little below zero: the layer is simply gone.
  coffeeLiquidInside->SetTextureAlpha(std::max(mixLeft_, 0.0f) / MIX_SECONDS);
}

void PrankCoffeeGameManager::HidePhone() {
  if (phone) phone->SetActive(false);
}

void PrankCoffeeGameManager::GrabCoffeeCup() {
  if (!coffeeCup || !rightHand) return;
  // Ends any stir first, or StepMix would keep setting a world position and pull the cup out of
  // the hand.
  mixLeft_ = 0.0f;
  eng::Transform& t = coffeeCup->transform();
  t.SetParent(rightHand.Get(), false);
  // Set after the change of parent, since both values are relative to the hand.
  t.SetLocalPosition(CUP_IN_HAND_POS);
  t.SetLocalEulerAngles(CUP_IN_HAND_EULER);
  coffeeCup->SetActive(true);
}

void PrankCoffeeGameManager::AnimYellingOpenMouth() {
  if (!currentBottle) return;
  const auto& fires = currentBottle->effectFires;
  effectFire = {};
  // An index within the list takes its own entry even if that is empty, leaving no fire. Only an
  // index outside it goes to PickVariant, and not when the list is empty.
  if (targetIndex >= 0 && targetIndex < static_cast<int>(fires.size()))
    effectFire = fires[static_cast<size_t>(targetIndex)];
  else if (!fires.empty())
    effectFire = fires[PickVariant(targetIndex, fires.size(), "PrankCoffee", "effectFires")];
  if (effectFire) {
    effectFire->gameObject().SetActive(true);
    effectFire->Play();
  }
  SetFaceColor(currentBottle->faceColor);
  eng::Audio::Shared().Play("boom");
}

void PrankCoffeeGameManager::SetFaceColor(const eng::Color& c) {
  eng::MeshRenderer* head = targetHead.Get();
  if (!head || head->sharedMaterials().empty()) return;
  const size_t i = PickVariant(faceMaterialIndex, head->sharedMaterials().size(), "PrankCoffee",
                               "FaceMaterialIndex");
  // Our faces are coloured by their material, not a texture: white is the face as built, and
  // a colour tints it.
  if (!faceBaseTaken_) {
    // Base colours are taken once and each call multiplies them afresh, so tints do not pile up: a
    // green factor of 0.4 applied twice stays 0.4 instead of becoming 0.16.
    faceBase_ = head->sharedMaterials()[i] ? head->sharedMaterials()[i]->color() : eng::Color(1.0f);
    // An empty part still adds a white entry, which keeps skinBase_ and skinParts_ matched by
    // index.
    for (const auto& part : skinParts_)
      skinBase_.push_back(part && part->sharedMaterial() ? part->sharedMaterial()->color()
                                                         : eng::Color(1.0f));
    faceBaseTaken_ = true;
  }
  head->material(i).SetColor(faceBase_ * c);
  for (size_t k = 0; k < skinParts_.size() && k < skinBase_.size(); ++k)
    if (skinParts_[k]) skinParts_[k]->material().SetColor(skinBase_[k] * c);
}

void PrankCoffeeGameManager::GotoResultTimeLine(bool isWin) {
  if (isWin)
    WinGame(RESULT_DELAY);
  else
    LoseGame(RESULT_DELAY);
}

void PrankCoffeeGameManager::WinGame(float delay) {
  // The first result stands; a later call neither changes it nor plays a second sound.
  if (HasResult()) return;
  eng::Audio::Shared().Play("win");
  Win(delay);
}

void PrankCoffeeGameManager::LoseGame(float delay) {
  if (HasResult()) return;
  eng::Audio::Shared().Play("fail");
  Lose(delay);
}

}  // namespace mischief::prankcoffee
