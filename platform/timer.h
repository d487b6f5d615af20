#pragma once
// A window timer: while enabled with an interval above 0 it ticks every interval
// milliseconds. Interval 0 means stopped. Setting the interval, even to the same value,
// restarts the countdown of a running timer; the link engine's reply time-outs rely on it.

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
  void stop() { set_enabled(false); }

 private:
  void rearm();
  void tick();

  Clock& clock_;
  std::function<void()> handler_;
  int interval_ = 0;
  bool enabled_ = true;
  Clock::Task_Id pending_ = 0;
};
