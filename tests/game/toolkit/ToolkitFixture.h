/*
 * Shared base for the dragger tests: a small world that is played by injecting pointer events and
 * stepping frames. Ball places an object and registers a sphere for it, which the event system's
 * raycasts then find through SphereScene. ScreenOf turns world points into pointer positions, and
 * Down, Move, Up and Drag send them. Log lines are captured for as long as the fixture lives.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace mischief {

// Rays hit registered spheres, nearest first: a stand-in for the physics scene query.
class SphereScene : public eng::SceneRaycaster {
 public:
  struct Ball {
    eng::Ref<eng::GameObject> object;
    float radius;
  };
  std::vector<Ball> balls;

  // Solves for where the ray enters each sphere and keeps the smallest t; the direction must have
  // unit length. From (0, 0, -5) along +z to a unit sphere at the origin, bq is -5, c is 24, disc
  // is 1 and t is 4. The layer mask is ignored, and hit is left untouched on a miss.
  bool Raycast(const eng::Ray& ray, float maxDistance, uint32_t,
               eng::SceneRaycastHit& hit) override {
    float best = maxDistance;
    bool found = false;
    for (const Ball& b : balls) {
      if (!b.object || !b.object->activeInHierarchy()) continue;
      const eng::Vec3 oc = ray.origin - b.object->transform().position();
      const float bq = glm::dot(oc, ray.direction);
      const float c = glm::dot(oc, oc) - b.radius * b.radius;
      const float disc = bq * bq - c;
      if (disc < 0.0f) continue;
      const float t = -bq - std::sqrt(disc);
      // A negative entry distance means the sphere is behind the origin or around it; neither
      // counts as a hit.
      if (t < 0.0f || t > best) continue;
      best = t;
      found = true;
      hit.object = b.object;
      hit.point = ray.GetPoint(t);
      hit.distance = t;
    }
    return found;
  }
};

// A world with input, the event system over a sphere scene, a camera at (0, 10, -5) looking at
// the origin, a 540x960 screen and the diagnostic lines collected.
class ToolkitFixture : public ::testing::Test {
 protected:
  ToolkitFixture() {
    eng::Screen::SetSize(540, 960);
    previousSink_ = eng::SetLogSink([this](std::string_view l) { log.emplace_back(l); });
    events.SetSceneRaycaster(scene);
    auto& camObject = eng::GameObject::Create("cam");
    camObject.tag = "MainCamera";
    cam = &camObject.AddComponent<eng::Camera>();
    camObject.transform().SetPosition({0.0f, 10.0f, -5.0f});
    camObject.transform().LookAt(eng::VEC3_ZERO);
  }
  // The sink captures this, so it has to be replaced before the log vector is destroyed.
  ~ToolkitFixture() override { eng::SetLogSink(previousSink_); }

  eng::GameObject& Ball(const std::string& name, eng::Vec3 pos, float radius = 0.3f) {
    auto& go = eng::GameObject::Create(name);
    go.transform().SetPosition(pos);
    scene->balls.push_back({eng::Ref<eng::GameObject>(go), radius});
    return go;
  }

  eng::Vec2 ScreenOf(eng::Vec3 world) const {
    const eng::Vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Down(eng::Vec2 p, int id = 0) {
    input.Inject(id, eng::PointerAction::Down, p);
    world.Frame();
  }
  void Move(eng::Vec2 p, int id = 0) {
    input.Inject(id, eng::PointerAction::Move, p);
    world.Frame();
  }
  void Up(eng::Vec2 p, int id = 0) {
    input.Inject(id, eng::PointerAction::Up, p);
    world.Frame();
  }
  // Press on `from`, move to `to` in a few steps, release there.
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 4) {
    Down(from);
    // The last step lands exactly on the end point, so the release adds no movement. With the
    // default of 4 steps a drag takes 6 frames.
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
    Up(to);
  }
  // Counts whole lines that match exactly, not parts of lines.
  size_t LogCount(const std::string& line) const {
    return static_cast<size_t>(std::count(log.begin(), log.end(), line));
  }

  // Declared first because input and events below are references taken from it.
  eng::World world;
  eng::Input& input = world.System<eng::Input>();
  eng::EventSystem& events = world.System<eng::EventSystem>();
  std::shared_ptr<SphereScene> scene = std::make_shared<SphereScene>();
  eng::Camera* cam = nullptr;
  std::vector<std::string> log;

 private:
  eng::LogSink previousSink_;
};

// The tolerance applies to each axis separately, not to the distance between the points.
inline void ExpectNear(eng::Vec3 a, eng::Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace mischief
