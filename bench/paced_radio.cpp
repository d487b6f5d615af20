#include "bench/paced_radio.h"

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <utility>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

int64_t Now_Ns(Steady::time_point since) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now() - since).count();
}

struct Timed_Byte {
  int64_t due_ns;  // when the byte's last bit has crossed the line
  uint8_t byte;
};

int64_t Steady_Ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now().time_since_epoch()).count();
}

}  // namespace

class Paced_Radio::Stamping_Backend : public Serial_Backend {
 public:
  explicit Stamping_Backend(Paced_Radio& line) : line_(line) {}

  std::unique_ptr<Serial_Connection> open(const QString& device, const Line_Settings& settings,
                                          Receiver receiver, QString* error) override {
    auto inner = Qt_Serial_Backend().open(device, settings, std::move(receiver), error);
    if (!inner) return nullptr;
    return std::make_unique<Connection>(line_, std::move(inner));
  }
  QString device_key(const QString& device) const override {
    return Qt_Serial_Backend().device_key(device);
  }

 private:
  class Connection : public Serial_Connection {
   public:
    Connection(Paced_Radio& line, std::unique_ptr<Serial_Connection> inner)
        : line_(line), inner_(std::move(inner)) {}
    void write(const uint8_t* data, size_t size) override {
      inner_->write(data, size);
      unflushed_ += size;
    }
    void flush() override {
      inner_->flush();
      // After the flush returned: its own time counts to the program.
      if (unflushed_ > 0) line_.written(std::exchange(unflushed_, 0));
    }
    void discard_output() override {
      inner_->discard_output();
      unflushed_ = 0;
    }

   private:
    Paced_Radio& line_;
    std::unique_ptr<Serial_Connection> inner_;
    size_t unflushed_ = 0;  // written into the output buffer, not yet flushed
  };

  Paced_Radio& line_;
};

Paced_Radio::Paced_Radio(int bits_per_second)
    : byte_ns_(static_cast<int64_t>(10 * 1e9 / bits_per_second)),
      backend_(std::make_unique<Stamping_Backend>(*this)) {
  radio_.reply_delay_ms = 0;
}

Paced_Radio::~Paced_Radio() { stop(); }

Serial_Backend& Paced_Radio::backend() { return *backend_; }

void Paced_Radio::written(size_t size) {
  const int64_t now = Steady_Ns();
  {
    std::lock_guard<std::mutex> lock(stamps_mutex_);
    bytes_written_ += static_cast<int64_t>(size);
    stamps_.emplace_back(bytes_written_, now);
  }
  stamped_.notify_one();
}

int64_t Paced_Radio::take_stamp() {
  std::unique_lock<std::mutex> lock(stamps_mutex_);
  const int64_t byte = bytes_read_ + 1;
  if (!stamped_.wait_for(lock, std::chrono::seconds(1), [&] { return bytes_written_ >= byte; })) {
    // Not written through the backend: it entered the line no later than now.
    return Steady_Ns();
  }
  bytes_read_ = byte;
  while (stamps_.front().first < byte) stamps_.pop_front();
  return stamps_.front().second;
}

void Paced_Radio::start() {
  if (thread_.joinable() || !ok()) return;
  stop_ = false;
  thread_ = std::thread([this] { run(); });
}

void Paced_Radio::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void Paced_Radio::run() {
  // Woken at its due times, not up to 50 us after (the default slack), and ahead of the
  // machine's other work where the system grants real-time priority; without it the line
  // still runs, only less exactly.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  sched_param priority{};
  priority.sched_priority = 1;
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);

  const Steady::time_point since = Steady::now();
  const int64_t since_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since.time_since_epoch()).count();
  std::deque<Timed_Byte> to_radio, to_program;
  int64_t in_free_ns = 0, out_free_ns = 0;  // each direction is busy until then
  // A reply starts when the command's last byte has crossed, not when this thread got round
  // to it: its own wake-up delays must not count against the program.
  int64_t crossed_ns = 0;
  int64_t answered_ns = -1;  // when the radio's last byte reached the writer, until it writes
  radio_.set_output([&](const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes) {
      out_free_ns = std::max(out_free_ns, crossed_ns) + byte_ns_;
      to_program.push_back({out_free_ns, b});
    }
  });

  while (!stop_) {
    int64_t now = Now_Ns(since);
    int64_t next = now + 20'000'000;  // look at the stop flag now and then
    if (!to_radio.empty()) next = std::min(next, to_radio.front().due_ns);
    if (!to_program.empty()) next = std::min(next, to_program.front().due_ns);
    pollfd fd{pty_.master_fd(), POLLIN, 0};
    const int64_t wait_ns = std::max<int64_t>(next - now, 0);
    const timespec timeout{static_cast<time_t>(wait_ns / 1'000'000'000), static_cast<long>(wait_ns % 1'000'000'000)};
    ppoll(&fd, 1, &timeout, nullptr);

    now = Now_Ns(since);
    if (fd.revents & POLLIN) {
      for (uint8_t b : pty_.read_available()) {
        // Entered the line when the program's write returned, whenever this thread woke.
        const int64_t entered_ns = take_stamp() - since_ns;
        if (answered_ns >= 0) {
          // The first byte after the radio's last: the writer's reaction to it.
          reaction_ns_ += entered_ns - answered_ns;
          ++reactions_;
          answered_ns = -1;
        }
        in_free_ns = std::max(in_free_ns, entered_ns) + byte_ns_;
        to_radio.push_back({in_free_ns, b});
      }
    }
    while (!to_radio.empty() && to_radio.front().due_ns <= now) {
      const uint8_t b = to_radio.front().byte;
      crossed_ns = to_radio.front().due_ns;
      to_radio.pop_front();
      ++to_radio_;
      clock_.advance(now / 1'000'000 - clock_.now_ms());
      radio_.take(&b, 1);
      clock_.run_due();  // replies leave at once
    }
    while (!to_program.empty() && to_program.front().due_ns <= now) {
      pty_.write({to_program.front().byte});
      answered_ns = to_program.front().due_ns;
      to_program.pop_front();
      ++from_radio_;
    }
  }
  radio_.set_output(nullptr);
}
