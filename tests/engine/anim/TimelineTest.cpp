#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

std::vector<std::string> g_log;

// A manager with the entry points an intro sequence calls.
class Manager : public Component {
 protected:
  void Awake() override {
    for (const char* n : {"StartGame", "Result", "Beat"})
      DefineEntry(
          n, [n] { g_log.push_back(std::string(n) + "@" + std::to_string(Time::FrameCount())); });
  }
};

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    auto slide = std::make_shared<AnimationClip>("slide", 1.0f, false);
    slide->Position("").Add(0.0f, VEC3_ZERO).Add(1.0f, Vec3(10, 0, 0));
    tl.AddClip(a, slide, 0.0f);
    tl.AddClip(b, slide, 0.5f);  // a second object, starting later
    tl.AddSignal(0.0f, manager, "Beat");
    tl.AddSignal(1.0f, manager, "StartGame");
    tl.AddSignal(1.5f, manager, "Result");
  }
  World world;
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  GameObject& manager = [] {
    auto& m = GameObject::Create("manager");
    m.AddComponent<Manager>();
    return std::ref(m);
  }();
  Timeline& tl = GameObject::Create("intro").AddComponent<Timeline>();
};

TEST_F(TimelineTest, PlaysClipsOnSeveralObjectsAndFiresSignalsOnce) {
  EXPECT_FLOAT_EQ(tl.Duration(), 1.5f);
  tl.Play();
  world.RunFor(0.75);  // 45 frames
  EXPECT_NEAR(a.transform().localPosition().x, 7.5f, 1e-3f);
  EXPECT_NEAR(b.transform().localPosition().x, 2.5f, 1e-3f);
  world.RunFor(2.0);
  // 1.0 s is reached on frame 60, the end (1.5 s) on frame 90; Hold keeps it there.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Beat@1", "StartGame@60", "Result@90"}));
  EXPECT_TRUE(tl.IsPlaying());
  EXPECT_FLOAT_EQ(tl.time(), 1.5f);
  EXPECT_NEAR(b.transform().localPosition().x, 10.0f, 1e-4f);
}

TEST_F(TimelineTest, JumpingSkipsSignalsAndPauseStopsTime) {
  tl.SetTime(1.2f);  // StartGame jumped over: it does not fire
  EXPECT_NEAR(a.transform().localPosition().x, 10.0f, 1e-4f);
  EXPECT_NEAR(b.transform().localPosition().x, 7.0f, 1e-4f);  // pose written by the jump
  tl.Play();
  world.RunFrames(6);
  tl.Pause();
  float t = tl.time();
  world.RunFrames(30);
  EXPECT_FLOAT_EQ(tl.time(), t);
  EXPECT_TRUE(g_log.empty());
  tl.Play();  // resumes
  world.RunFor(1.0);
  EXPECT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0].rfind("Result", 0), 0u);

  // Jumping back re-arms the signals after the new time.
  g_log.clear();
  tl.SetTime(0.9f);
  world.RunFor(1.0);
  EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(TimelineTest, WrapModes) {
  tl.wrapMode = TimelineWrap::None;
  tl.Play();
  world.RunFor(2.0);
  EXPECT_FALSE(tl.IsPlaying());
  EXPECT_EQ(g_log.size(), 3u);
  tl.Play();  // from a finished run: starts over
  world.RunFrames(1);
  EXPECT_EQ(g_log.back(), "Beat@121");

  g_log.clear();
  tl.Stop();
  tl.wrapMode = TimelineWrap::Loop;
  tl.Play();
  world.RunFor(3.1);            // two passes and a bit
  EXPECT_EQ(g_log.size(), 7u);  // 3 + 3 + the third pass's Beat
  EXPECT_TRUE(tl.IsPlaying());
  EXPECT_NEAR(tl.time(), 0.1f, 1e-3f);
}

TEST_F(TimelineTest, NoSignalAfterTheReceiverOrTimelineIsDestroyed) {
  tl.Play();
  world.RunFor(0.5);
  DestroyNow(manager);
  world.RunFor(2.0);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Beat@1"}));

  // A signal that destroys the timeline itself ends the step cleanly.
  auto& host = GameObject::Create("host");
  auto& t2 = host.AddComponent<Timeline>();
  auto& killer = host.AddComponent<Manager>();
  killer.DefineEntry("Result", [&host] { DestroyNow(host); });
  t2.AddSignal(0.1f, host, "Result");
  t2.AddSignal(0.1f, host, "Beat");
  t2.Play();
  g_log.clear();
  world.RunFor(0.5);
  EXPECT_TRUE(g_log.empty());
}

}  // namespace
}  // namespace eng
