#pragma once
// A radio for link tests, written from the protocol's description of the radio's side:
// 0x4010 bytes of memory, an identification record with settable bands, model and
// version, the password block at 0x3DF0, replies to reads and writes, and a resync on the
// opening frame in any state. Fault settings make it misbehave in the ways the link must
// survive. It plays over the in-process pipe (it is a Pipe_Device) on the manual clock, or
// over a pseudo-terminal through Pty_Radio.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/serial_pipe.h"
#include "tests/support/pty_pair.h"

class QSocketNotifier;

class Radio_Emulator : public Pipe_Device {
 public:
  static constexpr int Memory_Size = 0x4010;

  explicit Radio_Emulator(Clock& clock = Clock::current());
  ~Radio_Emulator() override;

  // ---- What the radio holds ----
  std::array<uint8_t, Memory_Size> memory{};
  // Band limits in MHz (three decimal digits each), A low, A high, B ... D high.
  std::array<int, 8> bands{136, 174, 200, 270, 400, 520, 340, 400};
  std::string model = "RM5120";    // record bytes 10..15
  std::string version = "V1.02 ";  // record bytes 26..31
  // Record bytes set last, over everything else (index into the record without 0x06).
  std::map<int, uint8_t> record_patch;

  // Writes the two six-character passwords into the block at 0x3DF0.
  void set_passwords(const std::string& first, const std::string& second);
  // The 50-byte record as sent without a leading 0x06 (byte 48 = 0x55).
  std::array<uint8_t, 50> record() const;

  // ---- Faults ----
  enum class Ident_Form {
    With_Ack,      // 0x06, then record bytes 0..48 (0x55 last)
    Without_Ack,   // record bytes 0..49 (0x55 at 48)
    Bad_End_Mark,  // 0x06 form with byte 49 not 0x55
    Short_49,      // the 0x06 form cut to 49 bytes
  };
  Ident_Form ident_form = Ident_Form::With_Ack;
  bool silent = false;                 // answers nothing
  int reply_delay_ms = 5;              // from the last byte of a command to the reply
  std::vector<uint8_t> ident_junk;     // sent before the identification reply
  int password_shift = 0;              // junk bytes before the password reply's 'X'
  std::vector<uint8_t> block_prefix{0x06};  // before a 64-byte reply's 'X'
  std::map<int, std::vector<uint8_t>> block_prefix_at;  // by address, in place of block_prefix
  uint8_t write_answer = 0x06;         // the answer to every write frame
  int stop_after_replies = -1;         // goes silent after this many replies (-1: never)

  // ---- What it saw and did ----
  struct Host_Byte {
    int64_t at_ms;
    uint8_t byte;
  };
  std::vector<Host_Byte> host_bytes;        // every byte from the program, with its time
  std::vector<std::vector<uint8_t>> units;  // the same split into recognised units
  std::vector<size_t> flushes;              // host_bytes.size() at each flush of the program's port
  int replies = 0;                          // replies sent
  int heads = 0;                            // opening frames seen
  int open_count = 0;                       // times the program opened the line

  // The bytes of units of one kind, e.g. every read request: units_starting(0x53).
  std::vector<std::vector<uint8_t>> units_starting(uint8_t first) const;
  void clear_log();

  // Where replies go instead of the pipe (the pty adapter sets it).
  void set_output(std::function<void(const std::vector<uint8_t>&)> out) { output_ = std::move(out); }

  // Pipe_Device
  void host_opened(const Line_Settings&) override;
  void from_host(const uint8_t* data, size_t size) override;
  void host_flushed() override { flushes.push_back(host_bytes.size()); }

  // Feeds bytes as if the program had sent them (the pty adapter).
  void take(const uint8_t* data, size_t size) { from_host(data, size); }

 private:
  void take_byte(uint8_t byte);
  void command(const std::vector<uint8_t>& unit);
  void reply(std::vector<uint8_t> bytes);

  Clock& clock_;
  std::function<void(const std::vector<uint8_t>&)> output_;
  std::vector<uint8_t> head_window_;
  std::vector<uint8_t> pending_;  // a command being collected
  bool linked_ = false;           // the opening frame came and no 'E' since
  std::vector<Clock::Task_Id> scheduled_;
};

// The emulator on a pseudo-terminal, under the real clock: the program opens slave_path()
// (map a COM port to it) with the real QSerialPort backend.
class Pty_Radio {
 public:
  Pty_Radio();
  ~Pty_Radio();
  bool ok() const { return pty_.ok(); }
  QString slave_path() const { return pty_.slave_path(); }
  Radio_Emulator& radio() { return *radio_; }

  // Runs the event loop, asleep between events, until done() holds. On a busy machine a
  // session is slow, not stuck, so this fails (false) only when the radio has not replied
  // for quiet_ms, longer than any time-out and retry pause of the link, or after max_ms,
  // a backstop against a session that retries for ever.
  bool run_until(const std::function<bool()>& done, int quiet_ms = 30000, int max_ms = 180000);

 private:
  Pty_Pair pty_;
  std::unique_ptr<Radio_Emulator> radio_;
  QSocketNotifier* notifier_ = nullptr;
};
