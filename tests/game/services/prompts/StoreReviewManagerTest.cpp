/*
 * Exercises two components that ask the player for a rating, one working on the save store and one
 * on a settings store, and checks that each asks once. A service supplies the request step and the
 * launch step, and the component goes through them as frames run. The stored flag decides whether
 * a prompt starts at all, so tests set or clear it before calling Show. Both components reach
 * their store through a static accessor, which has to be set before Show and taken away after the
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/automation/EventLog.h"
#include "game/services/DesktopReviewService.h"
#include "game/services/RatingDialogShower.h"
#include "game/services/ReviewDialog.h"
#include "game/services/StoreReviewManager.h"
#include "tests/game/services/config/ServiceTestSupport.h"

namespace mischief {
namespace {

using namespace testing_support;

// A review service whose steps the test finishes by hand.
class ScriptedReviewService : public InAppReviewService {
 public:
  // Both errors are copied into the operation when its step is called, so a test has to set them
  // before it shows the prompt.
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  int requests = 0, launches = 0;
  std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
    ++requests;
    auto op = std::make_shared<ReviewOperation>();
    // The operation is finished on return, so the component gets past its wait without the test
    // having to step in.
    op->isDone = true;
    op->Error = requestError;
    return op;
  }
  std::shared_ptr<ReviewOperation> LaunchReviewFlow() override {
    ++launches;
    auto op = std::make_shared<ReviewOperation>();
    op->isDone = true;
    op->Error = launchError;
    return op;
  }
};

// The store is declared before the world, so objects in the world are destroyed while it still
// exists.
class StoreReviewManagerTest : public ::testing::Test {
 protected:
  StoreReviewManagerTest() {
    // The accessor looks up the pointer on each call and so follows ReloadSave, which replaces the
    // store object.
    StoreReviewManager::SetSaveStoreAccess([this] { return save.get(); });
    ReloadSave();
  }
  // The accessor is static and captures this fixture, so leaving it set would let a later test
  // reach a destroyed object.
  ~StoreReviewManagerTest() override { StoreReviewManager::SetSaveStoreAccess(nullptr); }

  // As a restart would: the store read back from its file.
  void ReloadSave() {
    save = std::make_unique<eng::KeyValueStore>(dir.File("save.json"));
    save->Load();
  }
  StoreReviewManager& MakeManager() {
    auto& m = eng::GameObject::Create("Review").AddComponent<StoreReviewManager>();
    // Gives the new component a frame to start in before the test uses it.
    eng::World::Current().Frame();
    return m;
  }

  TempDir dir;
  LogCapture log;
  std::unique_ptr<eng::KeyValueStore> save;
  eng::World world;
};

TEST_F(StoreReviewManagerTest, TheDialogAppearsOnceEver) {
  auto service = std::make_shared<DesktopReviewService>();
  {
    // The end of this inner world plays the part of the app closing.
    eng::World w;
    auto& m = MakeManager();
    m.SetService(service);
    m.Show();
    w.Frame();
    ASSERT_NE(service->Dialog(), nullptr);
    EXPECT_EQ(w.FindObjectsOfType<ReviewDialog>().size(), 1u);
    m.Show();  // a second clear screen
    w.Frame();
    EXPECT_EQ(w.FindObjectsOfType<ReviewDialog>().size(), 1u);
    // Choosing to decide later counts as having been asked: the Show that follows brings up no
    // dialog.
    service->Dialog()->LaterButton()->Press();
    w.RunFrames(2);
    EXPECT_EQ(w.FindObjectsOfType<ReviewDialog>().size(), 0u);
    m.Show();
    w.RunFrames(2);
    EXPECT_EQ(w.FindObjectsOfType<ReviewDialog>().size(), 0u);
  }
  // Reading the file again proves that the flag was written to disk and not just held in memory.
  ReloadSave();
  EXPECT_EQ(save->GetInt(StoreReviewManager::ALREADY_RATED_KEY, -1), 1);
  // The next run of the app.
  auto& m = MakeManager();
  m.Show();
  world.RunFrames(2);
  EXPECT_EQ(world.FindObjectsOfType<ReviewDialog>().size(), 0u);
}

TEST_F(StoreReviewManagerTest, AFailedRequestStillCountsAndOnlyAStoredOneSkipsThePrompt) {
  struct Case {
    int stored;  // -1: absent
    ReviewErrorCode requestError;
    int requests, launches;
  };
  // A stored 1 is the one value here that suppresses the prompt; absent, 0 and 2 all lead to a
  // request. A failed request ends the flow before the launch, hence one request and no launches
  // in the first case.
  for (const Case& c :
       {Case{-1, ReviewErrorCode::Error, 1, 0}, Case{0, ReviewErrorCode::NoError, 1, 1},
        Case{2, ReviewErrorCode::NoError, 1, 1}, Case{1, ReviewErrorCode::NoError, 0, 0}}) {
    eng::World w;
    // The cases share one store, and the flag left by the previous case would suppress this one.
    save->DeleteAll();
    if (c.stored != -1) save->SetInt(StoreReviewManager::ALREADY_RATED_KEY, c.stored);
    auto service = std::make_shared<ScriptedReviewService>();
    service->requestError = c.requestError;
    auto& m = MakeManager();
    m.SetService(service);
    m.Show();
    // The second call comes before a frame has run, and it must not start a second request.
    m.Show();
    w.RunFrames(3);
    EXPECT_EQ(service->requests, c.requests) << c.stored;
    EXPECT_EQ(service->launches, c.launches) << c.stored;
    EXPECT_EQ(save->GetInt(StoreReviewManager::ALREADY_RATED_KEY, -1), 1) << c.stored;
  }
}

TEST_F(StoreReviewManagerTest, WithoutASaveStoreNothingIsShown) {
  // Undoes what the fixture's constructor set, leaving the manager without a place to look up or
  // record the flag.
  StoreReviewManager::SetSaveStoreAccess(nullptr);
  auto service = std::make_shared<ScriptedReviewService>();
  auto& m = MakeManager();
  m.SetService(service);
  m.Show();
  world.RunFrames(2);
  EXPECT_EQ(service->requests, 0);
  EXPECT_EQ(log.CountContaining("Review prompt skipped"), 1);
}

TEST_F(StoreReviewManagerTest, ALaterManagerDestroysItself) {
  auto& first = MakeManager();
  MakeManager();
  // The surplus manager is looked for after a frame, once its removal has gone through.
  world.Frame();
  // The singleton must still be the first manager, not the newcomer that removed itself.
  EXPECT_EQ(StoreReviewManager::_Singleton(), &first);
  EXPECT_EQ(world.FindObjectsOfType<StoreReviewManager>().size(), 1u);
}

TEST_F(StoreReviewManagerTest, TheSettingsStorePromptLogsFailuresAndAlsoAsksOnce) {
  // This component has an accessor of its own, pointed here at the same store object as the
  // fixture's.
  RatingDialogShower::SetSettingsStoreAccess([this] { return save.get(); });
  struct Case {
    ReviewErrorCode request, launch;
    const char* line;  // logged on failure
  };
  // One case fails at the request, one at the launch and one not at all. The expected lines are
  // compared in full, so they must match the component's log text character for character.
  for (const Case& c : {Case{ReviewErrorCode::Error, ReviewErrorCode::NoError,
                             "requestFlowOperation.Error != ReviewErrorCode.NoError"},
                        Case{ReviewErrorCode::NoError, ReviewErrorCode::Error,
                             "aunchFlowOperation.Error != ReviewErrorCode.NoError"},
                        Case{ReviewErrorCode::NoError, ReviewErrorCode::NoError, nullptr}}) {
    eng::World w;
    save->DeleteAll();
    log.lines.clear();
    auto service = std::make_shared<ScriptedReviewService>();
    service->requestError = c.request;
    service->launchError = c.launch;
    auto& shower = eng::GameObject::Create("Rating").AddComponent<RatingDialogShower>();
    shower.SetService(service);
    EXPECT_FALSE(shower.IsAlreadyRated());
    shower.Show();
    shower.Show();
    w.RunFrames(3);
    // Holds for the failing cases too: the prompt counts as used up whether or not the flow
    // succeeded.
    EXPECT_TRUE(shower.IsAlreadyRated());
    EXPECT_EQ(service->requests, 1);
    if (c.line) {
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_EQ(log.lines[0], c.line);
    } else {
      EXPECT_TRUE(log.lines.empty());
    }
  }
  // The fixture's destructor resets the other component's accessor, so this one is cleared here.
  RatingDialogShower::SetSettingsStoreAccess(nullptr);
}

}  // namespace
}  // namespace mischief
