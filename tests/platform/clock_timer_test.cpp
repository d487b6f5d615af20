#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/timer.h"

TEST(ManualClock, RunsTasksInDueOrderAndSameTimeInScheduleOrder) {
  Manual_Clock clock;
  std::vector<std::string> log;
  clock.schedule_in(20, [&] { log.push_back("b@" + std::to_string(clock.now_ms())); });
  clock.schedule_in(10, [&] { log.push_back("a@" + std::to_string(clock.now_ms())); });
  clock.schedule_in(20, [&] {
    log.push_back("c@" + std::to_string(clock.now_ms()));
    // Scheduled from inside a task, due within the same advance: runs in it.
    clock.schedule_in(5, [&] { log.push_back("d@" + std::to_string(clock.now_ms())); });
  });
  const Clock::Task_Id never = clock.schedule_in(15, [&] { log.push_back("cancelled"); });
  clock.cancel(never);
  clock.advance(30);
  EXPECT_EQ(log, (std::vector<std::string>{"a@10", "b@20", "c@20", "d@25"}));
  EXPECT_EQ(clock.now_ms(), 30);
  EXPECT_TRUE(clock.idle());
}

TEST(ManualClock, AdvanceUntilStopsAtTheTaskThatSatisfiesIt) {
  Manual_Clock clock;
  int count = 0;
  for (int t = 100; t <= 500; t += 100) clock.schedule_in(t, [&] { ++count; });
  EXPECT_TRUE(clock.advance_until([&] { return count == 3; }, 1000));
  EXPECT_EQ(clock.now_ms(), 300);
  EXPECT_FALSE(clock.advance_until([&] { return count == 10; }, 1000));
  EXPECT_EQ(clock.now_ms(), 1300);
  EXPECT_EQ(count, 5);
}

TEST(ManualClock, NestedAdvanceFromATaskKeepsTimeMonotonic) {
  // A message box hook may advance the clock while a task runs.
  Manual_Clock clock;
  std::vector<int64_t> seen;
  clock.schedule_in(10, [&] {
    clock.advance(50);
    seen.push_back(clock.now_ms());
  });
  clock.schedule_in(40, [&] { seen.push_back(clock.now_ms()); });
  clock.advance(20);
  EXPECT_EQ(seen, (std::vector<int64_t>{40, 60}));
  EXPECT_EQ(clock.now_ms(), 60);
}

struct Timer_Case {
  const char* name;
  // Acts on the timer at the given times; the timer's ticks are recorded.
  std::vector<std::pair<int, std::function<void(Timer&)>>> steps;
  int run_to;
  std::vector<int64_t> ticks;
};

