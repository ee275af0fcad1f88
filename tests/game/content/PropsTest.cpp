/*
 * Builds the props and measures them: they stand on the ground, their renderers have materials and
 * their named child markers sit at the expected height. Heights are read in world space with the
 * prop left where it was built, so they count from y = 0. Further tests swing the door on its
 * hinge and check that asking for the same colour and kind of material gives the same object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/content/ContentMaterials.h"
#include "game/content/Props.h"

namespace mischief {
namespace {

using eng::Vec3;

eng::Bounds WorldBounds(eng::GameObject& root) {
  // Starts inside out so the first corner sets both ends; without a renderer it would stay that
  // way and fail the ground check.
  eng::Bounds out{Vec3(1e9f), Vec3(-1e9f)};
  for (auto* r : root.GetComponentsInChildren<eng::MeshRenderer>()) {
    const eng::Bounds& b = r->mesh->bounds();
    const eng::Mat4& m = r->transform().localToWorldMatrix();
    // The three low bits of i pick min or max per axis: i = 5 (binary 101) takes max.x, min.y and
    // max.z. Transforming the eight corners keeps rotated parts inside the box, though it can then
    // be larger than the mesh needs.
    for (int i = 0; i < 8; ++i)
      out.Encapsulate(Vec3(m * eng::Vec4((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                                         (i & 4) ? b.max.z : b.min.z, 1)));
  }
  return out;
}

TEST(PropsTest, EachPropStandsOnTheGroundWithItsMarkers) {
  struct Case {
    const char* name;
    // Built through lambdas so that defaulted parameters can be left out. They spell out the
    // reference return type, as they would otherwise return a copy.
    std::function<eng::GameObject&()> build;
    // The room goes down to -0.1 because its floor's top, not its underside, is at 0.
    float minY;
    const char* marker;  // a documented child, or null
    float markerY;
  };
  const Case cases[] = {
      {"Table", []() -> eng::GameObject& { return Props::Table(); }, 0.0f, "Top", 0.75f},
      {"Desk", []() -> eng::GameObject& { return Props::Desk(); }, 0.0f, "Top", 0.76f},
      {"Chair", []() -> eng::GameObject& { return Props::Chair(); }, 0.0f, "Seat",
       Props::SEAT_HEIGHT},
      {"Door", []() -> eng::GameObject& { return Props::Door(); }, 0.0f, "Hinge", 0.0f},
      {"Room", []() -> eng::GameObject& { return Props::Room(); }, -0.1f, nullptr, 0},
      {"Tree", []() -> eng::GameObject& { return Props::Tree(); }, 0.0f, nullptr, 0},
      {"Bush", []() -> eng::GameObject& { return Props::Bush(); }, 0.0f, nullptr, 0},
      {"Lamp", []() -> eng::GameObject& { return Props::Lamp(); }, 0.0f, nullptr, 0},
      {"Cup", []() -> eng::GameObject& { return Props::Cup(); }, 0.0f, "Liquid", 0.092f},
      {"Phone", []() -> eng::GameObject& { return Props::Phone(); }, 0.0f, "Screen", 0.0095f},
  };
  for (const Case& k : cases) {
    eng::World world;
    eng::GameObject& prop = k.build();
    const eng::Bounds b = WorldBounds(prop);
    EXPECT_NEAR(b.min.y, k.minY, 0.005f) << k.name;
    EXPECT_GT(b.Size().y, 0.005f) << k.name;
    for (auto* r : prop.GetComponentsInChildren<eng::MeshRenderer>())
      EXPECT_TRUE(r->sharedMaterial()) << k.name << "/" << r->gameObject().name;
    if (k.marker) {
      eng::Transform* m = prop.transform().Find(k.marker);
      ASSERT_NE(m, nullptr) << k.name;
      EXPECT_NEAR(m->position().y, k.markerY, 0.002f) << k.name;
    }
  }
}

TEST(PropsTest, RoomFloorTopIsTheGroundAndTheDoorSwingsOnItsHinge) {
  eng::World world;
  eng::GameObject& room = Props::Room();
  EXPECT_NEAR(WorldBounds(room.transform().Find("Floor")->gameObject()).max.y, 0.0f, 1e-4f);
  eng::GameObject& door = Props::Door();
  eng::Transform& hinge = *door.transform().Find("Hinge");
  eng::Transform& leaf = *hinge.Find("Leaf");
  // Copied before the hinge turns, to compare the distances afterwards: a turn about the hinge
  // must not change them.
  const Vec3 closed = leaf.position();
  hinge.SetLocalEulerAngles(Vec3(0, -90, 0));
  EXPECT_NEAR(leaf.position().x, hinge.position().x, 1e-3f) << "the leaf turned about its edge";
  EXPECT_NEAR(glm::length(leaf.position() - hinge.position()),
              glm::length(closed - hinge.position()), 1e-3f);
}

TEST(PropsTest, MaterialsAreSharedPerColour) {
  using namespace ContentMaterials;
  auto a = Lit(Palette::CLOTH_RED);
  EXPECT_EQ(a, Lit(Palette::CLOTH_RED));
  // 0.0005 is about 0.13 of an 8-bit step (0.0005 * 255), too little to ask for a second material.
  EXPECT_EQ(a, Lit(Palette::CLOTH_RED + eng::Color(0.0005f, 0, 0, 0))) << "same 8-bit colour";
  EXPECT_NE(a, Lit(Palette::CLOTH_BLUE));
  EXPECT_NE(a, Unlit(Palette::CLOTH_RED));
  EXPECT_EQ(a->color(), Palette::CLOTH_RED);
  EXPECT_EQ(a->shader, eng::Shaders::LIT);
  EXPECT_EQ(LitVertexColour()->shader, eng::Shaders::LIT_VERTEX_COLOR);
  EXPECT_TRUE(Transparent(Palette::SKY)->IsTransparent());
  EXPECT_TRUE(Glowing(Palette::LIGHT_GLOW)->IsKeywordEnabled("_EMISSION"));
}

}  // namespace
}  // namespace mischief
