#pragma once
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/time/Coroutine.h"

namespace mischief {

class MetaballParticleClass;

// A drop template for the spawners: a tagged 2D body with a circle collider of `radius`, its
// MetaballParticleClass and a soft sprite on the metaball layer, `spriteScale` times the
// collider's width.
eng::Template MakeDropTemplate(std::string path, float radius, const eng::Color& color,
                               float spriteScale = 2.5f);

// Launches one drop: life, colour, width, scale, place and velocity as a spawner gives them
// (`velocity` zero falls back to `initSpeed`), then Active. Shared by both spawners.
struct DropLaunch {
  float lifeTime = 5.0f;
  bool isMainColor = true;
  eng::Color color{1.0f};
  float size = 0.45f;
  float sizeJitter = 0.03f;
  eng::Vec3 position{0.0f};
  eng::Vec2 velocity{0.0f};
  eng::Vec2 initSpeed{0.0f};
};
void LaunchDrop(MetaballParticleClass& drop, const DropLaunch& launch, float scaleJitter);

// Pours DefaultCount copies of a drop template (WaterDropsObjects[0]), one every
// DelayBetweenParticles seconds from delaySpawn after CreateLiquid, from around its own position.
// Every attempt makes exactly one drop: a copy always starts inactive, even when the template
// is itself an active drop. Copies go under `holder` when one is given (so a camera can follow
// one list of drops), else under the holder object CreateLiquid makes.
class FluidSpawner : public eng::Component {
 public:
  static constexpr float PLACE_JITTER = 0.2f;  // ± on x and y around the spawner

  std::vector<eng::Template> WaterDropsObjects;
  float size = 0.45f;
  float LifeTime = 5.0f;
  float DelayBetweenParticles = 0.05f;
  float delaySpawn = 0.5f;
  bool isWater = false;
  std::shared_ptr<eng::Material> WaterMaterial;
  eng::Color FillColor{0.0f, 0.4392157f, 1.0f, 1.0f};
  bool isMainColor = true;
  float randomRangeSpawn = 0.03f;
  eng::Vec2 initSpeed{1.0f, -1.8f};
  bool alreadySpawned = false;
  int usableDropsCount = 0;
  int DefaultCount = 0;
  bool _breakLoop = false;
  eng::Ref<eng::GameObject> _parent;
  eng::Ref<eng::Transform> holder;

  bool Dynamic() const { return _dynamic; }
  void SetDynamic(bool d) { _dynamic = d; }
  int AllBallsCount() const { return allBallsCount_; }
  bool IsWaterInScene() const { return isWaterInScene_; }
  // The drops made so far, in order.
  const std::vector<eng::Ref<MetaballParticleClass>>& Drops() const { return drops_; }

  // What keeps this spawner from pouring (an empty WaterDropsObjects, an empty template),
  // naming the field; empty when it can pour.
  std::string Problem() const;
  void CreateLiquid();
  eng::Coroutine SpawnAll();

 private:
  eng::Coroutine DropLoop(eng::Vec3 at, eng::Vec2 velocity, float startDelay);
  bool _dynamic = true;
  int allBallsCount_ = 0;
  bool isWaterInScene_ = false;
  std::vector<eng::Ref<MetaballParticleClass>> drops_;
};

// The prank bottle's pour: switches on, in order, a pool of drops authored in the scene (it
// makes no objects while pouring), one every DelayBetweenParticles seconds from delaySpawn after
// Spawnnn. A drop already active is skipped without a pause.
class PrankCoffeeFluidSpawner : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> WaterDropsObjects;
  float size = 0.45f;
  float LifeTime = 5.0f;
  float DelayBetweenParticles = 0.05f;
  float delaySpawn = 0.5f;
  std::shared_ptr<eng::Material> WaterMaterial;
  eng::Color FillColor{0.0f, 0.4392157f, 1.0f, 1.0f};
  bool isMainColor = true;
  float randomRangeSpawn = 0.03f;
  float randomSizeLiquid = 0.03f;
  eng::Vec3 initSpeed{0.0f, -1.8f, 0.0f};
  bool alreadySpawned = false;
  int usableDropsCount = 0;
  int DefaultCount = 0;
  bool _breakLoop = false;
  eng::Ref<eng::GameObject> _parent;

  bool Dynamic() const { return _dynamic; }
  void SetDynamic(bool d) { _dynamic = d; }
  int AllBallsCount() const { return allBallsCount_; }
  bool IsWaterInScene() const { return isWaterInScene_; }
  int Poured() const { return poured_; }

  // An empty pool or a pool object without a drop, naming the field and index; empty if fine.
  std::string Problem() const;
  void Spawnnn();
  eng::Coroutine SpawnAll();

 protected:
  void Awake() override;

 private:
  bool _dynamic = true;
  int allBallsCount_ = 0;
  bool isWaterInScene_ = false;
  int poured_ = 0;
};

}  // namespace mischief
