#pragma once
// The radio emulator on the far side of a pseudo-terminal behind a serial line of a given
// speed (8N1: ten bits a byte). Every byte, either way, reaches the other end one line time
// after the byte before it in the same direction has; a reply starts as soon as the
// emulator has it. The line runs in a thread of its own, so that its pacing neither waits
// for nor delays the program's event loop.
//
// The line is timed as the program sees it, not as this thread happens to wake: a byte the
// program writes enters the line when the program's flush returned (the serial backend
// below stamps it), not when the pseudo-terminal got it across and this thread woke to read
// it; and the thread wakes for its due times at real-time priority with no timer slack,
// where the system allows, as a line's hardware would not wait for a busy processor.

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/serial_port.h"
#include "tests/support/pty_pair.h"
#include "tests/support/radio_emulator.h"

class Paced_Radio {
 public:
  explicit Paced_Radio(int bits_per_second = 9600);
  ~Paced_Radio();
  Paced_Radio(const Paced_Radio&) = delete;
  Paced_Radio& operator=(const Paced_Radio&) = delete;

  bool ok() const { return pty_.ok(); }
  QString slave_path() const { return pty_.slave_path(); }
  double byte_ms() const { return byte_ns_ / 1e6; }
  // The program's serial backend: QSerialPort, with the time of every flush noted.
  Serial_Backend& backend();

  // Touch the radio only while the line is stopped.
  Radio_Emulator& radio() { return radio_; }
  void start();
  void stop();

  // Bytes carried so far, program to radio and radio to program.
  int64_t to_radio() const { return to_radio_; }
  int64_t from_radio() const { return from_radio_; }

  // The mean time from the radio's last byte reaching the writer to the writer's next byte
  // entering the line (the 15 ms before a frame included), over the bytes since the last
  // call (ms); read while the line is stopped.
  double take_mean_reaction_ms() {
    const double mean = reactions_ ? reaction_ns_ / 1e6 / reactions_ : 0;
    reaction_ns_ = reactions_ = 0;
    return mean;
  }

  // A writer that does not go through backend() (the reference) tells of each write here,
  // after it returned.
  void written(size_t size);

 private:
  void run();
  class Stamping_Backend;
  friend class Stamping_Backend;
  // When the next byte read off the line had been handed to the device by the program
  // (steady clock, ns); waits for its stamp should this thread read the byte before its
  // writer noted it.
  int64_t take_stamp();

  Pty_Pair pty_;
  Manual_Clock clock_;  // the emulator's; only the line's thread moves it
  Radio_Emulator radio_{clock_};
  int64_t byte_ns_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int64_t> to_radio_{0};
  std::atomic<int64_t> from_radio_{0};
  std::mutex stamps_mutex_;
  std::condition_variable stamped_;
  int64_t bytes_written_ = 0;  // into the line, by the program or the reference
  std::deque<std::pair<int64_t, int64_t>> stamps_;  // bytes_written_ after a write, its time
  int64_t bytes_read_ = 0;  // off the line; the line's thread only
  int64_t reaction_ns_ = 0, reactions_ = 0;  // the line's thread only, while it runs
  std::unique_ptr<Stamping_Backend> backend_;
};
