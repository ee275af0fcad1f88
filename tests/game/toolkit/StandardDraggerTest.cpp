/*
 * Follows StandardDragger through a whole drag: the press picks a Draggable by raycast, moves
 * slide it in the plane, and the release either snaps it to a nearby free Connectable, sends it
 * home or leaves it. Pieces write their events into one shared list, so the tests can check order
 * as well as occurrence. While a dropped piece settles the dragger is locked, and tests run the
 * world on to see the outcome. Slots must exist before Begin, because the dragger gathers them
 * when it starts.
 */
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "game/toolkit/AreaDragConstraint.h"
#include "game/toolkit/DragProjection.h"
#include "game/toolkit/StandardDragger.h"

namespace mischief {
namespace {

using eng::Vec3;

class StandardDraggerTest : public ToolkitFixture {
 protected:
  // Runs no frame here, so each test can still add slots and change settings before Begin starts
  // the dragger.
  StandardDraggerTest() {
    dragger.planePoint = {0.0f, 0.3f, 0.0f};
    dragger.planeNormal = {0.0f, -1.0f, 0.0f};
  }

  Draggable& Piece(const std::string& name, Vec3 pos) {
    auto& d = Ball(name, pos).AddComponent<Draggable>();
    // Hooks every listed event to one recorder, giving entries such as "a:dragged". Name and tag
    // are captured by value because the listeners outlive this call.
    for (auto [list, tag] : {std::pair{&d.OnDragged, "dragged"},
                             {&d.OnConnected, "connected"},
                             {&d.OnDettached, "dettached"},
                             {&d.Released, "released"},
                             {&d.OnPrepareToConnect, "prepare"}})
      list->AddListener(
          [this, name, tag = std::string(tag)] { events_.push_back(name + ":" + tag); });
    return d;
  }
  Connectable& Slot(Vec3 pos) {
    auto& go = eng::GameObject::Create("slot");
    go.transform().SetPosition(pos);
    return go.AddComponent<Connectable>();
  }
  void Begin() { world.Frame(); }  // runs the dragger's start

