/*
 * Draws menu screens into an offscreen window of 540 by 960 and saves each as a PNG. The fixture
 * opens the window, starts a renderer on it and sets up a world with UI, tweens and a main camera.
 * Each test builds its screen, steps the world and hands over to Save, which renders, reads the
 * pixels back and writes the file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DefaultSelectMenuGameUI.h"
#include "game/services/ConsentPanel.h"

namespace mischief {
namespace {

// Renders the item menu and the consent panel offscreen and writes PNGs to look at.
class MenuRender : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::WindowOptions o;
    o.mode = eng::WindowMode::Offscreen;
    o.width = 540;
    o.height = 960;
    std::string err;
    ASSERT_TRUE(window_.Open(o, &err)) << err;
    renderer_ = std::make_unique<eng::Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
    world_.System<eng::UiSystem>();
    world_.System<eng::TweenSystem>();
    auto& cam = eng::GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<eng::Camera>();
  }
  void TearDown() override {
    // The renderer is destroyed while the window is still open, the reverse of the order in SetUp.
    renderer_.reset();
    window_.Close();
    // The size is set through a static call and so outlasts this fixture; it is left at 540 by 960
    // for whichever test runs next in the process.
    eng::Screen::SetSize(540, 960);
  }
  void Save(const char* file) {
    renderer_->Render(world_, &world_.System<eng::UiSystem>().FrameBatch());
    eng::PixelImage img = renderer_->ReadPixels();
    // The check is that the file was written; the picture itself is not compared with anything.
    EXPECT_TRUE(eng::SavePng(img, std::string(MISCHIEF_MENU_OUT_DIR) + "/" + file));
  }

  eng::Window window_;
  std::unique_ptr<eng::Renderer> renderer_;
  eng::World world_;
};

TEST_F(MenuRender, ItemMenuWithAPaidItem) {
  eng::GameObject& stage = eng::GameObject::Create("Stage");
  const eng::Color colors[] = {
      {0.95f, 0.3f, 0.3f, 1.0f}, {0.3f, 0.7f, 0.95f, 1.0f}, {0.98f, 0.8f, 0.2f, 1.0f}};
  std::vector<SelectableElement*> items;
  for (int i = 0; i < 3; ++i) {
    auto& item =
        eng::GameObject::Create("Item", &stage.transform()).AddComponent<SelectableElement>();
    item.thumnailColor = colors[i];
    // True for the third item alone, so the picture has free and paid buttons side by side.
    item.isRewardedAds = i == 2;
    items.push_back(&item);
  }
  DefaultSelectMenuGameUI& menu = DefaultSelectMenuGameUI::Create(stage, true);
  menu.SetButton(items, true);
  world_.RunFor(0.7);
  // The tick is switched on directly, without a tap. The frame run afterwards lets this and the
  // next button reach the saved picture.
  menu.selectableElementList[0]->checkImage->gameObject().SetActive(true);
  menu.ShowNextBtn(true);
  world_.Frame();
  Save("item_menu.png");
}

TEST_F(MenuRender, ConsentPanel) {
  AddConsentPanel();
  world_.Frame();
  Save("consent_panel.png");
}

}  // namespace
}  // namespace mischief
