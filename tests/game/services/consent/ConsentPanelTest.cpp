/*
 * Runs the consent panel in a small world and checks that it holds the game back until OK is
 * tapped. Each start reloads the scene, whose builder creates the panel and hands it the object
 * and component to switch off. Taps are injected as pointer events at screen positions, so they
 * pass through the real event handling and can be caught by whatever lies on top. The save store
 * outlives the scene loads, which lets a test start the game again and see whether consent was
 * remembered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/services/ConsentPanel.h"
#include "game/services/SystemBrowser.h"

namespace mischief {
namespace {

// A component the panel switches off while consent is pending.
class Ticker final : public eng::Component {
 public:
  // Counts the frames in which the component really ran; it has to stay at 0 while the panel keeps
  // it disabled.
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Each "start" loads a scene holding a game object, a ticking component and the consent panel
// listing both; the save store lives in memory across starts, as on the device.
class ConsentPanelTest : public ::testing::Test {
 protected:
  // The store and the launcher are static hooks, so they are set before any scene is loaded. The
  // launcher only records addresses, so no browser starts.
  ConsentPanelTest() {
    eng::Screen::SetSize(540, 960);
    save.Load();
    GDPRManager::SetSaveStore([this] { return &save; });
    SystemBrowser::SetLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // The builder runs on each load and reads debug and privacyUrl at that moment, so a test must
    // set them before StartGame. It also repoints ticker and panel at the new objects.
    world.RegisterScene("Game", [this](eng::World&) {
      eng::GameObject& game = eng::GameObject::Create("Game");
      ticker = &eng::GameObject::Create("Ticker").AddComponent<Ticker>();
      ConsentPanelOptions options;
      options.termsOfUseUrl = "https://example.com/terms";
      options.privacyPolicyUrl = privacyUrl;
      options.debug = debug;
      panel = &AddConsentPanel(options);
      panel->StopGameObjects.emplace_back(&game);
      panel->StopComponent.emplace_back(ticker);
    });
  }
  // Both hooks capture this fixture and would dangle if they stayed set after it is gone.
  ~ConsentPanelTest() override {
    GDPRManager::SetSaveStore({});
    SystemBrowser::SetLauncher({});
  }

  void StartGame() {
    world.LoadSceneNow("Game");
    world.Frame();
  }
  bool Shown(const std::string& name) const {
    eng::GameObject* go = world.Find(name);
    return go && go->activeInHierarchy();
  }
  // Not simply the opposite of Running: if only one of the two were switched off, both would be
  // false and either check would fail.
  bool Blocked() const { return !Shown("Game") && !ticker->enabled(); }
  bool Running() const { return Shown("Game") && ticker->enabled(); }
  // Press and release each get a frame of their own. The tap goes to the centre of the named
  // object, not to the object itself, so a cover above it can take the touch.
  void Tap(const std::string& name) {
    eng::GameObject* go = world.Find(name);
    ASSERT_NE(go, nullptr) << name;
    const eng::Vec2 p = go->GetComponent<eng::RectTransform>()->ScreenCenter();
    input.Inject(0, eng::PointerAction::Down, p);
    world.Frame();
    input.Inject(0, eng::PointerAction::Up, p);
    world.Frame();
  }

  // Members are built in this order: save needs fs, and the references to the systems need world.
  eng::MemoryFileOps fs;
  eng::KeyValueStore save{"save.json", {}, fs};
  eng::World world;
  eng::Input& input = world.System<eng::Input>();
  eng::EventSystem& events = world.System<eng::EventSystem>();
  eng::UiSystem& ui = world.System<eng::UiSystem>();
  GDPRManager* panel = nullptr;
  Ticker* ticker = nullptr;
  bool debug = false;
  std::string privacyUrl = "https://example.com/privacy";
  std::vector<std::string> opened;
};

TEST_F(ConsentPanelTest, ShownOnTheFirstStartOnlyAndBlocksTheGameUntilOK) {
  StartGame();
  EXPECT_TRUE(Shown("ConsentPanel"));
  EXPECT_TRUE(Blocked());
  world.RunFrames(5);
  EXPECT_EQ(ticker->updates, 0);

  Tap("ConsentOK");
  EXPECT_FALSE(Shown("ConsentPanel"));
  EXPECT_TRUE(Running());
  world.RunFrames(3);
  EXPECT_GT(ticker->updates, 0);
  // Written to disk at once: a fresh load of the same file holds the key.
  eng::KeyValueStore reread{"save.json", {}, fs};
  reread.Load();
  EXPECT_TRUE(reread.HasKey(GDPRManager::GDPR_OK_KEY));

  // Two more starts show that the stored key is still honoured after the first of them.
  for (int start = 0; start < 2; ++start) {
    StartGame();
    EXPECT_FALSE(Shown("ConsentPanel"));
    EXPECT_TRUE(Running());
  }
}

TEST_F(ConsentPanelTest, DebugShowsThePanelAgainAndBlocksUntilOK) {
  // The key is already present, so it is the debug option alone that brings the panel up.
  save.SetInt(GDPRManager::GDPR_OK_KEY, 0);
  debug = true;
  StartGame();
  EXPECT_TRUE(Shown("ConsentPanel"));
  EXPECT_TRUE(Blocked());
  Tap("ConsentOK");
  EXPECT_FALSE(Shown("ConsentPanel"));
  EXPECT_TRUE(Running());
  EXPECT_TRUE(save.HasKey(GDPRManager::GDPR_OK_KEY));
}

// Even a value that OK may never write hides the panel.
TEST_F(ConsentPanelTest, OnlyThePresenceOfTheKeyCounts) {
  save.SetInt(GDPRManager::GDPR_OK_KEY, 7);
  StartGame();
  EXPECT_FALSE(Shown("ConsentPanel"));
  EXPECT_TRUE(Running());
}

TEST_F(ConsentPanelTest, TheCoverTakesTouchesMeantForTheGame) {
  StartGame();
  // A game button under the whole screen, not listed on the panel.
  eng::GameObject& canvas = eng::GameObject::Create("GameCanvas");
  canvas.AddComponent<eng::Canvas>();
  eng::GameObject& go = eng::CreateUiObject("GameButton", canvas);
  go.GetComponent<eng::RectTransform>()->Stretch();
  go.AddComponent<eng::Image>();
  int clicks = 0;
  go.AddComponent<eng::Button>().onClick.AddListener([&] { ++clicks; });
  // A frame passes so that the new canvas is in place before the tap. The stretched button has its
  // centre in the middle of the screen, under the panel. The same tap is repeated after OK, which
  // shows that the cover, and not the button, stopped the first one.
  world.Frame();
  Tap("GameButton");
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Shown("ConsentPanel"));
  Tap("ConsentOK");
  Tap("GameButton");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ConsentPanelTest, TheLinkButtonsOpenTheirDocumentsAndBadAddressesAreRefused) {
  privacyUrl = "javascript:alert(1)";
  std::vector<std::string> lines;
  eng::LogSink previous = eng::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  StartGame();
  Tap("ConsentTerms");
  Tap("ConsentPrivacy");
  // The sink writes to a local vector, so the earlier one is put back before an assertion can
  // leave the test.
  eng::SetLogSink(previous);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/terms"}));
  // Exactly one line is expected: the good link logs nothing and the refused one logs once.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("only http and https"), std::string::npos) << lines[0];
  EXPECT_TRUE(Shown("ConsentPanel")) << "a link does not give consent";
}

TEST_F(ConsentPanelTest, WithoutASaveStoreThePanelShowsOnEveryStart) {
  // This replaces the store set by the fixture. OK still releases the game for the current run,
  // but nothing can be kept, so the next start asks again.
  GDPRManager::SetSaveStore({});
  eng::LogSink previous = eng::SetLogSink([](std::string_view) {});
  StartGame();
  EXPECT_TRUE(Shown("ConsentPanel"));
  Tap("ConsentOK");
  EXPECT_TRUE(Running());
  StartGame();
  EXPECT_TRUE(Shown("ConsentPanel"));
  eng::SetLogSink(previous);
}

}  // namespace
}  // namespace mischief
