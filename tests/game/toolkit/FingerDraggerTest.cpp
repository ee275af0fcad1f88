/*
 * Drags a finger piece over a small keyboard with simulated pointer input and checks the lift, the
 * drop and what happens to the keys. The fixture registers a fake keyboard whose keys log their
 * presses, and the dragger picks those keys up in the first frame. A drop leads to one of three
 * results: the finger stays on the target key, rests on a wrong key and goes home, or sinks back
 * when no key is near. The last test needs no pointer and calls MoveTo directly to check its
 * limits.
 */
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "game/toolkit/FingerDragger.h"

namespace mischief {
namespace {

using eng::Vec3;

// A key that logs each press and release in order. Its distance ignores height, so a finger lifted
// to y = 1 straight above the key is at distance 0.
class TestKey : public FingerKey {
 public:
  void Press(bool pressed) override {
    isPressed = pressed;
    presses.push_back(pressed);
  }
  float MinimumDistance(const Vec3& p) const override {
    const Vec3 d = p - transform().position();
    return glm::length(eng::Vec2(d.x, d.z));
  }
  std::vector<bool> presses;
};

// Stands in for the running game, with public fields a test can change at any time. The key
// pointers do not own anything; the keys are components in the world.
class TestKeyboard : public IFingerKeyboard {
 public:
  bool playing = true;
  std::vector<FingerKey*> keys;
  bool IsPlaying() const override { return playing; }
  std::vector<FingerKey*> FingerKeys() const override { return keys; }
  eng::Color PressedColor() const override { return {0.0f, 1.0f, 0.0f, 1.0f}; }
};

class FingerDraggerTest : public ToolkitFixture {
 protected:
  // The keyboard is registered and both keys are added before the frame at the end, because the
  // dragger copies the key list in its Start. The low limit of -5 lies beyond the positions used
  // in the drag tests, so the floor does not interfere with them.
  FingerDraggerTest() {
    // keyboardLife is handed over as a sign of life: resetting it tells the dragger's side that
    // the keyboard is gone.
    IFingerKeyboard::SetCurrent(&keyboard, keyboardLife);
    hand.transform().SetPosition({0.0f, 0.0f, 0.0f});
    finger = &Ball("finger", {0.0f, 0.0f, -1.0f}).AddComponent<FingerDraggable>();
    finger->transform().SetParent(&hand.transform());
    finger->limitLowZ = -5.0f;
    finger->SetOriginalPos();
    targetKey = &Key({1.0f, 0.0f, 1.0f}, true);
    otherKey = &Key({-1.0f, 0.0f, 1.0f}, false);
    world.Frame();
  }
  // The registered keyboard is a member of this fixture, so it is unregistered before it is
  // destroyed.
  ~FingerDraggerTest() override { IFingerKeyboard::SetCurrent(nullptr, {}); }

  TestKey& Key(Vec3 pos, bool isTarget) {
    auto& go = eng::GameObject::Create("key");
    go.transform().SetPosition(pos);
    auto& k = go.AddComponent<TestKey>();
    k.isTarget = isTarget;
    keyboard.keys.push_back(&k);
    return k;
  }
  // Drags the finger so it ends over a world point of the plane y = 1.
  void DragFingerTo(Vec3 over) {
    Down(ScreenOf(finger->transform().position()));
    // The drag is computed for the plane y = 1, so the lift has to finish before the pointer
    // moves.
    world.RunFor(0.2);  // lifted to y = 1
    Move(ScreenOf(over));
    Move(ScreenOf(over));
    Up(ScreenOf(over));
  }

