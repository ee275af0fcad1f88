/*
 * Builds scenes from the shared characters and props, renders them offscreen and saves PNGs. SetUp
 * opens the window before it starts the renderer; a test then places camera, light and objects in
 * world_, lets some time pass and calls Save, which draws, reads the pixels back and writes the
 * file. The automatic check is small: the picture's centre must not be bare sky.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Props.h"

namespace mischief {
namespace {

using eng::Vec3;

// Renders the shared content offscreen and writes PNGs to look at: a line-up of characters in
// a room (idle, walking mid-step, waving, surprised) and a row of face close-ups.
class LineupRender : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::WindowOptions o;
    o.mode = eng::WindowMode::Offscreen;
    o.width = 960;
    o.height = 600;
    std::string err;
    // A failed assertion in SetUp makes gtest skip the test body but still run TearDown, where
    // resetting a null renderer does nothing.
    ASSERT_TRUE(window_.Open(o, &err)) << err;
    renderer_ = std::make_unique<eng::Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
    eng::RenderSettings::ambientSkyColor = eng::Color(0.75f, 0.78f, 0.85f, 1);
    eng::RenderSettings::ambientEquatorColor = eng::Color(0.6f, 0.6f, 0.62f, 1);
    eng::RenderSettings::ambientGroundColor = eng::Color(0.4f, 0.38f, 0.36f, 1);
  }
  void TearDown() override {
    // The renderer goes first, while the window it was initialised with is still open.
    renderer_.reset();
    window_.Close();
    eng::Screen::SetSize(540, 960);
  }
  void Camera(Vec3 pos, Vec3 target, float fov) {
    auto& go = eng::GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition(pos);
    go.transform().LookAt(target);
    auto& cam = go.AddComponent<eng::Camera>();
    cam.fieldOfView = fov;
    // Save looks for this colour at the centre, so changing the background means changing the
    // bytes there too.
    cam.backgroundColor = Palette::SKY;
  }
  void Sun() {
    auto& go = eng::GameObject::Create("Sun");
    go.transform().SetEulerAngles(Vec3(45, 160, 0));
    go.AddComponent<eng::Light>().intensity = 0.75f;
  }
  std::string Save(const char* file) {
    renderer_->Render(world_);
    eng::PixelImage img = renderer_->ReadPixels();
    const std::string path = std::string(MISCHIEF_CONTENT_OUT_DIR) + "/" + file;
    EXPECT_TRUE(eng::SavePng(img, path));
    // Something was drawn over the sky colour in the middle of the picture.
    const uint8_t* mid = img.Pixel(img.width / 2, img.height / 2);
    EXPECT_FALSE(mid[0] == 140 && mid[1] == 204 && mid[2] == 255);
    return path;
  }

  eng::Window window_;
  std::unique_ptr<eng::Renderer> renderer_;
  // GameObject::Create takes no world; the objects the tests make land in this one, which is what
  // Save renders.
  eng::World world_;
};

TEST_F(LineupRender, CharactersInARoom) {
  Camera(Vec3(0, 1.5f, 5.6f), Vec3(0, 0.95f, 0), 40);
  Sun();
  Props::Room(nullptr, 7.0f, 4.0f, 3.0f);
  Props::Door().transform().SetPosition(Vec3(-2.4f, 0, -1.95f));
  Props::Lamp().transform().SetPosition(Vec3(2.9f, 0, -1.4f));
  auto& table = Props::Table(nullptr, 1.2f, 0.7f, 0.75f);
  table.transform().SetPosition(Vec3(1.5f, 0, -1.3f));
  // Placed under the table's Top, so the offsets here are measured from the table top and follow
  // the table.
  Props::Cup(table.transform().Find("Top")).transform().SetLocalPosition(Vec3(-0.3f, 0, 0));
  Props::Phone(table.transform().Find("Top")).transform().SetLocalEulerAngles(Vec3(0, 20, 0));
  Props::Chair().transform().SetPosition(Vec3(0.4f, 0, -1.5f));
  Props::Bush().transform().SetPosition(Vec3(-3.0f, 0, -1.5f));

  struct Who {
    uint32_t seed;
    const char* action;
    float x;
  };
  const Who lineup[] = {
      {3, "", -2.1f}, {11, "Walking", -0.7f}, {7, "Wave", 0.7f}, {20, "Surprised", 2.1f}};
  CharacterLook looks[4];
  looks[0] = CharacterLook::Random(3);
  looks[0].hairStyle = HairStyle::Short;
  looks[1] = CharacterLook::Random(11);
  looks[1].hairStyle = HairStyle::Ponytail;
  looks[1].age = AgeGroup::Child;
  looks[2] = CharacterLook::Random(7);
  looks[2].hairStyle = HairStyle::Bob;
  looks[2].build = BodyBuild::Round;
  looks[3] = CharacterLook::Random(20);
  looks[3].hairStyle = HairStyle::Spiky;
  std::vector<Character> cast;
  for (int i = 0; i < 4; ++i) {
    Character c = CharacterBuilder(looks[i]).Build("Cast");
    c.root->transform().SetPosition(Vec3(lineup[i].x, 0, 0));
    c.root->transform().SetEulerAngles(Vec3(0, i == 1 ? 60.0f : 0.0f, 0));
    cast.push_back(c);
  }
  // Gives the cast time to settle in Idle before the parameters are set.
  world_.RunFor(0.2);
  cast[1].animator->SetBool(CharacterParams::WALKING, true);
  cast[2].animator->SetTrigger(CharacterParams::WAVE);
  cast[3].animator->SetTrigger(CharacterParams::SURPRISED);
  // Long enough for the poses to show: the walk is mid-step and the wave's hand is up.
  world_.RunFor(0.62);
  std::cout << "wrote " << Save("content_lineup.png") << "\n";
}

TEST_F(LineupRender, FaceCloseUps) {
  Camera(Vec3(0, 1.15f, 4.2f), Vec3(0, 1.1f, 0), 24);
  Sun();
  const char* faces[] = {"", "Smile", "Surprised", "Angry", "Pain", "EyesClosed", "Sad"};
  for (int i = 0; i < 7; ++i) {
    CharacterLook l = CharacterLook::Random(100 + i);
    l.age = AgeGroup::Adult;
    // i runs from 0 to 6, so HairStyle needs at least seven values counted from 0.
    l.hairStyle = static_cast<HairStyle>(i);
    Character c = CharacterBuilder(l).Controller(nullptr).Build("Face");
    // Spaces the seven faces 0.4 apart and centres them: x goes from 1.2 through 0 at i = 3 to
    // -1.2.
    c.root->transform().SetPosition(Vec3(1.2f - 0.4f * i, 0, 0));
    c.root->transform().SetLocalScale(Vec3(0.75f));
    if (*faces[i]) c.SetFace(faces[i], 100);
  }
  // With no controller there is no motion to wait for, so one frame is enough.
  world_.RunFrames(1);
  std::cout << "wrote " << Save("content_faces.png") << "\n";
}

}  // namespace
}  // namespace mischief
