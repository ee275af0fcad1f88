#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/BlendShapeWeights.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// Runs an action in its Update on a chosen frame: parameters set from game code.
class OnFrame : public Component {
 public:
  std::map<int64_t, std::function<void()>> actions;

 protected:
  void Update() override {
    auto it = actions.find(Time::FrameCount());
    if (it != actions.end()) it->second();
  }
};

// A clip moving the root along x from 0 to `len` over `len` seconds: x reads play time.
ClipPtr Ramp(const std::string& name, float len, bool loop) {
  auto c = std::make_shared<AnimationClip>(name, len, loop);
  c->Position("").Add(0.0f, VEC3_ZERO).Add(len, Vec3(len, 0, 0));
  return c;
}

std::shared_ptr<AnimatorController> TwoStates() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", Ramp("Idle", 1.0f, true));
  c->AddState("Act", Ramp("Act", 0.5f, false));
  c->AddParameter("Go", AnimatorParameterType::Trigger);
  c->AddParameter("Run", AnimatorParameterType::Bool);
  c->AddParameter("Level", AnimatorParameterType::Int);
  c->AddParameter("Speed", AnimatorParameterType::Float);
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // First frame on which the animator is in `state`, or -1.
  int64_t FrameEntering(Animator& a, const std::string& state, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      world.Frame();
      if (a.GetCurrentStateInfo().IsName(state)) return world.clock.FrameCount();
    }
    return -1;
  }
  World world;
  GameObject& go = GameObject::Create("hero");
  OnFrame& driver = go.AddComponent<OnFrame>();
};

TEST_F(AnimatorTest, ConditionsFireOnTheFrameTheyHold) {
  using P = AnimatorParameterType;
  struct Case {
    const char* name;
    std::function<void(AnimatorController&)> wire;
    std::function<void(Animator&)> act;  // run in Update of frame 5
    int64_t frame;
  } cases[] = {
      {"trigger", [](auto& c) { c.AddTransition("Idle", "Act").When("Go", ConditionMode::If); },
       [](Animator& a) { a.SetTrigger("Go"); }, 5},
      {"bool", [](auto& c) { c.AddTransition("Idle", "Act").When("Run", ConditionMode::If); },
       [](Animator& a) { a.SetBool("Run", true); }, 5},
      {"int",
       [](auto& c) { c.AddTransition("Idle", "Act").When("Level", ConditionMode::Equals, 3); },
       [](Animator& a) { a.SetInteger("Level", 3); }, 5},
      {"float",
       [](auto& c) { c.AddTransition("Idle", "Act").When("Speed", ConditionMode::Greater, 0.5f); },
       [](Animator& a) { a.SetFloat("Speed", 0.6f); }, 5},
      // Condition set on frame 5 but exit time (0.5 of a 1 s loop) first reached on frame 30.
      {"trigger+exit",
       [](auto& c) { c.AddTransition("Idle", "Act").When("Go", ConditionMode::If).ExitTime(0.5f); },
       [](Animator& a) { a.SetTrigger("Go"); }, 30},
      // Exit time alone, past the first loop: a looping source fires once per pass.
      {"exit 1.25", [](auto& c) { c.AddTransition("Idle", "Act").ExitTime(1.25f); },
       [](Animator&) {}, 75},
      // Any State transitions are tested before the state's own.
      {"any first",
       [](auto& c) {
         c.AddTransition("Idle", "Idle").When("Go", ConditionMode::If);
         c.AddAnyStateTransition("Act").When("Go", ConditionMode::If);
       },
       [](Animator& a) { a.SetTrigger("Go"); }, 5},
  };
  (void)P::Trigger;
  for (const auto& c : cases) {
    World w;
    auto& g = GameObject::Create("g");
    auto& d = g.AddComponent<OnFrame>();
    auto ctrl = TwoStates();
    c.wire(*ctrl);
    auto& a = g.AddComponent<Animator>(ctrl);
    d.actions[5] = [&] { c.act(a); };
    int64_t entered = -1;
    for (int i = 0; i < 120 && entered < 0; ++i) {
      w.Frame();
      if (a.GetCurrentStateInfo().IsName("Act")) entered = w.clock.FrameCount();
    }
    EXPECT_EQ(entered, c.frame) << c.name;
  }
}

