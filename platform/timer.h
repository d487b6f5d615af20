#pragma once
// A window timer: while enabled with an interval above 0 it ticks every interval
// milliseconds. Interval 0 means stopped. Setting the interval, even to the same value,
// restarts the countdown of a running timer; the link engine's reply time-outs rely on it.
// A single-shot timer disables itself as it ticks, before its handler runs: a handler done
// with it leaves nothing armed, and one that wants another tick starts it again.

#include <cstdint>
#include <functional>

#include "platform/clock.h"

class Timer {
 public:
  explicit Timer(Clock& clock = Clock::current());
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void on_tick(std::function<void()> handler) { handler_ = std::move(handler); }

  void set_interval(int ms);
  int interval() const { return interval_; }
  // Enabling a disabled timer starts its countdown; enabling an enabled one changes nothing.
  // A new timer is enabled with interval 0, so it runs once an interval is set.
  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }
  bool running() const { return enabled_ && interval_ > 0; }

  // Enabled, interval ms, countdown restarted.
  void start(int ms);
  // The same, counted from an earlier moment on the timer's clock (when the reply that
  // calls for the tick arrived); due at once, on the next pass, when that is already past.
  void start_from(int64_t from_us, int ms);
  void stop() { set_enabled(false); }
  void set_single_shot(bool single) { single_shot_ = single; }

 private:
  void rearm() { rearm_from(clock_.now_us()); }
  void rearm_from(int64_t from_us);
  void tick();

  Clock& clock_;
  std::function<void()> handler_;
  int interval_ = 0;
  bool enabled_ = true;
  bool single_shot_ = false;
  Clock::Task_Id pending_ = 0;
};
