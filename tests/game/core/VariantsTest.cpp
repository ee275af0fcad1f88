/*
 * Checks that ShowVariant leaves just the picked object of a list active and returns it, for lists
 * of objects and of components alike. The cases share one set of objects, so a pick also has to
 * undo the one before it. Log output goes to a captured list that is emptied between cases, since
 * an index outside the list must add one line and a valid one none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/core/Variants.h"

namespace mischief {
namespace {

struct Marker : eng::Component {};

TEST(Variants, AnIndexOutsideTheListPlaysTheFirstWithOneLine) {
  eng::World world;
  std::vector<std::string> lines;
  eng::LogSink previous = eng::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  std::vector<eng::Ref<eng::GameObject>> objects;
  std::vector<eng::Ref<Marker>> markers;
  for (int i = 0; i < 3; ++i) {
    eng::GameObject& go = eng::GameObject::Create("Victim" + std::to_string(i));
    objects.emplace_back(&go);
    markers.emplace_back(&go.AddComponent<Marker>());
  }
  auto shown = [&] {
    std::string s;
    for (auto& o : objects) s += o->activeSelf() ? "1" : "0";
    return s;
  };
  struct Case {
    int index;
    size_t plays;
    const char* shown;
    bool logged;
  } cases[] = {
      {2, 2, "001", false}, {0, 0, "100", false}, {3, 0, "100", true}, {-1, 0, "100", true}};
  for (const Case& c : cases) {
    lines.clear();
    EXPECT_EQ(ShowVariant(objects, c.index, "DigHole", "TargetIndex").Get(), objects[c.plays].Get())
        << c.index;
    EXPECT_EQ(shown(), c.shown) << c.index;
    EXPECT_EQ(lines.size(), c.logged ? 1u : 0u) << c.index;
  }
  // Components pick their objects the same way.
  lines.clear();
  EXPECT_EQ(ShowVariant(markers, 7, "ButtSlap", "PlayerIndex").Get(), markers[0].Get());
  EXPECT_EQ(shown(), "100");
  EXPECT_EQ(lines, (std::vector<std::string>{"ButtSlap: PlayerIndex 7 out of range; using 0"}));
  // With no first entry to fall back on, the result is an empty reference.
  EXPECT_FALSE(ShowVariant(std::vector<eng::Ref<Marker>>{}, 0, "ButtSlap", "PlayerIndex"));
  // The sink captures the local lines by reference, so it must be replaced before this scope ends.
  eng::SetLogSink(previous);
}

}  // namespace
}  // namespace mischief