TEST_F(AnimatorTest, TriggerIsConsumedByItsTransitionAndStaysSetOtherwise) {
  auto ctrl = TwoStates();
  ctrl->AddTransition("Idle", "Act").When("Go", ConditionMode::If);
  ctrl->AddTransition("Act", "Idle").When("Go", ConditionMode::If);
  auto& a = go.AddComponent<Animator>(ctrl);
  a.SetTrigger("Go");
  world.Frame();
  EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Act"));
  EXPECT_FALSE(a.IsTriggerSet("Go"));
  world.RunFrames(3);
  EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Act"));  // no ping-pong back to Idle

  // A trigger no transition uses yet waits for one; ResetTrigger drops it.
  auto ctrl2 = TwoStates();
  ctrl2->AddTransition("Idle", "Act").When("Go", ConditionMode::If).When("Run", ConditionMode::If);
  auto& b = GameObject::Create("b").AddComponent<Animator>(ctrl2);
  b.SetTrigger("Go");
  world.RunFrames(3);
  EXPECT_TRUE(b.IsTriggerSet("Go"));
  b.ResetTrigger("Go");
  b.SetBool("Run", true);
  world.Frame();
  EXPECT_TRUE(b.GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, UnknownNamesAreIgnored) {
  auto& a = go.AddComponent<Animator>(TwoStates());
  a.SetTrigger("Nope");
  a.SetBool("Go", true);  // a trigger, not a bool
  a.Play("Missing");
  a.CrossFade("Missing", 0.2f);
  EXPECT_FALSE(a.IsTriggerSet("Go"));
  EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Idle"));
  world.Frame();
}

TEST_F(AnimatorTest, PlayByNameNormalizedTimeAndSpeed) {
  auto& a = go.AddComponent<Animator>(TwoStates());
  a.Play("Act", 0.5f);
  AnimatorStateInfo info = a.GetCurrentStateInfo();
  EXPECT_TRUE(info.IsName("Act"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  a.Update(0.0f);  // the pose is written at once
  EXPECT_NEAR(go.transform().localPosition().x, 0.25f, 1e-5f);

  // A non-looping state keeps counting past 1 while its pose holds the last frame.
  a.Update(0.5f);
  EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 1.5f, 1e-5f);
  EXPECT_NEAR(go.transform().localPosition().x, 0.5f, 1e-5f);

  // A looping state grows past 1 and its pose wraps; speed scales the step.
  a.Play("Idle");
  a.speed = 2.0f;
  a.Update(0.75f);
  EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 1.5f, 1e-5f);
  EXPECT_NEAR(go.transform().localPosition().x, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
  auto& a = go.AddComponent<Animator>(TwoStates());
  world.RunFrames(6);
  float t = a.GetCurrentStateInfo().normalizedTime;
  a.SetEnabled(false);
  world.RunFrames(6);
  EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, t);
  a.SetEnabled(true);
  world.RunFrames(6);
  EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 12.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadeBlendsAndThenSwitches) {
  auto ctrl = TwoStates();
  // Act holds x at 5 to make the blend readable.
  auto hold = std::make_shared<AnimationClip>("Hold", 1.0f, false);
  hold->Position("").Add(0.0f, Vec3(5, 0, 0)).Add(1.0f, Vec3(5, 0, 0));
  ctrl->AddState("Hold", hold);
  auto& a = go.AddComponent<Animator>(ctrl);
  a.CrossFade("Hold", 0.2f);
  a.Update(0.1f);
  EXPECT_TRUE(a.IsInTransition());
  EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Idle"));
  EXPECT_TRUE(a.GetNextStateInfo().IsName("Hold"));
  // Half way: Idle at x = 0.1, Hold at 5.
  EXPECT_NEAR(go.transform().localPosition().x, 0.5f * 0.1f + 0.5f * 5.0f, 1e-4f);
  a.Update(0.1f);
  EXPECT_FALSE(a.IsInTransition());
  EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Hold"));
  EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.2f, 1e-5f);  // it played while fading
  EXPECT_NEAR(go.transform().localPosition().x, 5.0f, 1e-5f);
}

