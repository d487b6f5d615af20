#pragma once
// The radio emulator on the far side of a pseudo-terminal behind a serial line of a given
// speed (8N1: ten bits a byte). Every byte, either way, reaches the other end one line time
// after the byte before it in the same direction has; a reply starts as soon as the
// emulator has it. The line runs in a thread of its own, so that its pacing neither waits
// for nor delays the program's event loop.

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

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

  // Touch the radio only while the line is stopped.
  Radio_Emulator& radio() { return radio_; }
  void start();
  void stop();

  // Bytes carried so far, program to radio and radio to program.
  int64_t to_radio() const { return to_radio_; }
  int64_t from_radio() const { return from_radio_; }

 private:
  void run();

  Pty_Pair pty_;
  Manual_Clock clock_;  // the emulator's; only the line's thread moves it
  Radio_Emulator radio_{clock_};
  int64_t byte_ns_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int64_t> to_radio_{0};
  std::atomic<int64_t> from_radio_{0};
};
