#include "platform/clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

Clock::~Clock() = default;

Clock::Task_Id Clock::schedule_at_us(int64_t due_us, std::function<void()> task) {
  const Task_Id id = next_id_++;
  const Key key{due_us, id};
  tasks_.emplace(key, std::move(task));
  index_.emplace(id, key);
  tasks_changed();
  return id;
}

void Clock::cancel(Task_Id id) {
  auto it = index_.find(id);
  if (it == index_.end()) return;
  tasks_.erase(it->second);
  index_.erase(it);
  tasks_changed();
}

bool Clock::next_due(int64_t* due_us) const {
  if (tasks_.empty()) return false;
  *due_us = tasks_.begin()->first.first;
  return true;
}

bool Clock::run_next(int64_t limit_us) {
  if (tasks_.empty() || tasks_.begin()->first.first > limit_us) return false;
  auto first = tasks_.begin();
  std::function<void()> task = std::move(first->second);
  index_.erase(first->first.second);
  tasks_.erase(first);
  tasks_changed();
  // The task may schedule, cancel, or run the clock again (a nested event loop).
  task();
  return true;
}

void Manual_Clock::advance(int64_t ms) {
  const int64_t target = now_us_ + std::max<int64_t>(ms, 0) * 1000;
  int64_t due = 0;
  while (next_due(&due) && due <= target) {
    now_us_ = std::max(now_us_, due);
    run_next(target);
  }
  now_us_ = std::max(now_us_, target);
}

bool Manual_Clock::advance_until(const std::function<bool()>& done, int64_t max_ms) {
  const int64_t target = now_us_ + std::max<int64_t>(max_ms, 0) * 1000;
  if (done()) return true;
  int64_t due = 0;
  while (next_due(&due) && due <= target) {
    now_us_ = std::max(now_us_, due);
    run_next(target);
    if (done()) return true;
  }
  now_us_ = std::max(now_us_, target);
  return done();
}

namespace {

int64_t Monotonic_Ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Microseconds since the program started, on the monotonic clock. A timer file descriptor
// stands armed, to the nanosecond, for the earliest task, and the event loop wakes when it
// expires: a Qt timer counts whole milliseconds and wakes up to one late. It is set again
// only when a task comes due earlier than it stands: one that fires for a task moved later
// or cancelled finds nothing due and is set for the next, so a timer restarted byte after
// byte costs no system call each time. A task already due runs on the event loop's next pass
// through a posted call, as a timer set for a time already past would first have to expire
// and wake the thread; one made due by a device's bytes runs in the pass that delivered them
// (run_in_this_pass). The notifier and the posted call belong to the application object, so
// they go with it at exit.
class Real_Clock : public Clock {
 public:
  Real_Clock()
      : start_ns_(Monotonic_Ns()), fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {}
  ~Real_Clock() override {
    if (fd_ >= 0) close(fd_);
  }
  int64_t now_us() const override { return (Monotonic_Ns() - start_ns_) / 1000; }

 protected:
  // Re-armed whenever a task comes due earlier than the waker stands, also inside a nested
  // event loop (a modal box), so timers and serial events go on firing under it.
  void tasks_changed() override {
    if (!QCoreApplication::instance()) return;
    int64_t due = 0;
    if (!next_due(&due)) due = -1;
    if (due >= 0 && due <= now_us()) {
      if (!in_pass_) post_wake();
      return;
    }
    // Already set for this time or an earlier one, or unset with nothing to wait for.
    const bool set_early_enough = armed_due_us_ >= 0 ? due < 0 || due >= armed_due_us_ : due < 0;
    if (set_early_enough && (notifier_ || timer_)) return;
    armed_due_us_ = due;
    if (fd_ >= 0)
      arm_fd(due);
    else
      arm_qt_timer(due);
  }

 private:
  void arm_fd(int64_t due_us) {
    if (!notifier_) {
      notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, QCoreApplication::instance());
      QObject::connect(notifier_, &QSocketNotifier::activated, [this] {
        // Drained first, or a nested event loop inside a task would see it fire again; one
        // read takes every expiration.
        uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t drained = read(fd_, &expirations, sizeof expirations);
        armed_due_us_ = -1;  // the timer has gone off: nothing stands armed
        woke();
      });
    }
    itimerspec when{};  // all zero: disarmed
    if (due_us >= 0) {
      // Absolute; a time already past expires at once (but zero would disarm).
      const int64_t at_ns = std::max<int64_t>(start_ns_ + due_us * 1000, 1);
      when.it_value.tv_sec = at_ns / 1'000'000'000;
      when.it_value.tv_nsec = at_ns % 1'000'000'000;
    }
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr);
  }

  // Without a timer file descriptor: whole milliseconds, rounded up so as never to wake early.
  void arm_qt_timer(int64_t due_us) {
    if (!timer_) {
      timer_ = new QTimer(QCoreApplication::instance());
      timer_->setSingleShot(true);
      timer_->setTimerType(Qt::PreciseTimer);
      QObject::connect(timer_, &QTimer::timeout, [this] {
        armed_due_us_ = -1;
        woke();
      });
    }
    if (due_us < 0) {
      timer_->stop();
      return;
    }
    const int64_t wait_ms = (due_us - now_us() + 999) / 1000;
    timer_->start(static_cast<int>(std::clamp<int64_t>(wait_ms, 0, 1 << 30)));
  }

  // At most one call stands posted; it runs whatever is due by then.
  void post_wake() {
    if (!poster_) {
      poster_ = new QObject(QCoreApplication::instance());
      wake_posted_ = false;  // one posted to an application object now gone never runs
    }
    if (wake_posted_) return;
    wake_posted_ = true;
    QMetaObject::invokeMethod(
        poster_,
        [this] {
          wake_posted_ = false;
          woke();
        },
        Qt::QueuedConnection);
  }

  void run_in_this_pass(const std::function<void()>& work) override {
    // No posted call for what work makes due: it runs right after.
    ++in_pass_;
    work();
    --in_pass_;
    woke();
  }

  void woke() {
    while (run_next(now_us())) {
    }
    tasks_changed();
  }

  const int64_t start_ns_;
  const int fd_;
  int64_t armed_due_us_ = -1;  // the due time the waker stands armed for; -1: none
  QPointer<QSocketNotifier> notifier_;
  QPointer<QTimer> timer_;
  QPointer<QObject> poster_;
  bool wake_posted_ = false;
  int in_pass_ = 0;
};

Clock* installed_clock = nullptr;

}  // namespace

Clock& Clock::current() {
  if (installed_clock) return *installed_clock;
  static Real_Clock real;
  return real;
}

Use_Clock::Use_Clock(Clock& clock) : previous_(installed_clock) { installed_clock = &clock; }

Use_Clock::~Use_Clock() { installed_clock = previous_; }
