/*
 * Drives a SimpleDragger with injected pointer events and checks what it does to the one Draggable
 * handed to it through SetTarget. The fixture counts the piece's own events and records the
 * dragger's true (grab) and false (release) signals in order. The tests then cover a missing
 * target, a lock, a selected UI element and a target set in mid-drag, each of which stops or
 * alters the drag.
 */
#include <vector>

#include "ToolkitFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/toolkit/SimpleDragger.h"

namespace mischief {
namespace {

using eng::Vec3;

class SimpleDraggerTest : public ToolkitFixture {
 protected:
  // The member initialisers below have already made the dragger and the piece when this body runs,
  // so it can subscribe at once. The closing frame lets both start before a test sends its first
  // press.
  SimpleDraggerTest() {
    dragger.planePoint = {0.0f, 0.3f, 0.0f};
    dragger.planeNormal = {0.0f, -1.0f, 0.0f};
    dragger._OnDrag.Subscribe([this](bool v) { drags.push_back(v); });
    piece.Released.AddListener([this] { ++released; });
    piece.OnDragging.AddListener([this] { ++dragging; });
    world.Frame();
  }

  SimpleDragger& dragger = eng::GameObject::Create("dragger").AddComponent<SimpleDragger>();
  Draggable& piece = Ball("piece", {0.0f, 0.3f, 0.0f}).AddComponent<Draggable>();
  std::vector<bool> drags;
  int released = 0, dragging = 0;
};

// No true comes before the false: a press without a target announces nothing, yet the release
// still does.
TEST_F(SimpleDraggerTest, WithoutTargetOnlyTheReleaseIsTold) {
  Drag(ScreenOf({0, 0.3f, 0}), ScreenOf({1, 0.3f, 1}));
  EXPECT_EQ(drags, std::vector<bool>{false});
  EXPECT_EQ(piece.transform().position(), Vec3(0, 0.3f, 0));
}

TEST_F(SimpleDraggerTest, CentreGoesUnderTheFingerAndTweensStop) {
  dragger.SetTarget(&piece);
  auto tween = eng::Tweens::Move(piece.transform(), {5, 0.3f, 5}, 10.0f);
  Down(ScreenOf({0.5f, 0.3f, 0.0f}));  // off centre: no grab offset is kept
  EXPECT_EQ(drags, std::vector<bool>{true});
  const Vec3 goal{-1.0f, 0.3f, 1.0f};
  Move(ScreenOf(goal));
  EXPECT_FALSE(tween.IsActive());
  ExpectNear(piece.transform().position(), goal, 0.05f);
  EXPECT_EQ(dragging, 2);   // the grab frame and the move frame
  dragger.SetIsLock(true);  // a release clears the lock only once the gate lets it through
  Up(ScreenOf(goal));
  EXPECT_TRUE(dragger.IsLock());
  dragger.SetIsLock(false);
  // The release under the lock sent no false, so this second press adds another true before the
  // single false.
  Down(ScreenOf(goal));
  Up(ScreenOf(goal));
  EXPECT_EQ(drags, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(dragger.isMouseDragging);
}

// Unlike the case without a target, even the release stays silent here.
TEST_F(SimpleDraggerTest, SelectedUiElementBlocksTheDrag) {
  dragger.SetTarget(&piece);
  // A full-window button: the press lands on it and selects it.
  world.System<eng::UiSystem>();
  auto& canvas = eng::GameObject::Create("canvas");
  canvas.AddComponent<eng::Canvas>();
  auto& button = eng::CreateUiObject("button", canvas);
  button.GetComponent<eng::RectTransform>()->Stretch();
  button.AddComponent<eng::Image>();
  button.AddComponent<eng::Button>();
  Drag(ScreenOf({0, 0.3f, 0}), ScreenOf({1, 0.3f, 1}));
  EXPECT_EQ(events.currentSelectedGameObject(), &button);
  EXPECT_TRUE(drags.empty());
  EXPECT_EQ(piece.transform().position(), Vec3(0, 0.3f, 0));
}

TEST_F(SimpleDraggerTest, SetTargetEndsARunningDrag) {
  dragger.SetTarget(&piece);
  Down(ScreenOf({0, 0.3f, 0}));
  EXPECT_TRUE(dragger.isMouseDragging);
  // Setting the same piece again still ends the drag, so the move below, with the pointer still
  // down, must not shift it.
  dragger.SetTarget(&piece);
  EXPECT_FALSE(dragger.isMouseDragging);
  const Vec3 before = piece.transform().position();
  Move(ScreenOf({1, 0.3f, 1}));
  EXPECT_EQ(piece.transform().position(), before);
}

}  // namespace
}  // namespace mischief
