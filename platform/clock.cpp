#include "platform/clock.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>

Clock::~Clock() = default;

Clock::Task_Id Clock::schedule_at(int64_t due_ms, std::function<void()> task) {
  const Task_Id id = next_id_++;
  const Key key{due_ms, id};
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

bool Clock::next_due(int64_t* due) const {
  if (tasks_.empty()) return false;
  *due = tasks_.begin()->first.first;
  return true;
}

bool Clock::run_next(int64_t limit) {
  if (tasks_.empty() || tasks_.begin()->first.first > limit) return false;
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
  const int64_t target = now_ + std::max<int64_t>(ms, 0);
  int64_t due = 0;
  while (next_due(&due) && due <= target) {
    now_ = std::max(now_, due);
    run_next(target);
  }
  now_ = std::max(now_, target);
}

bool Manual_Clock::advance_until(const std::function<bool()>& done, int64_t max_ms) {
  const int64_t target = now_ + std::max<int64_t>(max_ms, 0);
  if (done()) return true;
  int64_t due = 0;
  while (next_due(&due) && due <= target) {
    now_ = std::max(now_, due);
    run_next(target);
    if (done()) return true;
  }
  now_ = std::max(now_, target);
  return done();
}

namespace {

// Milliseconds since the program started; one Qt timer stands armed for the earliest task.
// The timer belongs to the application object, so it goes with it at exit.
class Real_Clock : public Clock {
 public:
  Real_Clock() { elapsed_.start(); }
  int64_t now_ms() const override { return elapsed_.elapsed(); }

 protected:
  // Re-armed on every change, also inside a nested event loop (a modal box), so timers
  // and serial events go on firing under it.
  void tasks_changed() override {
    if (!timer_) {
      if (!QCoreApplication::instance()) return;
      timer_ = new QTimer(QCoreApplication::instance());
      timer_->setSingleShot(true);
      timer_->setTimerType(Qt::PreciseTimer);
      QObject::connect(timer_, &QTimer::timeout, [this] { run_due(); });
    }
    int64_t due = 0;
    if (!next_due(&due)) {
      timer_->stop();
      return;
    }
    timer_->start(static_cast<int>(std::clamp<int64_t>(due - now_ms(), 0, 1 << 30)));
  }

 private:
  void run_due() {
    while (run_next(now_ms())) {
    }
  }

  QElapsedTimer elapsed_;
  QPointer<QTimer> timer_;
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
