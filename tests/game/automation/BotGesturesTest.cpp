#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/automation/BotGestures.h"

namespace mischief {
namespace {

// A finger that writes down what it is told, one line per event.
class RecordingFinger final : public AutoplayFinger {
 public:
  void Down(eng::Vec2 p) override { Note("down", p), down_ = true; }
  void Move(eng::Vec2 p) override { Note("move", p); }
  void Up(eng::Vec2 p) override { Note("up", p), down_ = false; }
  void Tap(eng::Vec2 p) override { Note("tap", p); }
  bool IsDown() const override { return down_; }
  std::vector<std::string> events;

 private:
  void Note(const char* what, eng::Vec2 p) {
    events.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," +
                     std::to_string(int(p.y)));
  }
  bool down_ = false;
};

// Plays frames until the queue is empty; returns the events of each frame, "" for a quiet one.
std::vector<std::string> Play(BotGestures& g, RecordingFinger& f, int frames = 100) {
  std::vector<std::string> out;
  for (int i = 0; i < frames; ++i) {
    const size_t before = f.events.size();
    if (!g.Step(f)) break;
    out.push_back(f.events.size() > before ? f.events.back() : "");
  }
  return out;
}

TEST(BotGestures, PlayOneFingerEventAFrameInOrder) {
  RecordingFinger f;
  BotGestures g;
  EXPECT_FALSE(g.Step(f));  // nothing queued: the bot may look
  g.Tap({10, 20});
  g.Wait(2);
  g.Drag({0, 0}, {100, 40}, 4);
  EXPECT_TRUE(g.Busy());
  EXPECT_EQ(Play(g, f),
            (std::vector<std::string>{"down 10,20", "up 10,20", "", "", "down 0,0", "move 25,10",
                                      "move 50,20", "move 75,30", "move 100,40", "up 100,40"}));
  EXPECT_FALSE(g.Busy());
  EXPECT_FALSE(f.IsDown());
}

TEST(BotGestures, APathPassesEveryCornerInStepsNoLongerThanAsked) {
  RecordingFinger f;
  BotGestures g;
  g.Path({{0, 0}, {30, 0}, {30, 10}}, 10.0f, true);
  EXPECT_EQ(Play(g, f), (std::vector<std::string>{"down 0,0", "move 10,0", "move 20,0", "move 30,0",
                                                  "move 30,10"}));
  EXPECT_TRUE(f.IsDown());  // held at the end
  g.Swipe({0, 0}, {90, 0});
  g.Cancel(f);  // a level that ends mid-gesture: the finger lifts, nothing more plays
  EXPECT_FALSE(f.IsDown());
  EXPECT_EQ(f.events.back(), "up 30,10");
  EXPECT_FALSE(g.Step(f));
}

TEST(BotGestures, ScreenHelpersSeeWhatTheCameraAndTheCanvasShow) {
  eng::World world;
  eng::Screen::SetSize(540, 960);
  eng::GameObject& camGo = eng::GameObject::Create("Camera");
  camGo.transform().SetPosition(eng::Vec3(0, 0, -10));
  auto& cam = camGo.AddComponent<eng::Camera>();
  const eng::Vec2 centre = ScreenOf(cam, eng::Vec3(0, 0, 0));
  EXPECT_NEAR(centre.x, 270.0f, 0.01f);
  EXPECT_NEAR(centre.y, 480.0f, 0.01f);
  const std::vector<eng::Vec2> path = ScreenPath(cam, {eng::Vec3(0, 1, 0), eng::Vec3(0, 0, 0)});
  ASSERT_EQ(path.size(), 2u);
  EXPECT_LT(path[0].y, path[1].y);  // up in the world is up on screen (y down)
  EXPECT_FALSE(UiCenter(camGo));
  EXPECT_TRUE(Shown(&camGo));
  camGo.SetActive(false);
  EXPECT_FALSE(Shown(&camGo));
  EXPECT_FALSE(Shown(nullptr));

  RecordingFinger f;
  PressOrMove(f, {1, 2});
  PressOrMove(f, {3, 4});
  EXPECT_EQ(f.events, (std::vector<std::string>{"down 1,2", "move 3,4"}));
}

}  // namespace
}  // namespace mischief
