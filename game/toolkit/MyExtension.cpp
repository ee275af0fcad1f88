/*
 * Supplies a random generator for each thread, strips white space from text and scrolls views one
 * frame late through a coroutine that the view itself runs.
 */
#include "game/toolkit/MyExtension.h"

#include <atomic>
#include <cctype>

#include "engine/time/Coroutine.h"

namespace mischief {

// Zero in base means not drawn yet, so the drawn value is forced odd to keep it non-zero. Each new
// thread then adds 31 times its arrival number, which gives threads different seeds.
eng::Random& ThreadSafeRandom::ThisThreadsRandom() {
  static std::atomic<uint64_t> threads{0};
  thread_local eng::Random rng([] {
    static std::atomic<uint64_t> base{0};
    uint64_t expected = 0;
    // The base is drawn once, from the first thread that asks.
    base.compare_exchange_strong(expected,
                                 static_cast<uint64_t>(eng::Random::Global().Engine()()) | 1u);
    return base.load() + 31u * threads.fetch_add(1);
  }());
  return rng;
}

std::string MyExtension::RemoveTheSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The cast matters because std::isspace is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out.push_back(c);
  return out;
}

namespace {
eng::Coroutine ScrollNextFrame(eng::ScrollRect& view, eng::Vec2 position) {
  co_await eng::NextFrame{};
  view.SetNormalizedPosition(position);  // the sequence is dropped with the view
}
}  // namespace

void MyExtension::ScrollToTop(eng::ScrollRect& view) {
  view.StartCoroutine(ScrollNextFrame(view, {0.0f, 1.0f}));
}

void MyExtension::ScrollToBottom(eng::ScrollRect& view) {
  view.StartCoroutine(ScrollNextFrame(view, {0.0f, 0.0f}));
}

}  // namespace mischief
