/*
 * Gives physics tests a World with its PhysicsWorld, plus short helpers that create shapes and
 * bodies. Tests build the scene, run the world's frames and then inspect transforms, queries or
 * the log.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace eng::test {

// A world stepping physics exactly once per frame.
class PhysicsFixture : public ::testing::Test {
 public:
  // Done in the constructor, so a derived fixture can override SetUp without calling a base
  // version.
  PhysicsFixture() { world.clock.fixedFrameTime = Clock::FIXED_STEP; }

  GameObject& Box(const char* name, Vec3 pos, Vec3 size = Vec3(1.0f)) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(pos);
    go.AddComponent<BoxCollider>().SetSize(size);
    return go;
  }
  GameObject& Ball(const char* name, Vec3 pos, float radius = 0.5f) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(pos);
    go.AddComponent<SphereCollider>().SetRadius(radius);
    return go;
  }
  Rigidbody& Dynamic(GameObject& go, float mass = 1.0f) {
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetMass(mass);
    return rb;
  }
  // The top face lies at y = 0, so resting heights equal a shape's half height.
  GameObject& Ground() { return Box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f)); }

  // Before the world: listeners may still log while the world tears down.
  std::vector<std::string> log;
  World world;
  // Bound from world, so it must be declared after it.
  PhysicsWorld& physics = world.System<PhysicsWorld>();
};

}  // namespace eng::test
