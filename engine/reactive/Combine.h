/*
 * Joins several streams into one. Each operator returns a recipe that does nothing until it is
 * subscribed to; every subscription then gets its own State, shared by the callbacks it places on
 * the sources. The source subscriptions become children of the one Subscription handed back, so
 * disposing it or tying it to an owner reaches them all.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/reactive/Observable.h"

namespace eng::Rx {

// Once both streams have a value, emits fn(latestA, latestB) on every value of either.
// Completes when both have completed.
template <class A, class B, class F>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, F fn)
    -> Observable<std::decay_t<std::invoke_result_t<F&, const A&, const B&>>> {
  using R = std::decay_t<std::invoke_result_t<F&, const A&, const B&>>;
  return Observable<R>([a, b, fn](Observer<R> o) {
    struct State {
      F fn;
      Observer<R> out;
      std::optional<A> la;
      std::optional<B> lb;
      int completed = 0;
      void Emit() {
        // Nothing goes out until both sides have a value. If a sends 1, b sends 10 and a sends 2,
        // the output is fn(1, 10), then fn(2, 10).
        if (la && lb) out.onNext(fn(*la, *lb));
      }
      void Done() {
        // A stream that completes first leaves its last value in place, and the other side keeps
        // combining with it.
        if (++completed == 2 && out.onCompleted) out.onCompleted();
      }
    };
    auto st = std::make_shared<State>(State{fn, std::move(o), {}, {}, 0});
    auto sub = Subscription::Make();
    // A source may deliver while being subscribed to, as a reactive property does; with two of
    // those, the first combined value goes out during b's subscription, before the caller has the
    // handle.
    sub.State()->AddChild(a.SubscribeObserver(Observer<A>{[st](const A& v) {
                                                            st->la = v;
                                                            st->Emit();
                                                          },
                                                          [st] { st->Done(); }})
                              .State());
    sub.State()->AddChild(b.SubscribeObserver(Observer<B>{[st](const B& v) {
                                                            st->lb = v;
                                                            st->Emit();
                                                          },
                                                          [st] { st->Done(); }})
                              .State());
    return sub;
  });
}

// Every value of every stream, as it comes; completes when all have completed.
template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
  static_assert((std::is_convertible_v<More, Observable<T>> && ...),
                "Merge takes streams of one type");
  std::vector<Observable<T>> sources{first, Observable<T>(more)...};
  return Observable<T>([sources](Observer<T> o) {
    struct State {
      Observer<T> out;
      size_t left;
    };
    // The count covers all sources before the first is subscribed to, so one that completes at
    // once only takes 3 to 2 and can't end the merged stream early.
    auto st = std::make_shared<State>(State{std::move(o), sources.size()});
    auto sub = Subscription::Make();
    for (auto& src : sources)
      sub.State()->AddChild(
          src.SubscribeObserver(Observer<T>{[st](const T& v) { st->out.onNext(v); },
                                            [st] {
                                              if (--st->left == 0 && st->out.onCompleted)
                                                st->out.onCompleted();
                                            }})
              .State());
    return sub;
  });
}

}  // namespace eng::Rx
