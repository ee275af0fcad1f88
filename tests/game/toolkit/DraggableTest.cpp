/*
 * Checks how a draggable piece remembers its origin and how it is linked to and released from a
 * slot. The link has two sides, one held by the piece and one by the slot, and making the piece
 * draggable again must clear both.
 */
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/scene/World.h"
#include "game/toolkit/Connectable.h"
#include "game/toolkit/Draggable.h"

namespace mischief {
namespace {

class DraggableTest : public ::testing::Test {
 protected:
  eng::World world;
};

TEST_F(DraggableTest, OriginTakenAtCreationUnlessTurnedOff) {
  auto& a = eng::GameObject::Create("a");
  a.transform().SetPosition({1, 2, 3});
  // Awake runs inside AddComponent here, so the position must be set before the component is
  // added.
  EXPECT_EQ(a.AddComponent<Draggable>().originPos, eng::Vec3(1, 2, 3));

  eng::GameObject* b = nullptr;
  {
    // Holding Awake back leaves time to clear the flag; it runs when this scope closes and then
    // leaves originPos at zero.
    eng::World::DeferAwake defer(world);
    b = &eng::GameObject::Create("b");
    b->transform().SetPosition({4, 5, 6});
    b->AddComponent<Draggable>().isSetPosOnAwake = false;
  }
  EXPECT_EQ(b->GetComponent<Draggable>()->originPos, eng::Vec3(0.0f));
}

TEST_F(DraggableTest, ConnectableEmitsOnEverySetAndForgetsOnClear) {
  auto& c = eng::GameObject::Create("slot").AddComponent<Connectable>();
  auto& d = eng::GameObject::Create("piece").AddComponent<Draggable>();
  std::vector<bool> seen;
  c.Connect.Subscribe([&](bool v) { seen.push_back(v); });
  c.SetConnectedDraggable(&d);
  EXPECT_TRUE(c.IsConnected());
  c.SetIsConnected(true);  // equal values are told too
  c.SetIsConnected(false);
  EXPECT_EQ(c.ConnectedDraggable(), nullptr);
  c.SetConnectedDraggable(nullptr);
  // One entry per call: setting the piece gives true, then true again, then false, and the null
  // piece gives false once more.
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));
}

TEST_F(DraggableTest, MakingDraggableDetachesOnlyWhatSitsOnATarget) {
  auto& c = eng::GameObject::Create("slot").AddComponent<Connectable>();
  auto& d = eng::GameObject::Create("piece").AddComponent<Draggable>();
  int detached = 0;
  d.OnDettached.AddListener([&] { ++detached; });

  d.SetIsDraggable(true);  // sits nowhere: nothing to leave, no crash
  EXPECT_EQ(detached, 0);

  d.isDraggable = false;
  // The piece's side of the link is set here and the slot's side on the next line, since neither
  // call is relied on to set the other.
  d.connectedTransform = eng::Ref<Connectable>(&c);
  c.SetConnectedDraggable(&d);
  d.SetIsDraggable(false);  // false never detaches
  EXPECT_TRUE(c.IsConnected());
  d.SetIsDraggable(true);
  EXPECT_TRUE(d.IsDraggable());
  EXPECT_FALSE(c.IsConnected());
  EXPECT_FALSE(d.connectedTransform);
  EXPECT_EQ(detached, 1);

  // Its target destroyed meanwhile: still no crash, and no detach event.
  auto& gone = eng::GameObject::Create("gone").AddComponent<Connectable>();
  d.connectedTransform = eng::Ref<Connectable>(&gone);
  eng::DestroyNow(gone.gameObject());
  // The reference to the destroyed slot reads as empty, so the piece is treated as sitting nowhere
  // and the count stays at 1.
  d.SetIsDraggable(true);
  EXPECT_EQ(detached, 1);
}

}  // namespace
}  // namespace mischief
