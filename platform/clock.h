#pragma once
// Time for timers and serial events. The program runs on the real clock, which keeps due
// times to the microsecond and wakes at them; a test installs a manual clock and advances it
// by hand in whole milliseconds, so a time-out of seconds runs in microseconds and no test
// sleeps.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

class Clock {
 public:
  using Task_Id = uint64_t;

  Clock() = default;
  virtual ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // Microseconds since the clock started.
  virtual int64_t now_us() const = 0;
  int64_t now_ms() const { return now_us() / 1000; }

  // Runs the task once the clock reaches due_us (at once, on the next pass, when that is
  // already past). Tasks due at the same time run in the order they were scheduled.
  Task_Id schedule_at_us(int64_t due_us, std::function<void()> task);
  // Due delay_ms from now to the microsecond, not from the start of the current millisecond:
  // a 15 ms timer restarted every frame must not gain or lose a fraction each time.
  Task_Id schedule_in(int64_t delay_ms, std::function<void()> task) {
    return schedule_at_us(now_us() + delay_ms * 1000, std::move(task));
  }
  // Cancelling an id that already ran or was cancelled does nothing.
  void cancel(Task_Id id);
  // Runs work, then at once the tasks due by then. For work done in an event the event loop
  // is dispatching (bytes a device has just delivered): what it makes due need not wait for
  // the loop's next pass. A manual clock only runs work; its tasks wait for the test.
  virtual void run_in_this_pass(const std::function<void()>& work) { work(); }
  bool pending(Task_Id id) const { return index_.count(id) != 0; }
  bool idle() const { return tasks_.empty(); }

  // The clock that timers and serial ports take when none is given: the real clock,
  // unless a Use_Clock override is alive.
  static Clock& current();

 protected:
  // Takes the earliest task due at or before limit_us off the queue and runs it.
  // Returns false when there is none.
  bool run_next(int64_t limit_us);
  bool next_due(int64_t* due_us) const;
  // The queue's earliest entry may have changed.
  virtual void tasks_changed() {}

 private:
  using Key = std::pair<int64_t, Task_Id>;  // due (us), then order of scheduling
  std::map<Key, std::function<void()>> tasks_;
  std::unordered_map<Task_Id, Key> index_;
  Task_Id next_id_ = 1;
};

// Advances only when told to, in whole milliseconds. Tasks run in due order, and now_ms()
// reads each task's due time while it runs.
class Manual_Clock : public Clock {
 public:
  explicit Manual_Clock(int64_t start_ms = 0) : now_us_(start_ms * 1000) {}
  int64_t now_us() const override { return now_us_; }

  // Runs every task due up to now + ms, including those scheduled meanwhile, then
  // leaves the clock at now + ms.
  void advance(int64_t ms);
  // Runs what is due now, without moving the clock.
  void run_due() { advance(0); }
  // Moves the clock on by ms and runs nothing: the time a slow handler takes while it runs.
  void spend(int64_t ms) { now_us_ += ms * 1000; }
  // Runs tasks one by one until done() holds (true) or max_ms have passed (false); the
  // clock stays at the time of the task after which done() held.
  bool advance_until(const std::function<bool()>& done, int64_t max_ms);

 private:
  int64_t now_us_;
};

// Installs a clock as Clock::current() for its lifetime; nests.
class Use_Clock {
 public:
  explicit Use_Clock(Clock& clock);
  ~Use_Clock();
  Use_Clock(const Use_Clock&) = delete;
  Use_Clock& operator=(const Use_Clock&) = delete;

 private:
  Clock* previous_;
};
