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

void Timer::rearm() {
  clock_.cancel(pending_);
  pending_ = 0;
  if (running()) pending_ = clock_.schedule_in(interval_, [this] { tick(); });
}

void Timer::tick() {
  pending_ = 0;
  // The next tick is due one interval on, unless the handler stops or re-sets the timer.
  rearm();
  if (!handler_) return;
  // A copy, as the handler may replace itself or delete the timer; nothing of the timer
  // is touched after it returns.
  auto handler = handler_;
  handler();
}
