/*
 * Builds the visible course from simple shapes under a given root. BuildCourse makes one object
 * per obstacle, lets Obstacle add the meshes for its look and attaches a RunGameObjects carrying
 * its width. It then lays the chequered lines and the goal gate, which are scenery and not part of
 * the returned list.
 */
#include "game/minigames/runaway/RunAwayCourseBuilder.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"

namespace mischief::runaway {
namespace {
using eng::Color;
using eng::Vec3;

void Obstacle(eng::Transform& t, const CourseObstacle& o) {
  const float w = o.width;
  if (o.look == "cone") {
    // A row of traffic cones filling the width.
    const int n = std::max(1, static_cast<int>(w / 0.45f + 0.5f));
    // About one cone per 0.45 units, at least one, each in the middle of an equal share of the
    // width: width 1.0 gives two cones at x -0.25 and 0.25.
    for (int i = 0; i < n; ++i) {
      const float x = -w * 0.5f + w * (i + 0.5f) / n;
      AddPart(t, "Cone", Shapes::Cone(0.2f, 0.7f), Palette::CLOTH_ORANGE, {Vec3(x, 0.0f, 0)});
      AddPart(t, "Band", Shapes::Cylinder(0.14f, 0.08f), Palette::CLOTH_WHITE, {Vec3(x, 0.35f, 0)});
    }
  } else if (o.look == "barrier") {
    AddPart(t, "Bar", Shapes::Box(Vec3(w, 0.22f, 0.12f)), Palette::CLOTH_RED, {Vec3(0, 0.75f, 0)});
    // Slightly taller and deeper than the bar, so the stripes' faces do not coincide with it and
    // flicker.
    for (int i = 0; i < 3; ++i)
      AddPart(t, "Stripe", Shapes::Box(Vec3(w * 0.12f, 0.23f, 0.13f)), Palette::CLOTH_WHITE,
              {Vec3(-w * 0.3f + w * 0.3f * i, 0.75f, 0)});
    // Set in by 0.08, so the legs, 0.1 wide, stay within the obstacle's width.
    for (float x : {-w * 0.5f + 0.08f, w * 0.5f - 0.08f})
      AddPart(t, "Leg", Shapes::Box(Vec3(0.1f, 0.85f, OBSTACLE_DEPTH)), Palette::CLOTH_CHARCOAL,
              {Vec3(x, 0.42f, 0)});
  } else {
    AddPart(t, "Crate", Shapes::RoundedBox(Vec3(w, 0.8f, OBSTACLE_DEPTH), 0.05f), Palette::WOOD,
            {Vec3(0, 0.4f, 0)});
    AddPart(t, "Slat", Shapes::Box(Vec3(w + 0.02f, 0.12f, OBSTACLE_DEPTH + 0.02f)),
            Palette::WOOD_DARK, {Vec3(0, 0.4f, 0)});
  }
}

void Line(eng::Transform& root, const std::string& name, float z, const Color& a, const Color& b) {
  // Eight half-unit tiles reach from x -2 to 2, a little beyond the character's range of 1.5 on
  // each side.
  for (int i = 0; i < 8; ++i)
    AddPart(root, name, Shapes::Box(Vec3(0.5f, 0.02f, 0.5f)), i % 2 ? a : b,
            {Vec3(-1.75f + 0.5f * i, 0.01f, z)});
}
}  // namespace

std::vector<eng::Ref<RunGameObjects>> BuildCourse(eng::Transform* root, const RunCourse& course) {
  std::vector<eng::Ref<RunGameObjects>> out;
  // A null root gives an empty list and builds nothing.
  if (!root) return out;
  for (size_t i = 0; i < course.obstacles.size(); ++i) {
    const CourseObstacle& o = course.obstacles[i];
    eng::GameObject& go = eng::GameObject::Create("Obstacle" + std::to_string(i), root);
    go.transform().SetPosition(Vec3(o.x, 0.0f, o.z));
    Obstacle(go.transform(), o);
    auto& obstacle = go.AddComponent<RunGameObjects>();
    obstacle.width = o.width;
    out.emplace_back(&obstacle);
  }
  for (const CourseZone& z : course.clears)
    Line(*root, "ClearLine", z.z, Palette::CLOTH_GREEN, Palette::CLOTH_WHITE);
  Line(*root, "GoalLine", course.goal.z, Color(0.1f, 0.1f, 0.1f, 1), Palette::CLOTH_WHITE);
  // The goal marker: a flagged gate the character runs to.
  eng::GameObject& gate = eng::GameObject::Create("GoalMarker", root);
  gate.transform().SetPosition(Vec3(course.goalMarker.x, 0.0f, course.goalMarker.z));
  // The posts and banner stand 0.8 before the marker, so the character passes through the gate
  // before reaching the mat.
  for (float x : {-1.0f, 1.0f})
    AddPart(gate.transform(), "Post", Shapes::Cylinder(0.06f, 2.4f), Palette::CLOTH_WHITE,
            {Vec3(x, 1.2f, -0.8f)});
  AddPart(gate.transform(), "Banner", Shapes::Box(Vec3(2.1f, 0.45f, 0.05f)), Palette::CLOTH_YELLOW,
          {Vec3(0, 2.2f, -0.8f)});
  AddPart(gate.transform(), "Mat", Shapes::Cylinder(0.7f, 0.03f), Palette::CLOTH_GREEN,
          {Vec3(0, 0.015f, 0)});
  return out;
}

}  // namespace mischief::runaway
