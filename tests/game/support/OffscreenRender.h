#pragma once
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiSystem.h"

namespace mischief::testing {

// A game fixture (one with a `world`) drawn offscreen at 540x960 (or the size a derived fixture
// sets before SetUp): SaveTo writes the current frame, 3D scene and UI, as a PNG to look at.
template <class Fixture>
class OffscreenRender : public Fixture {
 protected:
  void SetUp() override {
    eng::WindowOptions o;
    o.mode = eng::WindowMode::Offscreen;
    o.width = width;
    o.height = height;
    std::string err;
    ASSERT_TRUE(window_.Open(o, &err)) << err;
    renderer_ = std::make_unique<eng::Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
    eng::Screen::SetSize(width, height);
  }
  void TearDown() override {
    renderer_.reset();
    window_.Close();
  }
  // The current frame, 3D scene and UI.
  eng::PixelImage Draw() {
    renderer_->Render(this->world, &this->world.template System<eng::UiSystem>().FrameBatch());
    return renderer_->ReadPixels();
  }
  void SaveTo(const std::string& path) {
    EXPECT_TRUE(eng::SavePng(Draw(), path));
    std::cout << "wrote " << path << "\n";
  }

  int width = 540, height = 960;

 private:
  eng::Window window_;
  std::unique_ptr<eng::Renderer> renderer_;
};

}  // namespace mischief::testing