TEST(Timer, IntervalAndEnabledSemantics) {
  const std::vector<Timer_Case> cases = {
      {"a new timer does not run until an interval is set", {}, 500, {}},
      {"interval ticks repeatedly", {{0, [](Timer& t) { t.set_interval(100); }}}, 350, {100, 200, 300}},
      {"setting the interval restarts the countdown",
       {{0, [](Timer& t) { t.set_interval(1000); }}, {700, [](Timer& t) { t.set_interval(1000); }}},
       2000,
       {1700}},
      {"a shorter interval counts from the moment it is set",
       {{0, [](Timer& t) { t.set_interval(1000); }}, {500, [](Timer& t) { t.set_interval(100); }}},
       650,
       {600}},
      {"interval 0 stops",
       {{0, [](Timer& t) { t.set_interval(100); }}, {150, [](Timer& t) { t.set_interval(0); }}},
       500,
       {100}},
      {"disabled timer keeps its interval but does not tick",
       {{0, [](Timer& t) { t.set_enabled(false); }}, {0, [](Timer& t) { t.set_interval(100); }}},
       500,
       {}},
      {"enabling starts a fresh countdown",
       {{0, [](Timer& t) { t.set_interval(100); }},
        {150, [](Timer& t) { t.stop(); }},
        {170, [](Timer& t) { t.set_enabled(true); }}},
       300,
       {100, 270}},
      {"enabling an enabled timer does not restart it",
       {{0, [](Timer& t) { t.set_interval(100); }}, {50, [](Timer& t) { t.set_enabled(true); }}},
       150,
       {100}},
      {"start restarts the countdown even with the same interval",
       {{0, [](Timer& t) { t.start(100); }}, {90, [](Timer& t) { t.start(100); }}},
       200,
       {190}},
      {"start_from counts from an earlier moment, later ticks from the tick",
       {{10, [](Timer& t) { t.start_from(4000, 15); }}},
       60,
       {19, 34, 49}},
      {"start_from a moment already an interval ago ticks at once",
       {{30, [](Timer& t) { t.start_from(0, 15); }}, {31, [](Timer& t) { t.stop(); }}},
       60,
       {30}},
      {"a single-shot timer ticks once a start",
       {{0, [](Timer& t) { t.set_single_shot(true); }},
        {0, [](Timer& t) { t.start(20); }},
        {50, [](Timer& t) { t.start(20); }}},
       200,
       {20, 70}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Manual_Clock clock;
    Timer timer(clock);
    std::vector<int64_t> ticks;
    timer.on_tick([&] { ticks.push_back(clock.now_ms()); });
    for (const auto& [at, act] : c.steps) {
      clock.advance(at - clock.now_ms());
      act(timer);
    }
    clock.advance(c.run_to - clock.now_ms());
    EXPECT_EQ(ticks, c.ticks);
  }
}

TEST(Timer, HandlerMayStopRestartOrDeleteItsTimer) {
  Manual_Clock clock;
  auto timer = std::make_unique<Timer>(clock);
  std::vector<int64_t> ticks;
  timer->on_tick([&] {
    ticks.push_back(clock.now_ms());
    if (ticks.size() == 1) timer->set_interval(10);  // countdown from this tick
    else if (ticks.size() == 2) timer.reset();       // gone inside its own tick
  });
  timer->start(15);
  clock.advance(100);
  EXPECT_EQ(ticks, (std::vector<int64_t>{15, 25}));
  EXPECT_TRUE(clock.idle());
}

TEST(Timer, ASingleShotTickLeavesNothingArmedUnlessItsHandlerStartsIt) {
  Manual_Clock clock;
  Timer timer(clock);
  timer.set_single_shot(true);
  std::vector<int64_t> ticks;
  timer.on_tick([&] {
    ticks.push_back(clock.now_ms());
    EXPECT_TRUE(clock.idle()) << "armed at its own tick";
    EXPECT_FALSE(timer.enabled());
    if (ticks.size() < 3) timer.start(10);
  });
  timer.start(15);
  clock.advance(100);
  EXPECT_EQ(ticks, (std::vector<int64_t>{15, 25, 35}));
  EXPECT_TRUE(clock.idle());
}

TEST(Timer, DestroyedTimerLeavesNothingOnTheClock) {
  Manual_Clock clock;
  {
    Timer timer(clock);
    timer.start(100);
    EXPECT_FALSE(clock.idle());
  }
  EXPECT_TRUE(clock.idle());
}

TEST(Timer, UsesTheInstalledClockAndTheRealOneOtherwise) {
  Manual_Clock manual;
  {
    Use_Clock use(manual);
    Timer timer;
    int ticks = 0;
    timer.on_tick([&] { ++ticks; });
    timer.start(1000);
    manual.advance(1000);
    EXPECT_EQ(ticks, 1);
  }
  // The real clock runs under the Qt event loop.
  Timer timer;
  int ticks = 0;
  timer.on_tick([&] {
    ++ticks;
    timer.stop();
  });
  // Measured from before the start, so a busy machine cannot make the wait look short.
  QElapsedTimer waited;
  waited.start();
  timer.start(5);
  while (ticks == 0 && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_EQ(ticks, 1);
  EXPECT_GE(waited.elapsed(), 4);
}

namespace {

int64_t Steady_Us() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Spin_Us(int64_t us) {
  const int64_t until = Steady_Us() + us;
  while (Steady_Us() < until) {
  }
}

void Spin_To_Next_Millisecond(const Clock& clock) {
  const int64_t ms = clock.now_ms();
  while (clock.now_ms() == ms) {
  }
}

// Waits in the event loop as the program does (processEvents with a time limit would poll
// without ever sleeping), for 5 s at most.
bool Run_Events_Until(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  QTimer give_up;
  give_up.start(5000);
  while (!done() && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return done();
}

}  // namespace

TEST(RealClock, NeverRunsATaskBeforeItsWholeDelay) {
  // Scheduled late in a millisecond, with the queue changed again once the next millisecond
  // has begun: a clock of whole milliseconds then fires most of a millisecond early.
  Clock& clock = Clock::current();
  for (int round = 0; round < 10; ++round) {
    Spin_To_Next_Millisecond(clock);
    Spin_Us(800);
    int64_t ran_after_us = -1;
    const int64_t start = Steady_Us();
    clock.schedule_in(2, [&] { ran_after_us = Steady_Us() - start; });
    Spin_To_Next_Millisecond(clock);
    clock.cancel(clock.schedule_in(100, [] {}));
    ASSERT_TRUE(Run_Events_Until([&] { return ran_after_us >= 0; }));
    EXPECT_GE(ran_after_us, 2000) << "round " << round;
  }
}

TEST(RealClock, WakesAtTheDueTimeWhateverTheHandlerDidAfterTheStart) {
  // The link's 15 ms sender is started from a receive event that goes on working for a
  // while; a wait counted afresh in whole milliseconds from the end of that work wakes late
  // by up to a millisecond every frame. The best of many ticks shows the clock's own error,
  // however busy the machine.
  Timer timer;
  std::vector<int64_t> late_us;
  int64_t started = 0;
  auto start = [&] {
    started = Steady_Us();
    timer.start(15);
    Spin_Us(900);
  };
  timer.on_tick([&] {
    late_us.push_back(Steady_Us() - started - 15000);
    if (late_us.size() < 30) start();
    else timer.stop();
  });
  start();
  ASSERT_TRUE(Run_Events_Until([&] { return late_us.size() == 30; }));
  EXPECT_GE(*std::min_element(late_us.begin(), late_us.end()), 0) << "never early";
  EXPECT_LT(*std::min_element(late_us.begin(), late_us.end()), 500);
}

TEST(RealClock, ATaskMovedLaterRunsAtItsNewTime) {
  // The waker stays set for the earlier time; going off then, it must find the later one.
  Clock& clock = Clock::current();
  const int64_t start = Steady_Us();
  int64_t ran_after_us = -1;
  clock.cancel(clock.schedule_in(2, [] {}));
  clock.schedule_in(8, [&] { ran_after_us = Steady_Us() - start; });
  ASSERT_TRUE(Run_Events_Until([&] { return ran_after_us >= 0; }));
  EXPECT_GE(ran_after_us, 8000);
}

TEST(RealClock, RunsATaskAlreadyDueWithTheNextPassesPostedEventsWithoutATimer) {
  // A receive event is due at once. A timer set for a time already past would first have to
  // expire and wake the thread again: a delay before every frame the link sends.
  Clock& clock = Clock::current();
  std::vector<std::string> ran;
  const Clock::Task_Id later = clock.schedule_in(50, [&] { ran.push_back("later"); });
  clock.schedule_in(0, [&] { ran.push_back("first"); });
  clock.schedule_in(0, [&] { ran.push_back("second"); });
  EXPECT_TRUE(ran.empty()) << "not from inside the scheduling call";
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  clock.cancel(later);
}
