/*
 * Checks how materials behave when renderers share them, and how a renderer's animated properties
 * reach its material. The first test follows one material through two renderers: a shared write, a
 * private copy, then a return to sharing. The second covers the values read from an untouched
 * material, then sets properties by path and reads them back.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

TEST(MaterialTest, SharedVersusInstance) {
  World world;
  auto shared = Material::Create(Shaders::LIT);
  shared->SetColor(Color(1, 0, 0, 1));
  auto mesh = Primitives::Box();
  auto& a = GameObject::Create("a").AddComponent<MeshRenderer>(mesh, shared);
  auto& b = GameObject::Create("b").AddComponent<MeshRenderer>(mesh, shared);

  // Writing through sharedMaterial changes everyone using it.
  a.sharedMaterial()->SetFloat("_Glossiness", 0.3f);
  EXPECT_EQ(b.sharedMaterial()->GetFloat("_Glossiness"), 0.3f);
  EXPECT_FALSE(a.HasMaterialInstance());

  // material() gives a's own copy, starting from the shared values.
  Material& own = a.material();
  EXPECT_TRUE(a.HasMaterialInstance());
  EXPECT_EQ(own.color(), Color(1, 0, 0, 1));
  own.SetColor(Color(0, 1, 0, 1));
  own.EnableKeyword("_EMISSION");
  own.SetColor("_EmissionColor", Color(0.5f));
  // The writes to the copy must not leak back: the shared material stays red without the keyword,
  // and b still points at it.
  EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
  EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_NE(a.sharedMaterial(), shared);
  EXPECT_EQ(&a.material(), &own);  // cloned once only

  // Setting a shared material again drops the instance.
  a.SetSharedMaterial(shared);
  // `own` refers to the dropped instance, so it is not used after this point.
  EXPECT_FALSE(a.HasMaterialInstance());
  EXPECT_EQ(a.sharedMaterial(), shared);
}

TEST(MaterialTest, DefaultsAndAnimatedProperties) {
  World world;
  Material m;
  EXPECT_EQ(m.color(), Color(1.0f));  // unset base colour is white
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0, 0, 0, 1));
  EXPECT_EQ(m.GetFloat("_Missing", 7.0f), 7.0f);
  EXPECT_FALSE(m.IsTransparent());
  m.renderQueue = RenderQueue::TRANSPARENT;
  EXPECT_TRUE(m.IsTransparent());
  const uint64_t v = m.version();
  m.DisableKeyword("_EMISSION");
  // The version changes even though this test never enabled the keyword.
  EXPECT_NE(m.version(), v);

  auto& r = GameObject::Create("r").AddComponent<MeshRenderer>(Primitives::Box());
  EXPECT_TRUE(r.SetAnimatedFloat("material._Fill", 0.25f));
  EXPECT_TRUE(r.SetAnimatedFloat("material._Color.a", 0.5f));
  float out = 0;
  EXPECT_TRUE(r.GetAnimatedFloat("material._Fill", out));
  EXPECT_EQ(out, 0.25f);
  EXPECT_TRUE(r.GetAnimatedFloat("material._Color.a", out));
  EXPECT_EQ(out, 0.5f);
  // Only alpha was animated, so the other channels keep the white default: (1, 1, 1, 1) becomes
  // (1, 1, 1, 0.5).
  EXPECT_EQ(r.sharedMaterial()->color(), Color(1, 1, 1, 0.5f));
  EXPECT_FALSE(r.SetAnimatedFloat("position.x", 1.0f));
  // Reading a property that was never set reports failure, unlike _Fill above.
  EXPECT_FALSE(r.GetAnimatedFloat("material._Nothing", out));
}

}  // namespace
}  // namespace eng
