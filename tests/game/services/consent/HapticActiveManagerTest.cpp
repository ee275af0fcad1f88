/*
 * Checks that an impact raises a counter, writes a log event and calls the device hook, and that
 * the setting stops all three. The last test follows the manager component through scene changes.
 * Counter, setting and hook are static and outlast a single test, so the fixture resets what it
 * can and the tests compare counts with an earlier reading.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "game/automation/EventLog.h"
#include "game/services/HapticActiveManager.h"

namespace mischief {
namespace {

class HapticActiveManagerTest : public ::testing::Test {
 protected:
  HapticActiveManagerTest() {
    // The event log is shared by the process, so other events are filtered out, and the id is kept
    // to remove the listener before the fixture goes away.
    logId = EventLog::Get().AddListener([this](const nlohmann::json& e) {
      if (e.value("ev", "") == "haptic") logged.push_back(e["count"].get<int64_t>());
    });
    HapticActiveManager::SetDevice([this] { ++device; });
  }
  ~HapticActiveManagerTest() override {
    EventLog::Get().RemoveListener(logId);
    HapticActiveManager::SetDevice({});
    // A test may leave haptics switched off; the next one expects them on.
    HapticActiveManager::SetEnabled(true);
  }

  eng::World world;
  std::vector<int64_t> logged;
  int device = 0;
  int logId = 0;
};

TEST_F(HapticActiveManagerTest, EachImpactIsCountedLoggedAndSentToTheDevice) {
  // The count carries over from earlier tests, so only the difference has a fixed value.
  const int64_t before = HapticActiveManager::ImpactCount();
  HapticActiveManager::Impact();
  HapticActiveManager::Impact();
  EXPECT_EQ(HapticActiveManager::ImpactCount(), before + 2);
  EXPECT_EQ(logged, (std::vector<int64_t>{before + 1, before + 2}));
  EXPECT_EQ(device, 2);
}

TEST_F(HapticActiveManagerTest, TheSettingTurnsHapticsOff) {
  const int64_t before = HapticActiveManager::ImpactCount();
  HapticActiveManager::SetEnabled(false);
  HapticActiveManager::Impact();
  EXPECT_FALSE(HapticActiveManager::Enabled());
  EXPECT_EQ(HapticActiveManager::ImpactCount(), before);
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(device, 0);
  HapticActiveManager::SetEnabled(true);
  HapticActiveManager::Impact();
  EXPECT_EQ(device, 1);
}

TEST_F(HapticActiveManagerTest, TheManagerSurvivesSceneLoadsAndStaysSingle) {
  world.RegisterScene("A", [](eng::World&) {
    eng::GameObject& root = eng::GameObject::Create("Services");
    eng::GameObject::Create("Haptics", &root.transform()).AddComponent<HapticActiveManager>();
  });
  world.RegisterScene("B", [](eng::World&) {});
  world.LoadSceneNow("A");
  world.Frame();
  HapticActiveManager* first = HapticActiveManager::Instance();
  ASSERT_NE(first, nullptr);
  world.LoadScene("B");
  world.Frame();
  world.Frame();
  // Comparing with the pointer from the first load shows that the same object survived, not that a
  // new one took its place.
  EXPECT_EQ(HapticActiveManager::Instance(), first);
  world.LoadScene("A");  // a second manager arrives with the scene and destroys itself
  world.Frame();
  world.Frame();
  EXPECT_EQ(HapticActiveManager::Instance(), first);
  EXPECT_EQ(world.FindObjectsOfType<HapticActiveManager>().size(), 1u);
}

}  // namespace
}  // namespace mischief
