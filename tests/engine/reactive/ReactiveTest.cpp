/*
 * Checks when subscribers hear a value and what makes them stop: disposal, completion, or the end
 * of the source or of an owner, including when a callback itself causes it. Delivery happens
 * inside the SetValue, OnNext or OnCompleted call, so the tests compare the collected values right
 * afterwards. A World is needed just where a subscription is tied to an object or component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/reactive/Reactive.h"

namespace eng {
namespace {

TEST(ReactiveProperty, CurrentValueAtOnceThenOnlyChanges) {
  ReactiveProperty<int> coins(50);
  std::vector<int> seen;
  coins.Subscribe([&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, std::vector<int>{50});
  coins.SetValue(50);  // equal: nobody hears
  coins.SetValue(70);
  coins.SetValue(70);
  coins.SetValueAndForceNotify(70);
  coins.SetValue(10);
  EXPECT_EQ(seen, (std::vector<int>{50, 70, 70, 10}));
  EXPECT_EQ(coins.Value(), 10);
}

// SetValue(20) reaches a, which sets 10 before b has had its turn. The inner call delivers 10 to
// both, and the outer delivery then stops instead of giving b the old 20.
TEST(ReactiveProperty, SetInsideACallbackSupersedesTheOuterChange) {
  ReactiveProperty<int> p(1);
  std::vector<int> a, b;
  // The first subscriber clamps the value; everyone must end up hearing the clamped value.
  p.Subscribe([&](int v) {
    a.push_back(v);
    if (v > 10) p.SetValue(10);
  });
  p.Subscribe([&](int v) { b.push_back(v); });
  p.SetValue(20);
  EXPECT_EQ(p.Value(), 10);
  EXPECT_EQ(a, (std::vector<int>{1, 20, 10}));
  EXPECT_EQ(b, (std::vector<int>{1, 10}));  // the superseded 20 never reaches b
}

TEST(Subject, DisposeFromInsideCallbacks) {
  Subject<int> s;
  std::vector<int> first, second, third;
  Subscription subFirst, subThird;
  subFirst = s.Subscribe([&](int v) {
    first.push_back(v);
    subFirst.Dispose();  // itself
    subFirst.Dispose();  // twice is harmless
  });
  s.Subscribe([&](int v) {
    second.push_back(v);
    // The third subscriber is removed before its turn, so it misses the 2 that is being delivered.
    if (v == 2) subThird.Dispose();  // another one, later in the list, mid-delivery
  });
  subThird = s.Subscribe([&](int v) { third.push_back(v); });
  s.OnNext(1);
  s.OnNext(2);
  s.OnNext(3);
  EXPECT_EQ(first, std::vector<int>{1});
  EXPECT_EQ(second, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(third, std::vector<int>{1});
  EXPECT_TRUE(subFirst.IsDisposed());
  EXPECT_TRUE(subThird.IsDisposed());
}

TEST(Subject, SubscribeInsideCallbackHearsFromTheNextEvent) {
  Subject<int> s;
  std::vector<int> late;
  bool added = false;
  s.Subscribe([&](int) {
    // Without this the second event would add another subscriber.
    if (added) return;
    added = true;
    s.Subscribe([&](int v) { late.push_back(v); });
  });
  s.OnNext(1);
  s.OnNext(2);
  EXPECT_EQ(late, std::vector<int>{2});
}

TEST(Subject, DestroyedSubjectLeavesSubscriptionsHarmless) {
  Subscription sub;
  Observable<int> stream;
  {
    Subject<int> s;
    stream = s.AsObservable();
    sub = s.Subscribe([](int) {});
    EXPECT_TRUE(s.HasObservers());
  }
  sub.Dispose();
  int calls = 0;
  // Subscribing to a stream whose subject is gone yields a subscription that is already disposed.
  auto late = stream.Subscribe([&](int) { ++calls; });
  EXPECT_TRUE(late.IsDisposed());
  EXPECT_EQ(calls, 0);
}

TEST(Subject, SubjectDestroyedByItsOwnCallback) {
  auto s = std::make_unique<Subject<int>>();
  int after = 0;
  // Destroys the subject in the middle of its own delivery, which still goes on to the second
  // subscriber, hence after is 1.
  s->Subscribe([&](int) { s.reset(); });
  s->Subscribe([&](int) { ++after; });
  s->OnNext(1);  // must not touch freed memory (run under ASan)
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(after, 1);
}

TEST(Subject, CompletionEndsSubscriptionsAndReachesLateSubscribers) {
  Subject<void> s;
  int values = 0, done = 0;
  auto sub = s.Subscribe([&] { ++values; }, [&] { ++done; });
  s.OnNext();
  s.OnCompleted();
  s.OnNext();
  s.OnCompleted();
  EXPECT_EQ(values, 1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(sub.IsDisposed());
  // A latecomer gets the completion at once and no value.
  s.Subscribe([&] { ++values; }, [&] { ++done; });
  EXPECT_EQ(done, 2);
}

class Listener : public Component {
 public:
  // Lives inside the component, so a subscription that outlasted it would write to freed memory.
  int calls = 0;
};

TEST(Lifetime, AddToEndsWithTheObjectOrComponent) {
  World world;
  Subject<int> s;
  auto& a = GameObject::Create("a").AddComponent<Listener>();
  auto& b = GameObject::Create("b").AddComponent<Listener>();
  auto& c = GameObject::Create("c").AddComponent<Listener>();
  s.Subscribe([&](int) { ++a.calls; }).AddTo(a.gameObject());
  s.Subscribe([&](int) { ++b.calls; }).AddTo(b);
  s.Subscribe([&](int) { ++c.calls; }).AddTo(c);
  world.Frame();
  s.OnNext(1);

  Destroy(a.gameObject());  // end of frame: still hears until then
  s.OnNext(2);
  EXPECT_EQ(a.calls, 2);
  // Takes effect at once, so b misses the 3 and stays at 2.
  DestroyNow(b);  // just the component
  s.OnNext(3);
  EXPECT_EQ(b.calls, 2);
  world.Frame();
  // a's memory is gone now; its subscription must not run
  int before = c.calls;
  s.OnNext(4);
  EXPECT_EQ(c.calls, before + 1);
  // c's subscription is the one left.
  EXPECT_EQ(s.HasObservers(), true);
}

TEST(Lifetime, AddToAnAlreadyDestroyedObjectEndsAtOnce) {
  World world;
  auto& go = GameObject::Create("x");
  Ref<GameObject> ref(go);
  DestroyNow(go);
  Subject<int> s;
  int calls = 0;
  auto sub = s.Subscribe([&](int) { ++calls; });
  sub.AddTo(go);  // memory still valid until the end of the frame
  s.OnNext(1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sub.IsDisposed());
}

}  // namespace
}  // namespace eng
