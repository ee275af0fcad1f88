/*
 * Checks that writes queued for a background thread run in order and that their outcomes are
 * reported only on delivery. Each entry pairs a write with a callback that receives an error text,
 * empty on success. The tests queue lambdas, let Drain finish and report them, then compare what
 * both kinds of lambda recorded.
 */
#include "engine/store/StoreWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

TEST(StoreWriterTest, WritesInOrderAndTellsOnlyWhenDelivered) {
  // Declared before the locals its lambdas refer to, so it is destroyed after them: Drain has to
  // empty the queue while they still live.
  StoreWriter writer;
  std::vector<int> written;  // touched by the writer's thread only until Drain
  std::vector<std::string> told;
  for (int i = 0; i < 50; ++i)
    writer.Enqueue([&written, i] { written.push_back(i); },
                   [&told, i](const std::string& e) { told.push_back(std::to_string(i) + e); });
  writer.Drain();
  ASSERT_EQ(written.size(), 50u);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(written[i], i);
    EXPECT_EQ(told[i], std::to_string(i));
  }
  EXPECT_EQ(writer.Pending(), 0u);

  // Nothing is told before Deliver, however long ago the write ended.
  std::atomic<bool> ran{false};
  bool toldLate = false;
  writer.Enqueue([&ran] { ran = true; }, [&toldLate](const std::string&) { toldLate = true; });
  while (!ran) std::this_thread::yield();
  EXPECT_FALSE(toldLate);
  // The write has run, yet it counts as pending until its outcome is told.
  EXPECT_EQ(writer.Pending(), 1u);
  writer.Drain();
  EXPECT_TRUE(toldLate);
}

TEST(StoreWriterTest, AFailureIsToldAndSkipsTheWriteTiedToIt) {
  StoreWriter writer;
  std::vector<std::string> outcomes;
  int written = 0;
  auto tell = [&outcomes](const std::string& e) { outcomes.push_back(e); };
  writer.Enqueue([] { throw std::runtime_error("disk full"); }, tell);
  writer.Enqueue([&written] { ++written; }, tell, /*tiedToPrevious=*/true);
  writer.Enqueue([&written] { ++written; }, tell);        // untied: written
  writer.Enqueue([&written] { ++written; }, tell, true);  // tied to a success: written
  writer.Drain();
  // A skipped write is told as well, so four entries give four outcomes though only two raise the
  // counter.
  ASSERT_EQ(outcomes.size(), 4u);
  EXPECT_EQ(outcomes[0], "disk full");
  EXPECT_EQ(outcomes[1], "not written: the write it belongs with failed");
  EXPECT_EQ(outcomes[2], "");
  EXPECT_EQ(outcomes[3], "");
  EXPECT_EQ(written, 2);
}

}  // namespace
}  // namespace eng
