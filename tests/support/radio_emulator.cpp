/*
 * Emulates the radio's end of the serial link on a clock. Host bytes pass one at a time through
 * take_byte, which watches for the opening head and, once linked, cuts later bytes into logged
 * units, answering read and write commands from a memory image. Every answer goes through reply,
 * which can be silenced or capped and delivers it reply_delay_ms later from a scheduled clock
 * task. Pty_Radio puts an emulator behind a pseudo-terminal, feeding it what the master reads and
 * writing replies back there.
 */
#include "tests/support/radio_emulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

#include "link/protocol.h"

namespace {

constexpr uint8_t Ack = 0x06, Read_Cmd = 0x53, Write_Cmd = 0x58, End_Cmd = 0x45;
constexpr int PassWord_At = 0x3DF0;

// Stores the last three decimal digits as digit values, not characters: 1234 gives 2, 3, 4.
void Put_Digits(std::array<uint8_t, 50>& r, int at, int value) {
  r[at] = static_cast<uint8_t>(value / 100 % 10);
  r[at + 1] = static_cast<uint8_t>(value / 10 % 10);
  r[at + 2] = static_cast<uint8_t>(value % 10);
}

// Pads with blanks or cuts to width: "AB" in width 6 gives two letters and four blanks.
void Put_Text(std::array<uint8_t, 50>& r, int at, const std::string& text, int width) {
  for (int i = 0; i < width; ++i)
    r[at + i] = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : ' ';
}

}  // namespace

Radio_Emulator::Radio_Emulator(Clock& clock) : clock_(clock) {
  memory.fill(0xFF);
  set_passwords("      ", "      ");
}

Radio_Emulator::~Radio_Emulator() {
  for (auto id : scheduled_) clock_.cancel(id);
}

void Radio_Emulator::set_passwords(const std::string& first, const std::string& second) {
  for (int i = 0; i < 6; ++i) {
    memory[PassWord_At + i] = i < static_cast<int>(first.size()) ? first[i] : ' ';
    memory[PassWord_At + 6 + i] = i < static_cast<int>(second.size()) ? second[i] : ' ';
  }
}

// Eight three-digit band fields and two six-byte texts at fixed offsets, byte 48 set to 0x55, the
// rest zero; record_patch then overwrites any in-range byte.
std::array<uint8_t, 50> Radio_Emulator::record() const {
  std::array<uint8_t, 50> r{};
  Put_Digits(r, 0, bands[0]);
  Put_Digits(r, 3, bands[1]);
  Put_Text(r, 10, model, 6);
  Put_Digits(r, 16, bands[2]);
  Put_Digits(r, 19, bands[3]);
  Put_Text(r, 26, version, 6);
  Put_Digits(r, 32, bands[4]);
  Put_Digits(r, 35, bands[5]);
  Put_Digits(r, 40, bands[6]);
  Put_Digits(r, 43, bands[7]);
  r[48] = 0x55;
  for (const auto& [at, byte] : record_patch)
    if (at >= 0 && at < 50) r[at] = byte;
  return r;
}

std::vector<std::vector<uint8_t>> Radio_Emulator::units_starting(uint8_t first) const {
  std::vector<std::vector<uint8_t>> out;
  for (const auto& u : units)
    if (!u.empty() && u[0] == first) out.push_back(u);
  return out;
}

void Radio_Emulator::clear_log() {
  host_bytes.clear();
  units.clear();
  flushes.clear();
}

// Dropping a partial head or command keeps bytes from before the open from joining the new ones;
// linked_ is left as it was.
void Radio_Emulator::host_opened(const Line_Settings&) {
  ++open_count;
  head_window_.clear();
  pending_.clear();
}

void Radio_Emulator::from_host(const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) take_byte(data[i]);
}