  TestKeyboard keyboard;
  std::shared_ptr<int> keyboardLife = std::make_shared<int>(0);
  eng::GameObject& hand = eng::GameObject::Create("hand");
  FingerDragger& dragger = eng::GameObject::Create("dragger").AddComponent<FingerDragger>();
  FingerDraggable* finger = nullptr;
  TestKey* targetKey = nullptr;
  TestKey* otherKey = nullptr;
};

TEST_F(FingerDraggerTest, StartTakesTheKeyboardsKeys) {
  ASSERT_EQ(dragger.connectableTargets.size(), 2u);
  EXPECT_EQ(dragger.connectableTargets[0].Get(), targetKey);
}

TEST_F(FingerDraggerTest, GrabLiftsTheFingerAndDragMovesItOnTheFingerPlane) {
  Down(ScreenOf(finger->transform().position()));
  EXPECT_EQ(dragger.target.Get(), finger);
  EXPECT_TRUE(dragger.isMouseDragging);
  world.RunFor(0.2);
  EXPECT_NEAR(finger->transform().position().y, 1.0f, 1e-4f);
  Move(ScreenOf({0.5f, 1.0f, 0.0f}));
  ExpectNear(finger->transform().position(), {0.5f, 1.0f, 0.0f}, 0.06f);
}

TEST_F(FingerDraggerTest, DropFarFromEveryKeySinksBack) {
  // The nearest key is sqrt(1 + 4), about 2.24, away on the ground plane, far beyond the reach of
  // 0.3.
  DragFingerTo({0.0f, 1.0f, 3.0f});
  // The lock is held from the release until the sinking movement has ended.
  EXPECT_TRUE(dragger.isLock);
  world.RunFor(0.3);
  EXPECT_NEAR(finger->transform().localPosition().y, 0.0f, 1e-4f);
  EXPECT_FALSE(dragger.isLock);
  EXPECT_FALSE(dragger.target);
  EXPECT_TRUE(targetKey->presses.empty());
  EXPECT_TRUE(otherKey->presses.empty());
}

TEST_F(FingerDraggerTest, DropOnTheTargetKeyPressesItAndStays) {
  DragFingerTo({1.0f, 1.0f, 1.0f});
  // The press comes at the release, before the finger has come down on the key.
  EXPECT_EQ(targetKey->presses, std::vector<bool>{true});
  EXPECT_EQ(finger->currentPressedKey.Get(), targetKey);
  EXPECT_FALSE(dragger.target);  // cleared as the movement starts
  world.RunFor(0.3);
  ExpectNear(finger->transform().position(), {1.0f, 0.3f, 1.0f});
  EXPECT_FALSE(dragger.isLock);
  // 0.9 s in total, longer than the 0.8 s within which a finger on a wrong key is already back
  // home.
  world.RunFor(0.6);
  EXPECT_EQ(finger->currentPressedKey.Get(), targetKey);  // it rests there

  // Picking it up again releases the key.
  Down(ScreenOf(finger->transform().position()));
  EXPECT_EQ(targetKey->presses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(finger->currentPressedKey);
}

TEST_F(FingerDraggerTest, DropOnAWrongKeyRestsThenGoesHomeReleasingIt) {
  DragFingerTo({-1.0f, 1.0f, 1.0f});
  EXPECT_EQ(otherKey->presses, std::vector<bool>{true});
  world.RunFor(0.3);
  ExpectNear(finger->transform().position(), {-1.0f, 0.3f, 1.0f});
  // The wrong key is let go by the time the finger has come down on it, before the way home ends.
  EXPECT_EQ(otherKey->presses, (std::vector<bool>{true, false}));
  world.RunFor(0.5);
  // The hand sits at the origin without rotation, so local and world positions are the same here.
  ExpectNear(finger->transform().position(), finger->originPos);
  EXPECT_FALSE(finger->currentPressedKey);
}

TEST_F(FingerDraggerTest, PressedKeysAreSkippedAndOnlyPlayingCounts) {
  targetKey->isPressed = true;
  EXPECT_EQ(dragger.NearestKey(*finger), nullptr);
  // Only 0.1 from the target key, so it is the pressed flag and not the distance that rules it
  // out.
  finger->transform().SetPosition({1.1f, 0.0f, 1.0f});
  EXPECT_EQ(dragger.NearestKey(*finger), nullptr);
  targetKey->isPressed = false;
  EXPECT_EQ(dragger.NearestKey(*finger), targetKey);
  // 1.31 - 1.0 = 0.31, just over the limit.
  finger->transform().SetPosition({1.31f, 0.0f, 1.0f});  // beyond 0.3: out of reach
  EXPECT_EQ(dragger.NearestKey(*finger), nullptr);

  keyboard.playing = false;
  Down(ScreenOf(finger->transform().position()));
  EXPECT_FALSE(dragger.target);
  Up(ScreenOf(finger->transform().position()));
  keyboardLife.reset();  // the prank's manager is gone: no keyboard at all
  Down(ScreenOf(finger->transform().position()));
  EXPECT_FALSE(dragger.target);
}

TEST(FingerDraggableTest, MoveToKeepsTheFloorAndTheNeighbours) {
  eng::World world;
  auto& hand = eng::GameObject::Create("hand");
  auto& left = eng::GameObject::Create("left");
  left.transform().SetPosition({-1.0f, 0.0f, 1.0f});  // 45 degrees left of straight ahead
  auto& right = eng::GameObject::Create("right");
  right.transform().SetPosition({1.0f, 0.0f, 1.0f});
  auto& finger =
      eng::GameObject::Create("finger", &hand.transform()).AddComponent<FingerDraggable>();
  finger.limitLowZ = 0.5f;
  finger.SetUpConstraint(&hand.transform(), &left.transform(), &right.transform());

  finger.MoveTo({0.0f, 1.0f, 2.0f});  // between the neighbours: as asked
  ExpectNear(finger.transform().position(), {0.0f, 1.0f, 2.0f});
  finger.MoveTo({0.0f, 1.0f, 0.0f});  // below the floor
  // The requested z of 0 lies under limitLowZ, so the finger is put at 0.5, measured in the hand's
  // space.
  EXPECT_NEAR(finger.transform().localPosition().z, 0.5f, 1e-5f);

  // Beyond the left neighbour: put on its ray at the same radius, height kept.
  finger.MoveTo({-2.0f, 1.0f, 0.5f});
  // r = sqrt(4 + 0.25), about 2.06. On the 45 degree ray x and z each have the size r / sqrt(2),
  // about 1.46.
  const float r = glm::length(eng::Vec2(-2.0f, 0.5f));
  ExpectNear(finger.transform().position(), {-r / std::sqrt(2.0f), 1.0f, r / std::sqrt(2.0f)});
  finger.MoveTo({2.0f, 1.0f, 0.5f});
  ExpectNear(finger.transform().position(), {r / std::sqrt(2.0f), 1.0f, r / std::sqrt(2.0f)});

  // A neighbour at the origin bounds nothing useful: the finger goes to the origin, no NaN.
  left.transform().SetPosition({0.0f, 0.0f, 0.0f});
  finger.MoveTo({-2.0f, 1.0f, 0.5f});
  // Normalising a zero-length direction would divide by zero, and the NaN would then spread into
  // the position.
  EXPECT_FALSE(std::isnan(finger.transform().position().x));
}

}  // namespace
}  // namespace mischief
