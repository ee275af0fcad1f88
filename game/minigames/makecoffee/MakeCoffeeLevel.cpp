/*
 * Turns a level's layout into scene objects under the manager's levelRoot: an emitter with its
 * drop spawner for each entry, solid rocks, and trigger bands for the checkpoints. The spawners
 * and checkpoints also go into the manager's lists, while the start holes are passed on purely as
 * data. The cup already stands in the template and is just moved.
 */
#include "game/minigames/makecoffee/MakeCoffeeLevel.h"

#include <stdexcept>
#include <string>

#include "engine/physics2d/BoxCollider2D.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/minigames/makecoffee/MakeCoffeeGameManger.h"
#include "game/toolkit/FluidSpawner.h"

namespace mischief::makecoffee {

namespace {
using eng::Color;
using eng::Vec3;

const Color WATER{0.55f, 0.8f, 1.0f, 1.0f};

std::shared_ptr<eng::Material> Flat(const Color& c) {
  auto m = eng::Material::Create(eng::Shaders::UNLIT);
  m->SetColor(c);
  return m;
}

void Emitter(MakeCoffeeGameManger& game, eng::Transform& root, const LayoutEmitter& e, int i) {
  eng::GameObject& go = eng::GameObject::Create("Emitter" + std::to_string(i), &root);
  go.transform().SetLocalPosition(Vec3(e.x, EMITTER_Y, 0.0f));
  eng::Transform& t = go.transform();
  const Color metal = e.water ? Palette::CLOTH_BLUE : Palette::METAL;
  AddPart(t, "Pipe", Shapes::Box(Vec3(0.5f, 1.6f, 0.3f)), Flat(Palette::Shade(metal, 0.8f)),
          {Vec3(0.0f, 1.1f, 0.2f)});
  AddPart(t, "Spout", Shapes::Box(Vec3(0.8f, 0.35f, 0.3f)), Flat(metal), {Vec3(0.0f, 0.3f, 0.1f)});
  auto& s = go.AddComponent<FluidSpawner>();
  s.WaterDropsObjects = {
      MakeDropTemplate("MakeCoffee/Drop", DROP_RADIUS, Color(1.0f), DROP_SPRITE)};
  s.DefaultCount = DROPS_PER_EMITTER;
  s.size = DROP_SIZE;
  s.isWater = e.water;
  // A coffee emitter keeps the colour the spawner came with; the fixed light blue replaces it for
  // water alone.
  s.FillColor = e.water ? WATER : s.FillColor;
  s.initSpeed = eng::Vec2(0.0f, -1.8f);
  s.isMainColor = true;
  if (const std::string problem = s.Problem(); !problem.empty())
    throw std::logic_error(go.name + ": " + problem);
  // Drops close enough together that the falling stream reads as one.
  s.DelayBetweenParticles = 0.025f;
  game.liquidGenerators.emplace_back(&s);
}
}  // namespace

void LayOutLevel(MakeCoffeeGameManger& game, const MakeCoffeeLayout& level) {
  // Without a levelRoot nothing is laid out, not even the holes or the cup's place.
  eng::Transform* root = game.levelRoot.Get();
  if (!root) return;
  for (size_t i = 0; i < level.emitters.size(); ++i)
    Emitter(game, *root, level.emitters[i], static_cast<int>(i));
  for (const LayoutRock& r : level.rocks) {
    eng::GameObject& go = eng::GameObject::Create("Rock", root);
    go.transform().SetLocalPosition(Vec3(r.center, -0.1f));
    AddPart(go.transform(), "Stone", Shapes::RoundedBox(Vec3(r.size, 0.4f), 0.12f),
            Flat(Color(0.55f, 0.56f, 0.6f, 1.0f)));
    // The collider is the full box, so a rock stops drops at square corners although the drawn
    // stone has rounded ones.
    go.AddComponent<eng::BoxCollider2D>().SetSize(r.size);
  }
  // This replaces the manager's list, whereas emitters and checkpoints are appended to theirs.
  game.awakeCircleClippers = level.holes;
  for (float y : level.checkpoints) {
    eng::GameObject& go = eng::GameObject::Create("Checkpoint", root);
    go.transform().SetLocalPosition(Vec3(0.0f, y, 0.0f));
    auto& box = go.AddComponent<eng::BoxCollider2D>();
    box.SetSize(eng::Vec2(2.0f * HALF_WIDTH, 0.3f));
    // A trigger, since a solid band across the whole width of 8 would hold the drops up.
    box.SetTrigger(true);
    game.listCheckCameraPosWhilePlaying.emplace_back(&go.AddComponent<CheckCameraPostion>());
  }
  if (eng::Transform* cup = game.cup.Get())
    cup->SetLocalPosition(Vec3(level.cupX, CUP_BOTTOM, 0.0f));
}

}  // namespace mischief::makecoffee
