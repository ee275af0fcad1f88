/*
 * Pours liquid as a stream of small physics drops, in two ways. FluidSpawner instantiates copies
 * of its first template, while PrankCoffeeFluidSpawner switches on objects it already holds. Both
 * run as coroutines that wait out a start delay, fill a DropLaunch with random offsets for each
 * drop, and hand it to LaunchDrop, which writes the drop's state. CreateLiquid makes the parent
 * object before it starts the chain from SpawnAll to DropLoop, so that parent is there when copies
 * are made.
 */
#include "game/toolkit/FluidSpawner.h"

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/MetaballRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Random.h"
#include "game/toolkit/MetaballParticleClass.h"

namespace mischief {

eng::Template MakeDropTemplate(std::string path, float radius, const eng::Color& color,
                               float spriteScale) {
  // The values are captured by copy because the template runs this builder after the caller's
  // arguments may be gone.
  return eng::Template(std::move(path), [radius, color, spriteScale]() -> eng::GameObject& {
    auto& go = eng::GameObject::Create("Drop");
    go.tag = MetaballParticleClass::DROP_TAG;
    // The width is a multiple of the collider's diameter: radius 0.1 with scale 2.5 gives 2.5 * 2
    // * 0.1 = 0.5.
    eng::MetaballRenderer::DropSprite(go, color, spriteScale * 2.0f * radius);
    auto& rb = go.AddComponent<eng::Rigidbody2D>();
    rb.SetFreezeRotation(true);
    auto& c = go.AddComponent<eng::CircleCollider2D>();
    c.SetRadius(radius);
    c.SetFriction(0.05f);
    go.AddComponent<MetaballParticleClass>();
    return go;
  });
}

void LaunchDrop(MetaballParticleClass& drop, const DropLaunch& l, float scaleJitter) {
  drop.LifeTime = l.lifeTime;
  drop.isMainColor = l.isMainColor;
  drop.SetSpriteColor(l.color);
  // Jitter is added, not multiplied: size 0.45 with jitter -0.03 gives a scale of 0.42.
  const float s = l.size + scaleJitter;
  drop.transform().SetLocalScale(eng::Vec3(s, s, 1.0f));
  drop.transform().SetPosition(l.position);
  drop.SetActive(true);
  drop.witinTarget = false;
  drop.firstPos = eng::Vec3(0.0f);
  // Both components must be exactly zero for the fallback, so (0, -1) is kept as a real velocity.
  const bool still = l.velocity.x == 0.0f && l.velocity.y == 0.0f;
  if (eng::Rigidbody2D* rb = drop.rb.Get()) rb->SetVelocity(still ? l.initSpeed : l.velocity);
}

// ---------------------------------------------------------------------------------------------

std::string FluidSpawner::Problem() const {
  if (WaterDropsObjects.empty()) return "FluidSpawner.WaterDropsObjects is empty";
  // Only entry 0 is checked because DropLoop copies no other.
  if (!WaterDropsObjects[0]) return "FluidSpawner.WaterDropsObjects[0] is not a drop template";
  return {};
}

void FluidSpawner::CreateLiquid() {
  auto& h = eng::GameObject::Create("_metaBalls");
  _parent = &h;
  StartCoroutine(SpawnAll());
}

eng::Coroutine FluidSpawner::SpawnAll() {
  co_await eng::Wait(delaySpawn);
  // The position is read after the delay and passed by value, so the whole pour stays around this
  // one point even if the spawner moves later.
  StartCoroutine(DropLoop(transform().position(), initSpeed, 0.0f));
}

eng::Coroutine FluidSpawner::DropLoop(eng::Vec3 at, eng::Vec2 velocity, float startDelay) {
  if (startDelay > 0.0f)
    co_await eng::Wait(startDelay);
  else
    co_await eng::NextFrame{};
  _breakLoop = false;
  isWaterInScene_ = true;
  if (const std::string problem = Problem(); !problem.empty()) {
    eng::LogLine("error: " + problem + "; nothing poured");
    // With a zero count the loop below makes no pass, and control still reaches the closing steps.
    DefaultCount = 0;
  }
  eng::Random& rng = eng::Random::Global();
  for (int n = 0; n < DefaultCount; ++n) {
    if (_breakLoop) break;
    // Looked up again for each drop, so a holder assigned during the pour takes the drops that
    // follow.
    eng::Transform* under = holder ? holder.Get() : (_parent ? &_parent->transform() : nullptr);
    eng::GameObject& copy = WaterDropsObjects[0].Instantiate(under);
    auto* drop = copy.GetComponent<MetaballParticleClass>();
    if (!drop) {
      eng::LogLine(
          "error: FluidSpawner.WaterDropsObjects[0] makes no MetaballParticleClass; "
          "the pour stops");
      // The copy is already in the scene, so it is removed before the loop ends.
      eng::Destroy(copy);
      break;
    }
    // A copy of a template that is itself a live drop would report itself active: it is new.
    drop->ResetInactive();
    drops_.emplace_back(drop);
    DropLaunch l;
    l.lifeTime = LifeTime;
    l.isMainColor = isMainColor;
    l.color = FillColor;
    l.size = size;
    // j varies the size, while a and b shift the place on x and y.
    const float j = rng.Range(-randomRangeSpawn, randomRangeSpawn);
    const float a = rng.Range(-PLACE_JITTER, PLACE_JITTER);
    const float b = rng.Range(-PLACE_JITTER, PLACE_JITTER);
    l.position = at + eng::Vec3(a, b, 0.0f);
    l.velocity = velocity;
    l.initSpeed = initSpeed;
    LaunchDrop(*drop, l, j);
    co_await eng::Wait(DelayBetweenParticles);
  }
  co_await eng::EndOfFrame{};
  alreadySpawned = true;
}

// ---------------------------------------------------------------------------------------------

void PrankCoffeeFluidSpawner::Awake() {
  auto& h = eng::GameObject::Create("_metaBalls");
  _parent = &h;
}

std::string PrankCoffeeFluidSpawner::Problem() const {
  if (WaterDropsObjects.empty()) return "PrankCoffeeFluidSpawner.WaterDropsObjects is empty";
  for (size_t i = 0; i < WaterDropsObjects.size(); ++i) {
    const eng::GameObject* go = WaterDropsObjects[i].Get();
    if (!go || !go->GetComponent<MetaballParticleClass>())
      return "PrankCoffeeFluidSpawner.WaterDropsObjects[" + std::to_string(i) + "] is not a drop";
  }
  return {};
}

void PrankCoffeeFluidSpawner::Spawnnn() {
  StartCoroutine(SpawnAll());
}

eng::Coroutine PrankCoffeeFluidSpawner::SpawnAll() {
  co_await eng::Wait(delaySpawn);
  co_await eng::NextFrame{};
  eng::Random& rng = eng::Random::Global();
  for (const auto& ref : WaterDropsObjects) {
    eng::GameObject* go = ref.Get();
    if (!go) continue;
    go->SetActive(true);
    auto* drop = go->GetComponent<MetaballParticleClass>();
    // Active() is the drop's own state, set by LaunchDrop, and not the object switch above; a
    // repeated pour therefore leaves running drops as they are.
    if (!drop || drop->Active()) continue;
    DropLaunch l;
    l.lifeTime = LifeTime;
    l.isMainColor = true;
    l.color = FillColor;
    l.size = size;
    const float trailTime = rng.Range(0.15f, 0.25f);
    const float j = rng.Range(-randomSizeLiquid, randomSizeLiquid);
    const float a = rng.Range(-randomRangeSpawn, randomRangeSpawn);
    const float b = rng.Range(-randomRangeSpawn, randomRangeSpawn);
    const float c = rng.Range(-randomRangeSpawn, randomRangeSpawn);
    // Read for each drop, so the stream follows a moving spawner, unlike DropLoop with its fixed
    // point.
    l.position = transform().position() + eng::Vec3(a, b, c);
    l.velocity = eng::Vec2(initSpeed.x, initSpeed.y);
    // Both speeds are equal, so the zero-velocity fallback in LaunchDrop changes nothing here.
    l.initSpeed = l.velocity;
    if (drop->tr) drop->tr->time = trailTime;
    LaunchDrop(*drop, l, j);
    ++poured_;
    co_await eng::Wait(DelayBetweenParticles);
  }
}

}  // namespace mischief