TEST_F(AnimatorTest, DrivesChildTransformsAndAnimatedFloats) {
  auto& arm = GameObject::Create("Arm", &go.transform());
  auto& hand = GameObject::Create("Hand", &arm.transform());
  auto& face = hand.AddComponent<BlendShapeWeights>(std::vector<std::string>{"Smile"});
  auto clip = std::make_shared<AnimationClip>("c", 1.0f, false);
  clip->EulerRotation("Arm").Add(0.0f, VEC3_ZERO).Add(1.0f, Vec3(0, 90, 0));
  clip->Scale("Arm/Hand").Add(0.0f, VEC3_ONE).Add(1.0f, Vec3(3.0f));
  clip->Float("Arm/Hand", "blendShape.Smile").Add(0.0f, 0.0f).Add(1.0f, 100.0f);
  clip->Float("Arm/Missing", "blendShape.Smile").Add(0.0f, 1.0f);  // no such object
  clip->Float("Arm/Hand", "blendShape.Unknown").Add(0.0f, 1.0f);   // no such shape
  auto ctrl = std::make_shared<AnimatorController>();
  ctrl->AddState("S", clip);
  auto& a = go.AddComponent<Animator>(ctrl);
  a.Play("S", 0.5f);
  a.Update(0.0f);
  EXPECT_NEAR(AngleBetween(arm.transform().localRotation(), Euler(0, 45, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(hand.transform().localScale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(face.Weight("Smile"), 50.0f, 1e-3f);

  // Tweens reach the same weights through a setter that outlives nothing.
  auto set = AnimatedFloatSetter(face, "blendShape.Smile");
  set(7.0f);
  EXPECT_FLOAT_EQ(face.Weight("Smile"), 7.0f);
  DestroyNow(hand);
  set(9.0f);       // no target any more: nothing happens
  a.Update(0.1f);  // nor does the animator fault on the lost channel
}

// Records entry-point calls by name, in a log that outlives it.
std::vector<std::string> g_calls;
class Receiver : public Component {
 public:
  bool destroyOnHit = false;

 protected:
  void Awake() override {
    for (const char* n : {"Hit", "Step"})
      DefineEntry(n, [this, n] {
        g_calls.push_back(gameObject().name + ":" + n);
        if (destroyOnHit) DestroyNow(gameObject());
      });
  }
};

TEST_F(AnimatorTest, ClipEventsFireOncePerPassIncludingTheWrap) {
  g_calls.clear();
  go.AddComponent<Receiver>();
  auto loop = std::make_shared<AnimationClip>("L", 0.5f, true);
  loop->AddEvent(0.0f, "Step");
  loop->AddEvent(0.25f, "Hit");
  auto once = std::make_shared<AnimationClip>("O", 0.5f, false);
  once->AddEvent(0.4f, "Hit");
  auto ctrl = std::make_shared<AnimatorController>();
  ctrl->AddState("L", loop);
  ctrl->AddState("O", once);
  auto& a = go.AddComponent<Animator>(ctrl);
  world.RunFor(0.9);  // Step@0, Hit@0.25, Step@0.5 (the wrap), Hit@0.75
  EXPECT_EQ(g_calls, (std::vector<std::string>{"hero:Step", "hero:Hit", "hero:Step", "hero:Hit"}));

  g_calls.clear();
  a.Update(1.3f);  // a long step fires each event of each pass it covers: 1.0 .. 2.0
  EXPECT_EQ(g_calls.size(), 5u);

  g_calls.clear();
  a.Play("O");
  world.RunFor(2.0);  // a non-looping clip fires once, however long it is held
  EXPECT_EQ(g_calls, (std::vector<std::string>{"hero:Hit"}));
}

TEST_F(AnimatorTest, NoEventReachesADestroyedObject) {
  g_calls.clear();
  auto clip = std::make_shared<AnimationClip>("c", 1.0f, false);
  clip->AddEvent(0.1f, "Hit");
  clip->AddEvent(0.1f, "Step");  // same instant, after the one that destroys
  clip->AddEvent(0.5f, "Step");
  auto ctrl = std::make_shared<AnimatorController>();
  ctrl->AddState("c", clip);

  go.AddComponent<Receiver>().destroyOnHit = true;
  go.AddComponent<Animator>(ctrl);
  // Destroyed by the game (end of frame) before its event time.
  auto& other = GameObject::Create("other");
  other.AddComponent<Receiver>();
  other.AddComponent<Animator>(ctrl);
  world.RunFrames(3);
  Destroy(other);
  world.RunFor(1.0);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"hero:Hit"}));
  EXPECT_EQ(world.ObjectCount(), 0u);
}

}  // namespace
}  // namespace eng
