/*
 * Makes streams driven by game time or frames. Each subscription starts its own pump coroutine on
 * the current World's scheduler, and the pump sends values until its subscription is no longer
 * alive.
 */
#include "engine/reactive/Timers.h"

namespace eng::Rx {

namespace {

struct TickerState {
  Scheduler* scheduler = nullptr;
  double due = 0.0;
  double period = -1.0;  // < 0: one shot
  int64_t count = 0;
  Observer<int64_t> out;
  std::shared_ptr<SubscriptionState> sub;
};

Coroutine TimerPump(std::shared_ptr<TickerState> st) {
  while (true) {
    co_await Until([s = st.get()] {
      return !s->sub->Alive() || s->scheduler->Time() + rx_detail::TIME_EPSILON >= s->due;
    });
    if (!st->sub->Alive()) co_return;
    st->out.onNext(st->count++);
    if (st->period < 0.0) {
      // Checked again because onNext may have disposed the subscription.
      if (st->sub->Alive() && st->out.onCompleted) st->out.onCompleted();
      st->sub->Dispose();
      co_return;
    }
    // Steps from the due time, not the current time, so late frames add no drift: due 0.5 with
    // period 0.5 goes to 1.0 even if the tick ran at 0.52.
    st->due += st->period;
  }
}

Coroutine FramePump(std::shared_ptr<TickerState> st) {
  while (true) {
    co_await NextFrame();
    if (!st->sub->Alive()) co_return;
    st->out.onNext(st->scheduler->Frame());
  }
}

Observable<int64_t> MakeTicker(double due, double period, bool everyFrame) {
  return Observable<int64_t>([due, period, everyFrame](Observer<int64_t> o) {
    World& world = World::Current();
    auto st = std::make_shared<TickerState>();
    st->scheduler = &world.scheduler;
    st->due = world.scheduler.Time() + due;
    st->period = period;
    st->out = std::move(o);
    st->sub = std::make_shared<SubscriptionState>();
    Subscription result(st->sub);
    // The pump's frame owns the state, so the life token lasts as long as the pump.
    std::weak_ptr<void> life = st;
    world.scheduler.Start(everyFrame ? FramePump(st) : TimerPump(st), st.get(), life);
    return result;
  });
}

}  // namespace

Observable<int64_t> Timer(double seconds) {
  return MakeTicker(seconds, -1.0, false);
}
Observable<int64_t> Timer(double dueSeconds, double periodSeconds) {
  // A negative period would mean one shot to TimerPump, so it is raised to 0 and the timer still
  // repeats.
  return MakeTicker(dueSeconds, periodSeconds < 0.0 ? 0.0 : periodSeconds, false);
}
Observable<int64_t> Interval(double seconds) {
  return MakeTicker(seconds, seconds < 0.0 ? 0.0 : seconds, false);
}
Observable<int64_t> EveryUpdate() {
  // FramePump reads neither time, and it sends the scheduler's frame number, not a count from 0.
  return MakeTicker(0.0, 0.0, true);
}

}  // namespace eng::Rx
