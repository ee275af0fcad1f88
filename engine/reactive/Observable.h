#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/Subscription.h"
#include "engine/scene/World.h"

namespace eng {

// The payload of streams that only say "it happened".
struct Unit {
  bool operator==(const Unit&) const = default;
};

// The receiving end of a stream: a value callback and an optional completion callback.
template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void()> onCompleted;
};

namespace rx_detail {
// Callbacks may take the value or nothing at all (handy for Unit streams and timers).
template <class T, class F>
decltype(auto) Call(F& f, const T& v) {
  if constexpr (std::is_invocable_v<F&, const T&>)
    return f(v);
  else
    return f();
}
template <class T, class F>
using CallResult = std::decay_t<decltype(Call<T>(std::declval<F&>(), std::declval<const T&>()))>;

// Game time shares the scheduler's tolerance, so a delay of n frames lands on frame n.
inline constexpr double TIME_EPSILON = 1e-6;
}  // namespace rx_detail

// A stream of values of type T that can be subscribed to and chained with operators. An
// Observable is a cheap recipe: each Subscribe builds its own chain; events then travel down it
// without allocating. Time-based operators run in game time on the current World's scheduler and
// deliver in the Update phase (after the components' Update).
template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Subscription(Observer<T>)>;

  Observable() = default;  // a stream that never emits
  explicit Observable(SubscribeFn fn) : subscribe_(std::move(fn)) {}

  Subscription SubscribeObserver(Observer<T> o) const {
    return subscribe_ ? subscribe_(std::move(o)) : Subscription::Make();
  }
  template <class F>
  Subscription Subscribe(F onNext) const {
    return SubscribeObserver(
        Observer<T>{[f = std::move(onNext)](const T& v) mutable { rx_detail::Call<T>(f, v); }, {}});
  }
  template <class F, class C>
  Subscription Subscribe(F onNext, C onCompleted) const {
    return SubscribeObserver(
        Observer<T>{[f = std::move(onNext)](const T& v) mutable { rx_detail::Call<T>(f, v); },
                    std::function<void()>(std::move(onCompleted))});
  }

  // Passes on the values for which pred holds.
  template <class P>
  Observable Where(P pred) const {
    return Observable([src = *this, pred](Observer<T> o) {
      return src.SubscribeObserver(
          Observer<T>{[pred, next = std::move(o.onNext)](const T& v) mutable {
                        if (rx_detail::Call<T>(pred, v)) next(v);
                      },
                      std::move(o.onCompleted)});
    });
  }

  // Maps every value through f.
  template <class F>
  Observable<rx_detail::CallResult<T, F>> Select(F f) const {
    using R = rx_detail::CallResult<T, F>;
    return Observable<R>([src = *this, f](Observer<R> o) {
      return src.SubscribeObserver(Observer<T>{
          [f, next = std::move(o.onNext)](const T& v) mutable { next(rx_detail::Call<T>(f, v)); },
          std::move(o.onCompleted)});
    });
  }

  // The first n values, then completion; the upstream subscription ends there.
  Observable Take(int n) const;
  Observable First() const { return Take(1); }
  // Drops the first n values.
  Observable Skip(int n) const;
  // Every value (and the completion) arrives `seconds` of game time later.
  Observable Delay(double seconds) const;

 private:
  SubscribeFn subscribe_;
};

template <class T>
Observable<T> Observable<T>::Take(int n) const {
  return Observable([src = *this, n](Observer<T> o) {
    if (n <= 0) {
      if (o.onCompleted) o.onCompleted();
      auto s = Subscription::Make();
      s.Dispose();
      return s;
    }
    struct State {
      int left;
      bool done = false;
      Subscription upstream;
      Observer<T> out;
    };
    auto st = std::make_shared<State>(State{n, false, {}, std::move(o)});
    auto finish = [](State& s) {
      s.done = true;
      if (s.out.onCompleted) s.out.onCompleted();
      s.upstream.Dispose();
    };
    st->upstream = src.SubscribeObserver(Observer<T>{[st, finish](const T& v) {
                                                       if (st->done) return;
                                                       --st->left;
                                                       st->out.onNext(v);
                                                       if (st->left == 0 && !st->done) finish(*st);
                                                     },
                                                     [st, finish] {
                                                       if (!st->done) finish(*st);
                                                     }});
    // The source may have delivered everything while subscribing (a reactive property does).
    if (st->done) st->upstream.Dispose();
    return st->upstream;
  });
}

template <class T>
Observable<T> Observable<T>::Skip(int n) const {
  return Observable([src = *this, n](Observer<T> o) {
    return src.SubscribeObserver(
        Observer<T>{[left = n, next = std::move(o.onNext)](const T& v) mutable {
                      if (left > 0) {
                        --left;
                        return;
                      }
                      next(v);
                    },
                    std::move(o.onCompleted)});
  });
}

namespace rx_detail {
template <class T>
struct DelayState {
  Scheduler* scheduler = nullptr;
  double seconds = 0.0;
  std::deque<std::pair<double, T>> queue;  // (due time, value)
  bool completed = false;
  Observer<T> out;
  std::shared_ptr<SubscriptionState> sub;

  bool Due() const {
    if (!sub->Alive()) return true;
    if (queue.empty()) return completed;
    return scheduler->Time() + TIME_EPSILON >= queue.front().first;
  }
};

template <class T>
Coroutine DelayPump(std::shared_ptr<DelayState<T>> st) {
  while (true) {
    co_await Until([s = st.get()] { return s->Due(); });
    while (st->sub->Alive() && !st->queue.empty() &&
           st->scheduler->Time() + TIME_EPSILON >= st->queue.front().first) {
      T v = std::move(st->queue.front().second);
      st->queue.pop_front();
      st->out.onNext(v);
    }
    if (!st->sub->Alive()) co_return;
    if (st->completed && st->queue.empty()) {
      if (st->out.onCompleted) st->out.onCompleted();
      st->sub->Dispose();
      co_return;
    }
  }
}
}  // namespace rx_detail

template <class T>
Observable<T> Observable<T>::Delay(double seconds) const {
  return Observable([src = *this, seconds](Observer<T> o) {
    World& world = World::Current();
    auto st = std::make_shared<rx_detail::DelayState<T>>();
    st->scheduler = &world.scheduler;
    st->seconds = seconds;
    st->out = std::move(o);
    st->sub = std::make_shared<SubscriptionState>();
    std::weak_ptr<rx_detail::DelayState<T>> weak = st;
    auto up = src.SubscribeObserver(Observer<T>{[weak](const T& v) {
                                                  if (auto s = weak.lock())
                                                    s->queue.emplace_back(
                                                        s->scheduler->Time() + s->seconds, v);
                                                },
                                                [weak] {
                                                  if (auto s = weak.lock()) s->completed = true;
                                                }});
    st->sub->AddChild(up.State());
    Subscription result(st->sub);
    // The pump's frame owns the state; it ends once the subscription is disposed or its owner dies.
    world.scheduler.Start(rx_detail::DelayPump<T>(st), st.get(), std::weak_ptr<void>(st));
    return result;
  });
}

}  // namespace eng
