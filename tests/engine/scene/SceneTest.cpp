/*
 * Exercises the scene layer through a real World: component lifecycle, destruction, templates,
 * scene changes, transform parenting, singletons, fixed steps and layer names. Most checks rest on
 * Probe, which appends a line to the global g_log at each lifecycle step, so a test can compare
 * the exact order of calls. Objects are created through static functions while the fixture's World
 * exists, and time moves on only when a test calls Frame or RunFor. Ref handles show when an
 * object is gone, because they turn empty instead of dangling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/Singletons.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// Shared by all probes of all tests, so the order between different objects is visible too.
std::vector<std::string> g_log;

// Records every lifecycle step it goes through.
class Probe : public Component {
 public:
  explicit Probe(std::string id = "p") : id(std::move(id)) {}
  std::string id;
  int peer = 0;  // set by a template before its creation step runs
  // What peer held when Awake ran; -1 means Awake has not run.
  int seenPeer = -1;

 protected:
  void Awake() override {
    seenPeer = peer;
    g_log.push_back(id + ":Awake");
  }
  void OnEnable() override { g_log.push_back(id + ":OnEnable"); }
  // The frame number shows in which frame Start ran, not just that it came before Update.
  void Start() override { g_log.push_back(id + ":Start@" + std::to_string(Time::FrameCount())); }
  void Update() override { g_log.push_back(id + ":Update"); }
  void OnDisable() override { g_log.push_back(id + ":OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + ":OnDestroy"); }
};

class SceneTest : public ::testing::Test {
 protected:
  // Clearing here rather than in TearDown also drops any lines logged while the previous fixture's
  // World was destroyed, which happens after TearDown.
  void SetUp() override { g_log.clear(); }
  World world;
};

TEST_F(SceneTest, LifecycleOrderAndStartBeforeFirstUpdate) {
  auto& go = GameObject::Create("a");
  go.AddComponent<Probe>("a");
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  world.Frame();
  world.Frame();
  // Awake and OnEnable already ran inside AddComponent. Start waits for frame 1, and the second
  // frame adds only an Update.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start@1", "a:Update",
                                             "a:Update"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtEndOfFrameAndHandlesGoEmpty) {
  auto& go = GameObject::Create("a");
  auto& child = GameObject::Create("child", &go.transform());
  child.AddComponent<Probe>("c");
  Ref<GameObject> ref(go);
  // The probe sits on the child, so this handle shows that destroying the parent takes its
  // descendants along.
  Ref<Probe> probe(child.GetComponent<Probe>());
  world.Frame();
  Destroy(go);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  EXPECT_TRUE(probe);
  world.Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  EXPECT_EQ(g_log.back(), "c:OnDestroy");
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyNowActsAtOnce) {
  auto& go = GameObject::Create("a");
  go.AddComponent<Probe>("a");
  Ref<GameObject> ref(go);
  DestroyNow(go);
  EXPECT_FALSE(ref);
  EXPECT_EQ(g_log.back(), "a:OnDestroy");
  EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
  world.Frame();  // memory reclaimed safely
}

TEST_F(SceneTest, InactiveObjectsAwakeWhenFirstActivated) {
  auto& parent = GameObject::Create("parent");
  parent.SetActive(false);
  auto& child = GameObject::Create("child", &parent.transform());
  child.AddComponent<Probe>("c");
  // The child is active itself, but its inactive parent holds back even Awake.
  EXPECT_TRUE(g_log.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(g_log.back(), "c:OnDisable");
}

TEST_F(SceneTest, TemplateCopyRunsCreationStepAfterTheWholeBuild) {
  // The builder sets peer only after AddComponent has returned. Had Awake run inside AddComponent,
  // seenPeer would be 0 instead of 7.
  Resources::Register("test/pair", []() -> GameObject& {
    auto& root = GameObject::Create("pair");
    auto& p = root.AddComponent<Probe>("t");
    p.peer = 7;  // template data set after AddComponent
    root.transform().SetLocalPosition({1, 2, 3});
    return root;
  });
  auto& parent = GameObject::Create("parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& copy = Resources::Load("test/pair").Instantiate(&parent.transform());
  EXPECT_EQ(copy.GetComponent<Probe>()->seenPeer, 7);
  // Under a parent the template's position is local: (10, 0, 0) + (1, 2, 3) = (11, 2, 3).
  EXPECT_EQ(copy.transform().position(), Vec3(11, 2, 3));
  GameObject& placed = Resources::Load("test/pair").Instantiate(Vec3(0, 5, 0), QUAT_IDENTITY);
  // A position passed to Instantiate replaces the (1, 2, 3) set by the builder.
  EXPECT_EQ(placed.transform().position(), Vec3(0, 5, 0));
  EXPECT_FALSE(Resources::Load("test/missing"));
}

TEST_F(SceneTest, SceneLoadReplacesObjectsButKeepsSurvivors) {
  int builds = 0;
  world.RegisterScene("One", [&](World&) {
    ++builds;
    GameObject::Create("inOne").AddComponent<Probe>("one");
  });
  world.RegisterScene("Two", [&](World&) { GameObject::Create("inTwo"); });
  // Takes effect within the call, so inOne can be looked up below without running a frame.
  world.LoadSceneNow("One");
  auto& keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  auto& keptChild = GameObject::Create("keptChild", &keeper.transform());
  Ref<GameObject> inOne(world.Find("inOne"));
  std::vector<std::string> loaded;
  // Registered after the first load, which is why only "Two" is expected in the list.
  world.OnSceneLoaded([&](const std::string& n) { loaded.push_back(n); });

  world.LoadScene("Two");
  world.Frame();
  EXPECT_EQ(world.ActiveSceneName(), "Two");
  EXPECT_FALSE(inOne);
  EXPECT_NE(world.Find("inTwo"), nullptr);
  EXPECT_NE(world.Find("keeper"), nullptr);
  // The child was not marked itself; it survives with its parent, as the same object and not a
  // rebuilt one.
  EXPECT_EQ(world.Find("keptChild"), &keptChild);
  EXPECT_EQ(loaded, std::vector<std::string>{"Two"});
  // An unknown name throws at the call itself, not in a later frame.
  EXPECT_THROW(world.LoadScene("Nope"), std::out_of_range);
}

TEST_F(SceneTest, TransformHierarchyKeepsOrDropsWorldPose) {
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  a.transform().SetPosition({1, 0, 0});
  a.transform().SetRotation(Euler(0, 90, 0));
  b.transform().SetPosition({0, 0, 5});
  // With true the world position stays and the local pose is recomputed; with false the local pose
  // stays and the object moves.
  b.transform().SetParent(&a.transform(), true);
  EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(0, 0, 5)), 0.0f, 1e-5f);
  b.transform().SetParent(nullptr, true);
  // Detaching with the world pose kept gave b the local position (0, 0, 5) again. Reused under a,
  // that becomes (5, 0, 0) after the turn, plus a's (1, 0, 0).
  b.transform().SetParent(&a.transform(), false);
  // Local (0,0,5) turned 90 degrees about y points along +x.
  EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(6, 0, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(a.transform().Find("b"), &b.transform());
  Vec3 e = ToEuler(Euler(30, 45, 60));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
}

class Manager : public Component {
 public:
  // Static, so it outlasts any one World; being a Ref, it reads as empty once the manager it names
  // is destroyed.
  static inline Ref<Manager> newest;
  static inline Ref<Manager> first;

 protected:
  void Awake() override { RegisterNewestWins(newest, *this, true); }
};

TEST_F(SceneTest, SingletonForms) {
  auto& m1 = GameObject::Create("m1").AddComponent<Manager>();
  Ref<GameObject> o1(m1.gameObject());
  auto& m2 = GameObject::Create("m2").AddComponent<Manager>();
  // The second Awake ran inside AddComponent and removed the first manager's whole game object,
  // with no frame in between.
  EXPECT_FALSE(o1);  // destroyed at once
  EXPECT_EQ(Manager::newest.Get(), &m2);
  DestroyNow(m2.gameObject());
  EXPECT_FALSE(Manager::newest);  // a destroyed singleton counts as absent

  auto& a = GameObject::Create("a").AddComponent<Probe>("a");
  auto& b = GameObject::Create("b").AddComponent<Probe>("b");
  Ref<Probe> slot;
  EXPECT_TRUE(RegisterFirstWins(slot, a));
  // Taken before b is refused, so that its removal can be observed after the frame.
  Ref<Probe> bRef(&b);
  EXPECT_FALSE(RegisterFirstWins(slot, b));
  world.Frame();
  EXPECT_FALSE(bRef);  // the duplicate destroyed itself
  Ref<Probe> cache;
  // The cache starts empty, so the lookup has to find the Probe in the world; only a is left.
  EXPECT_EQ(LookUpSingleton(cache), &a);
}

TEST_F(SceneTest, FixedStepsRunBeforeUpdateAtFiftyHertz) {
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto& c = GameObject::Create("c").AddComponent<Counter>();
  world.RunFor(1.0);
  // Fixed steps are 0.02 s, so 1.0 s holds 50 of them, though 60 frames run. The count is exact: a
  // last step lost to rounding would give 49.
  EXPECT_EQ(c.fixed, 50);
}

TEST(Layers, ClaimNamesAFreeLayerOnceAndKeepsTheFixedOnes) {
  // Layer names are claimed through static calls without a World, so the test uses names of its
  // own.
  const int a = Layers::Claim("ClaimTestA");
  ASSERT_GE(a, Layers::FIRST_FREE);
  EXPECT_EQ(Layers::Claim("ClaimTestA"), a);
  EXPECT_EQ(Layers::NameToLayer("ClaimTestA"), a);
  const int b = Layers::Claim("ClaimTestB");
  EXPECT_NE(b, a);
  // Claiming a built-in name returns its fixed layer and uses up no free one.
  EXPECT_EQ(Layers::Claim("UI"), Layers::UI);
  EXPECT_EQ(Layers::Claim(""), -1);
}

}  // namespace
}  // namespace eng