  StandardDragger& dragger = eng::GameObject::Create("dragger").AddComponent<StandardDragger>();
  std::vector<std::string> events_;
};

TEST_F(StandardDraggerTest, DragKeepsTheObjectInThePlaneAndUnderTheFinger) {
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  dragger.isAutoBackToOriginal = false;
  Begin();
  const Vec3 goal{1.0f, 0.3f, 1.5f};
  Down(ScreenOf(piece.transform().position()));
  ExpectNear(piece.transform().position(), {0.0f, 0.3f, 0.0f}, 0.05f);  // the grab does not jump
  EXPECT_TRUE(dragger.isMouseDragging);
  for (int i = 1; i <= 4; ++i) {
    // The added term makes up the height that scaling the goal takes away, keeping the finger's
    // point in the plane: at i = 1 it is (0.25, 0.075, 0.375) + (0, 0.225, 0), so y is 0.3.
    Move(ScreenOf(goal * (i / 4.0f) + Vec3(0, 0.3f * (1 - i / 4.0f), 0)));
    EXPECT_NEAR(piece.transform().position().y, 0.3f, 1e-4f);
  }
  ExpectNear(piece.transform().position(), goal, 0.06f);
  EXPECT_EQ(LogCount("our target position :(0.00, 0.30, 0.00)"), 1u);
  Up(ScreenOf(goal));
  EXPECT_FALSE(dragger.isMouseDragging);
  EXPECT_FALSE(dragger.target);
  EXPECT_EQ(events_, (std::vector<std::string>{"a:dragged", "a:released"}));
}

TEST_F(StandardDraggerTest, NormalFacingTheCameraLogsTwiceAndLeavesTheObject) {
  dragger.planeNormal = {0.0f, 1.0f, 0.0f};
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  Begin();
  Down(ScreenOf({0.0f, 0.3f, 0.0f}));  // the grab frame moves too
  Move(ScreenOf({1.0f, 0.3f, 1.0f}));
  EXPECT_EQ(piece.transform().position(), Vec3(0.0f, 0.3f, 0.0f));
  EXPECT_EQ(LogCount("No intersection"), 4u);  // two frames, two lines each
  EXPECT_TRUE(dragger.isMouseDragging);        // the drag goes on
}

TEST_F(StandardDraggerTest, ConstraintClampsTheDraggedPosition) {
  auto& area = eng::GameObject::Create("area").AddComponent<AreaDragConstraint>();
  area.sizeX = 1.0f;  // x in [-0.5, 0.5]
  dragger.dragConstraint = eng::Ref<DragConstraint>(&area);
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  Begin();
  Down(ScreenOf({0.0f, 0.3f, 0.0f}));
  Move(ScreenOf({2.0f, 0.3f, 0.0f}));
  EXPECT_NEAR(piece.transform().position().x, 0.5f, 1e-4f);
}

TEST_F(StandardDraggerTest, PressesThatStartNoDrag) {
  Ball("plain", {-2.0f, 0.3f, 0.0f});  // no Draggable
  Draggable& locked = Piece("locked", {2.0f, 0.3f, 0.0f});
  locked.isDraggable = false;
  Begin();
  // In turn: empty space, a ball without a Draggable, and a Draggable that is switched off.
  for (Vec3 at : {Vec3(0.0f, 0.3f, 3.0f), Vec3(-2.0f, 0.3f, 0.0f), Vec3(2.0f, 0.3f, 0.0f)}) {
    Down(ScreenOf(at));
    EXPECT_FALSE(dragger.target);
    EXPECT_FALSE(dragger.isMouseDragging);
    Up(ScreenOf(at));
  }
  EXPECT_TRUE(events_.empty());
}

// Calls CheckClosetTarget directly, with the target set by hand instead of by a press. The steps
// build on each other: slots marked as connected early on stay so to the end.
TEST_F(StandardDraggerTest, ClosestTargetRules) {
  Draggable& piece = Piece("a", {0.0f, 0.0f, 0.0f});
  Connectable& near02 = Slot({0.2f, 0.0f, 0.0f});
  Connectable& near03 = Slot({0.0f, 0.0f, 0.3f});
  Connectable& edge = Slot({-0.5f, 0.0f, 0.0f});
  Begin();
  ASSERT_EQ(dragger.connectableTargets.size(), 3u);
  dragger.target = eng::Ref<Draggable>(&piece);
  EXPECT_EQ(dragger.CheckClosetTarget(), &near02);
  near02.SetIsConnected(true);  // taken targets are skipped
  EXPECT_EQ(dragger.CheckClosetTarget(), &near03);
  near03.SetIsConnected(true);
  EXPECT_EQ(dragger.CheckClosetTarget(), nullptr);  // exactly 0.5 is out of reach
  (void)edge;

  // Height ignored: a target straight above counts as distance 0.
  Connectable& above = Slot({0.0f, 5.0f, 0.0f});
  // Added by hand, since the list was filled at start. At full height the slot is 5 away and out
  // of reach; with y weighted 0 it is the nearest free one.
  dragger.connectableTargets.emplace_back(&above);
  EXPECT_EQ(dragger.CheckClosetTarget(), nullptr);
  dragger.compareCoordinate = {1.0f, 0.0f, 1.0f};
  EXPECT_EQ(dragger.CheckClosetTarget(), &above);

  // Pre-selected: only that one, connected or not, and only within reach.
  dragger.isPreSelectedTarget = true;
  EXPECT_EQ(dragger.CheckClosetTarget(), nullptr);
  // near02 was marked connected above, yet it is returned: the pre-selected mode does not skip
  // taken slots. The edge slot then fails on distance alone, at exactly 0.5.
  piece.preSelectedTarget = eng::Ref<Connectable>(&near02);
  EXPECT_EQ(dragger.CheckClosetTarget(), &near02);
  piece.preSelectedTarget = eng::Ref<Connectable>(&edge);
  EXPECT_EQ(dragger.CheckClosetTarget(), nullptr);
}

TEST_F(StandardDraggerTest, EqualDistancesGoToTheEarlierTarget) {
  Draggable& piece = Piece("a", {0.0f, 0.0f, 0.0f});
  Connectable& first = Slot({0.2f, 0.0f, 0.0f});
  Slot({-0.2f, 0.0f, 0.0f});
  Begin();
  dragger.target = eng::Ref<Draggable>(&piece);
  // Compares with the head of the list rather than with a named slot, so the test does not depend
  // on the order in which the start gathers them.
  EXPECT_EQ(dragger.CheckClosetTarget(), dragger.connectableTargets[0].Get());
  (void)first;
}

// Covers both ways to be left out: inactive when the dragger starts, and created afterwards. The
// late slot lies at distance 0, so distance cannot be the reason it is passed over.
TEST_F(StandardDraggerTest, ConnectablesMadeAfterStartAreNeverConsidered) {
  Draggable& piece = Piece("a", {0.0f, 0.0f, 0.0f});
  auto& inactive = eng::GameObject::Create("off");
  inactive.AddComponent<Connectable>();
  inactive.SetActive(false);
  Begin();
  Slot({0.0f, 0.0f, 0.0f});
  dragger.target = eng::Ref<Draggable>(&piece);
  EXPECT_TRUE(dragger.connectableTargets.empty());
  EXPECT_EQ(dragger.CheckClosetTarget(), nullptr);
}

// The drop lands about 0.14 from the slot, within the reach of 0.5. The piece then reports
// "prepare" instead of "released", and the connection is made only when the move has finished.
TEST_F(StandardDraggerTest, DropNearATargetSnapsThenConnects) {
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  Connectable& slot = Slot({1.0f, 0.3f, 1.0f});
  slot.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  dragger.connectOffset = {0.0f, 0.1f, 0.0f};
  dragger.isRotateToTarget = true;
  std::vector<bool> connect;
  slot.Connect.Subscribe([&](bool v) { connect.push_back(v); });
  int grabs = 0;
  // Adds 1 only when the event carries this very piece, so the count checks identity as well as
  // number.
  dragger._OnDrag.AddListener([&](Draggable& d) { grabs += &d == &piece; });
  Begin();
  Drag(ScreenOf({0.0f, 0.3f, 0.0f}), ScreenOf({1.1f, 0.3f, 1.1f}));
  EXPECT_EQ(grabs, 1);
  EXPECT_TRUE(dragger.IsLock());
  EXPECT_FALSE(piece.IsDraggable());
  EXPECT_EQ(events_, (std::vector<std::string>{"a:dragged", "a:prepare"}));
  EXPECT_TRUE(connect.empty());  // not before the move ends

  // Long enough for the snap to end. The piece rests at the slot's position plus connectOffset,
  // 0.3 + 0.1 = 0.4 in height, and takes over the slot's turn of 90 degrees.
  world.RunFor(0.3);
  ExpectNear(piece.transform().position(), {1.0f, 0.4f, 1.0f});
  EXPECT_NEAR(piece.transform().eulerAngles().y, 90.0f, 0.01f);
  EXPECT_EQ(events_.back(), "a:connected");
  EXPECT_EQ(connect, std::vector<bool>{true});
  EXPECT_EQ(slot.ConnectedDraggable(), &piece);
  EXPECT_EQ(piece.connectedTransform.Get(), &slot);
  EXPECT_FALSE(dragger.IsLock());
  EXPECT_FALSE(dragger.target);
}

// With no slot in the scene the drop counts as a release, and the piece travels back to originPos.
// The lock lasts for that trip, so a second piece cannot be picked up until it ends.
TEST_F(StandardDraggerTest, DropFarAwayReturnsHomeWhileLockedAgainstPresses) {
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  Draggable& other = Piece("b", {-2.0f, 0.3f, 0.0f});
  Begin();
  Drag(ScreenOf({0.0f, 0.3f, 0.0f}), ScreenOf({2.0f, 0.3f, 2.0f}));
  EXPECT_EQ(events_, (std::vector<std::string>{"a:dragged", "a:released"}));
  EXPECT_TRUE(dragger.IsLock());
  Down(ScreenOf(other.transform().position()));  // ignored while a settles
  Up(ScreenOf(other.transform().position()));
  EXPECT_EQ(events_.size(), 2u);
  world.RunFor(0.5);
  ExpectNear(piece.transform().position(), piece.originPos);
  EXPECT_FALSE(dragger.IsLock());
  EXPECT_TRUE(piece.IsDraggable());
  Down(ScreenOf(other.transform().position()));
  EXPECT_EQ(dragger.target.Get(), &other);
}

TEST_F(StandardDraggerTest, WithoutAutoReturnTheObjectStaysWhereDropped) {
  dragger.isAutoBackToOriginal = false;
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  Begin();
  Drag(ScreenOf({0.0f, 0.3f, 0.0f}), ScreenOf({2.0f, 0.3f, 2.0f}));
  EXPECT_FALSE(dragger.IsLock());
  const Vec3 dropped = piece.transform().position();
  // Gives a return move, had one been started, time to show; the position must be exactly the same
  // afterwards.
  world.RunFor(0.6);
  EXPECT_EQ(piece.transform().position(), dropped);
  // The grab's line is written on the first grab only.
  Drag(ScreenOf(dropped), ScreenOf({0.0f, 0.3f, 0.0f}));
  EXPECT_EQ(LogCount("our target position :(0.00, 0.30, 0.00)"), 1u);
  // The second grab starts from the dropped position, so a line written for it would carry these
  // coordinates.
  EXPECT_EQ(LogCount("our target position :" + VectorText(dropped)), 0u);
}

// The same press is tried twice on the connected piece, and the change of isDettachable between
// them decides the result.
TEST_F(StandardDraggerTest, SnappedObjectIsGrabbedAgainOnlyByADettachableDragger) {
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  Connectable& slot = Slot({1.0f, 0.3f, 1.0f});
  Begin();
  Drag(ScreenOf({0.0f, 0.3f, 0.0f}), ScreenOf({1.0f, 0.3f, 1.0f}));
  world.RunFor(0.3);
  ASSERT_TRUE(slot.IsConnected());
  events_.clear();

  const eng::Vec2 at = ScreenOf(piece.transform().position());
  Down(at);
  EXPECT_FALSE(dragger.target);
  Up(at);

  dragger.isDettachable = true;
  Down(at);
  EXPECT_EQ(dragger.target.Get(), &piece);
  // Detaching comes before the drag is announced, and it clears the link on both sides, the slot's
  // and the piece's.
  EXPECT_EQ(events_, (std::vector<std::string>{"a:dettached", "a:dragged"}));
  EXPECT_FALSE(slot.IsConnected());
  EXPECT_EQ(slot.ConnectedDraggable(), nullptr);
  EXPECT_FALSE(piece.connectedTransform);
}

TEST_F(StandardDraggerTest, DestroyedWhileSettlingDoesNotLeaveTheDraggerLocked) {
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  Draggable& other = Piece("b", {-2.0f, 0.3f, 0.0f});
  Begin();
  Drag(ScreenOf({0.0f, 0.3f, 0.0f}), ScreenOf({2.0f, 0.3f, 2.0f}));
  ASSERT_TRUE(dragger.IsLock());
  eng::DestroyNow(piece.gameObject());
  // One frame is enough for the dragger to let go of the lock, although the piece it was waiting
  // for is gone and cannot finish its move.
  world.Frame();
  EXPECT_FALSE(dragger.IsLock());
  Down(ScreenOf(other.transform().position()));
  EXPECT_EQ(dragger.target.Get(), &other);
}

// Here the lock is set by hand before the press, so the whole gesture passes without a grab, a
// move or an event.
TEST_F(StandardDraggerTest, IsLockStopsEverything) {
  Draggable& piece = Piece("a", {0.0f, 0.3f, 0.0f});
  Begin();
  dragger.SetIsLock(true);
  Drag(ScreenOf({0.0f, 0.3f, 0.0f}), ScreenOf({1.0f, 0.3f, 1.0f}));
  EXPECT_EQ(piece.transform().position(), Vec3(0.0f, 0.3f, 0.0f));
  EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace mischief