void Radio_Emulator::take_byte(uint8_t byte) {
  host_bytes.push_back({clock_.now_ms(), byte});

  // The opening frame resynchronises in any state, even inside a half-received command.
  head_window_.push_back(byte);
  // head_window_ keeps only the last Link_Head.size() bytes, compared with the head after every
  // byte.
  if (head_window_.size() > Link_Head.size()) head_window_.erase(head_window_.begin());
  if (std::equal(head_window_.begin(), head_window_.end(), Link_Head.begin(), Link_Head.end())) {
    // The head's first seven bytes went through the command parser as unknown bytes (or
    // into a command cut short); the head stands in their place in the log.
    size_t parsed = pending_.size() < 7 ? 7 - pending_.size() : 0;
    // Example: with two bytes in pending_, the other five head bytes went into units, so trailing
    // units are popped while each fits in what remains, five one-byte units here; a longer unit
    // stops the popping.
    while (parsed > 0 && !units.empty() && units.back().size() <= parsed) {
      parsed -= units.back().size();
      units.pop_back();
    }
    units.push_back(head_window_);
    head_window_.clear();
    pending_.clear();
    linked_ = true;
    ++heads;
    const auto r = record();
    std::vector<uint8_t> out = ident_junk;
    // With_Ack sends Ack and record bytes 0 to 48; Bad_End_Mark zeroes the last of them, Short_49
    // drops it; Without_Ack sends all 50 bytes with no Ack. ident_junk goes first in every form.
    switch (ident_form) {
      case Ident_Form::With_Ack:
      case Ident_Form::Bad_End_Mark:
      case Ident_Form::Short_49:
        out.push_back(Ack);
        out.insert(out.end(), r.begin(), r.begin() + 49);
        if (ident_form == Ident_Form::Bad_End_Mark) out.back() = 0x00;
        if (ident_form == Ident_Form::Short_49) out.pop_back();
        break;
      case Ident_Form::Without_Ack:
        out.insert(out.end(), r.begin(), r.end());
        break;
    }
    reply(std::move(out));
    return;
  }
  // Until a head arrives, and again after an end frame, bytes reach only host_bytes.
  if (!linked_) return;

  pending_.push_back(byte);
  const uint8_t first = pending_[0];
  if (first == Ack || first == End_Cmd || (first != Read_Cmd && first != Write_Cmd)) {
    // A lone acknowledgement, the end frame, or a byte the radio does not know.
    const auto unit = pending_;
    pending_.clear();
    units.push_back(unit);
    if (first == End_Cmd) linked_ = false;
    return;
  }
  // A read is four bytes: command, address high, address low, length; a write adds length data
  // bytes, so a write of length 3 completes at seven.
  if (first == Read_Cmd && pending_.size() == 4) {
    const auto unit = pending_;
    pending_.clear();
    command(unit);
  } else if (first == Write_Cmd && pending_.size() >= 4 && pending_.size() == 4u + pending_[3]) {
    const auto unit = pending_;
    pending_.clear();
    command(unit);
  }
}

void Radio_Emulator::command(const std::vector<uint8_t>& unit) {
  units.push_back(unit);
  const int address = unit[1] << 8 | unit[2];
  const int length = unit[3];
  if (unit[0] == Read_Cmd) {
    std::vector<uint8_t> out;
    // A 16-byte read at the password address is preceded by password_shift zero bytes; a 64-byte
    // read instead gets the prefix for its address, or block_prefix.
    if (address == PassWord_At && length == 0x10) out.assign(password_shift, 0x00);
    if (length == 0x40) {
      const auto at = block_prefix_at.find(address);
      out = at != block_prefix_at.end() ? at->second : block_prefix;
    }
    out.insert(out.end(), {Write_Cmd, unit[1], unit[2], unit[3]});
    for (int i = 0; i < length; ++i)
      out.push_back(address + i < Memory_Size ? memory[address + i] : 0xFF);
    reply(std::move(out));
  } else {
    for (int i = 0; i < length; ++i)
      if (address + i < Memory_Size) memory[address + i] = unit[4 + i];
    reply({write_answer});
  }
}

void Radio_Emulator::reply(std::vector<uint8_t> bytes) {
  if (silent) return;
  // A negative stop_after_replies means no cap; otherwise that many replies go out and later ones
  // are dropped without being counted.
  if (stop_after_replies >= 0 && replies >= stop_after_replies) return;
  ++replies;
  // Forget replies already sent, so the list of those to cancel stays short.
  scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(),
                                  [this](Clock::Task_Id t) { return !clock_.pending(t); }),
                   scheduled_.end());
  scheduled_.push_back(clock_.schedule_in(reply_delay_ms, [this, bytes = std::move(bytes)] {
    if (output_) output_(bytes);
    else to_host(bytes);
  }));
}

Pty_Radio::Pty_Radio() {
  radio_ = std::make_unique<Radio_Emulator>(Clock::current());
  if (!pty_.ok()) return;
  radio_->set_output([this](const std::vector<uint8_t>& bytes) { pty_.write(bytes); });
  notifier_ = new QSocketNotifier(pty_.master_fd(), QSocketNotifier::Read);
  // Each activation drains the master and hands everything read to the emulator in one call.
  QObject::connect(notifier_, &QSocketNotifier::activated, [this] {
    const auto bytes = pty_.read_available();
    radio_->take(bytes.data(), bytes.size());
  });
}

Pty_Radio::~Pty_Radio() { delete notifier_; }

// True once done() holds; false when no new reply has been counted for quiet_ms, or when max_ms
// have passed overall.
bool Pty_Radio::run_until(const std::function<bool()>& done, int quiet_ms, int max_ms) {
  // processEvents() with a time limit never sleeps (it drops WaitForMoreEvents), and a test
  // spinning on it loses the processor to the load it competes with. This one sleeps until
  // an event comes, and the timer wakes it to look at the clocks.
  QTimer wake;
  wake.start(50);
  QElapsedTimer since_start, since_reply;
  since_start.start();
  since_reply.start();
  int seen = radio_->replies;
  while (!done()) {
    if (radio_->replies != seen) {
      seen = radio_->replies;
      since_reply.restart();
    }
    if (since_reply.elapsed() > quiet_ms || since_start.elapsed() > max_ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}
