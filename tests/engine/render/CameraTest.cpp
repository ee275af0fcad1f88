#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

struct CameraCase {
  const char* name;
  bool orthographic;
  Vec4 rect;
  bool target;  // draws into a 200x100 render texture instead of the window
};
// Test output names the case, not its bytes.
void PrintTo(const CameraCase& c, std::ostream* os) {
  *os << c.name;
}

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

// world -> screen -> world returns the point, and the screen ray through a projected point
// passes through it, for both projections, a partial viewport and a render target.
TEST_P(CameraRoundTrip, WorldScreenWorld) {
  const CameraCase& c = GetParam();
  Screen::SetSize(540, 960);
  World world;
  auto& go = GameObject::Create("cam");
  go.transform().SetPosition(Vec3(1, 3, -8));
  go.transform().SetEulerAngles(Vec3(15, 10, 0));
  auto& cam = go.AddComponent<Camera>();
  cam.orthographic = c.orthographic;
  cam.rect = c.rect;
  if (c.target) cam.targetTexture = RenderTexture::Create(200, 100);

  const Vec2 size = cam.TargetSize();
  EXPECT_EQ(size, c.target ? Vec2(200, 100) : Vec2(540, 960));
  for (Vec3 p : {Vec3(0, 0, 0), Vec3(2, 1, 3), Vec3(-1.5f, 2.5f, -2)}) {
    const Vec3 s = cam.WorldToScreenPoint(p);
    const Vec3 back = cam.ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f);
    const Ray ray = cam.ScreenPointToRay(Vec2(s));
    const float t = glm::dot(p - ray.origin, ray.direction);
    EXPECT_NEAR(glm::distance(ray.GetPoint(t), p), 0.0f, 1e-3f);
  }
  // The viewport's centre looks straight down the camera's forward.
  const Vec4 px = cam.PixelRect();
  const Vec2 centre(px.x + px.z * 0.5f, size.y - (px.y + px.w * 0.5f));
  EXPECT_NEAR(glm::dot(cam.ScreenPointToRay(centre).direction, go.transform().forward()), 1.0f,
              1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(CameraCase{"Perspective", false, Vec4(0, 0, 1, 1), false},
                      CameraCase{"Ortho", true, Vec4(0, 0, 1, 1), false},
                      CameraCase{"Viewport", false, Vec4(0.5f, 0.25f, 0.5f, 0.5f), false},
                      CameraCase{"Target", false, Vec4(0, 0, 1, 1), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
