#pragma once
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// A world with a 1080x1920 canvas on a 540x960 window (half scale), input and the UI ray.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Screen::SetSize(540, 960);
    Screen::SetDpi(96);
    canvasObject.AddComponent<Canvas>();
  }
  ~UiFixture() override { Screen::SetSize(540, 960); }

  Canvas& canvas() { return *canvasObject.GetComponent<Canvas>(); }

  // An image with a centre-anchored rect at pos (reference units from the canvas centre).
  GameObject& Box(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size) {
    GameObject& go = CreateUiObject(name, parent);
    auto* rt = go.GetComponent<RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    go.AddComponent<Image>();
    return go;
  }
  GameObject& Box(const std::string& name, Vec2 pos, Vec2 size) {
    return Box(name, canvasObject, pos, size);
  }

  // Window pixels of a reference point given from the canvas centre (half scale).
  static Vec2 At(Vec2 fromCentre) {
    return Vec2(270.0f + fromCentre.x * 0.5f, 480.0f - fromCentre.y * 0.5f);
  }

  void Down(Vec2 p, int id = 0) {
    input.Inject(id, PointerAction::Down, p);
    world.Frame();
  }
  void Move(Vec2 p, int id = 0) {
    input.Inject(id, PointerAction::Move, p);
    world.Frame();
  }
  void Up(Vec2 p, int id = 0) {
    input.Inject(id, PointerAction::Up, p);
    world.Frame();
  }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }

  World world;
  Input& input = world.System<Input>();
  EventSystem& events = world.System<EventSystem>();
  UiSystem& ui = world.System<UiSystem>();
  GameObject& canvasObject = GameObject::Create("Canvas");
};

}  // namespace eng
