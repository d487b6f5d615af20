#include "bench/paced_radio.h"

#include <poll.h>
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

}  // namespace

Paced_Radio::Paced_Radio(int bits_per_second)
    : byte_ns_(static_cast<int64_t>(10 * 1e9 / bits_per_second)) {
  radio_.reply_delay_ms = 0;
}

Paced_Radio::~Paced_Radio() { stop(); }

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
  const Steady::time_point since = Steady::now();
  std::deque<Timed_Byte> to_radio, to_program;
  int64_t in_free_ns = 0, out_free_ns = 0;  // each direction is busy until then
  // A reply starts when the command's last byte has crossed, not when this thread got round
  // to it: its own wake-up delays must not count against the program.
  int64_t crossed_ns = 0;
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
        in_free_ns = std::max(in_free_ns, now) + byte_ns_;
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
      to_program.pop_front();
      ++from_radio_;
    }
  }
  radio_.set_output(nullptr);
}
