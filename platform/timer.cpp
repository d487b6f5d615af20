#include "platform/timer.h"

Timer::Timer(Clock& clock) : clock_(clock) {}

Timer::~Timer() { clock_.cancel(pending_); }

void Timer::set_interval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  rearm();
}

void Timer::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  rearm();
}

void Timer::start(int ms) {
  enabled_ = true;
  set_interval(ms);
}

void Timer::start_from(int64_t from_us, int ms) {
  enabled_ = true;
  interval_ = ms < 0 ? 0 : ms;
  rearm_from(from_us);
}

void Timer::rearm_from(int64_t from_us) {
  clock_.cancel(pending_);
  pending_ = 0;
  if (running()) pending_ = clock_.schedule_at_us(from_us + int64_t{interval_} * 1000, [this] { tick(); });
}

void Timer::tick() {
  pending_ = 0;
  // The next tick is due one interval on, unless the handler stops or re-sets the timer;
  // a single-shot timer waits to be started again.
  if (single_shot_)
    enabled_ = false;
  else
    rearm();
  if (!handler_) return;
  // A copy, as the handler may replace itself or delete the timer; nothing of the timer
  // is touched after it returns.
  auto handler = handler_;
  handler();
}
