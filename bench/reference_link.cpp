/*
 * Runs a read or write session with the radio over a raw 9600-baud serial device, timing every
 * frame itself. Each frame is sent once an absolute monotonic timer reaches 15 ms past a reference
 * moment. Each successful send is reported to the written_ callback, and replies are collected in
 * fixed lengths within one second. read() and write() both start with open_session, then loop
 * block by block. Each reports whether every step passed, along with the total time taken.
 */
#include "bench/reference_link.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "image/radio_memory.h"
#include "link/link_profile.h"
#include "link/link_settings.h"
#include "link/protocol.h"
#include "tests/support/pty_pair.h"

namespace {

constexpr int64_t Ms = 1'000'000;
constexpr int64_t Sender_Delay_Ns = 15 * Ms;
constexpr int Read_Count = 200, Write_Count = 784;

}  // namespace

Reference_Link::Reference_Link(const QString& device, std::function<void(size_t)> written)
    : written_(std::move(written)) {
  // O_NOCTTY keeps the device from becoming the controlling terminal; if open fails, fd_ is -1,
  // polls find nothing, and receive fails once its second runs out.
  fd_ = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ >= 0) {
    termios tio{};
    tcgetattr(fd_, &tio);
    cfmakeraw(&tio);
    cfsetspeed(&tio, B9600);
    // CLOCAL ignores the modem control lines and CREAD enables the receiver.
    tio.c_cflag |= CLOCAL | CREAD;
    tcsetattr(fd_, TCSANOW, &tio);
  }
  timer_fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
}

Reference_Link::~Reference_Link() {
  if (fd_ >= 0) ::close(fd_);
  if (timer_fd_ >= 0) ::close(timer_fd_);
}

int64_t Reference_Link::now_ns() const {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void Reference_Link::wait_until(int64_t at_ns) {
  itimerspec when{};
  at_ns = std::max<int64_t>(at_ns, 1);  // zero would disarm
  when.it_value.tv_sec = at_ns / 1'000'000'000;
  when.it_value.tv_nsec = at_ns % 1'000'000'000;
  // With TFD_TIMER_ABSTIME, a deadline already past expires at once, so a late call does not
  // sleep.
  timerfd_settime(timer_fd_, TFD_TIMER_ABSTIME, &when, nullptr);
  uint64_t expirations = 0;
  // The read blocks until the expiry count arrives; only EINTR makes it retry.
  while (::read(timer_fd_, &expirations, sizeof expirations) < 0 && errno == EINTR) {
  }
}

void Reference_Link::send(const std::vector<uint8_t>& frame) {
  // The callback hears of a frame only after Write_All reports it fully written; written_ must
  // hold a callable, as an empty std::function throws.
  if (Write_All(fd_, frame.data(), frame.size())) written_(frame.size());
}

bool Reference_Link::receive(size_t count, std::vector<uint8_t>* reply, int64_t* at_ns) {
  reply->clear();
  // One second covers the whole reply, not each read; left_ms truncates, so with under 1 ms left
  // the call gives up, and a failed or empty poll just loops back to that check.
  const int64_t give_up = now_ns() + 1000 * Ms;
  uint8_t buf[256];
  while (reply->size() < count) {
    const int64_t left_ms = (give_up - now_ns()) / Ms;
    if (left_ms <= 0) return false;
    pollfd fd{fd_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left_ms)) <= 0) continue;
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n > 0) reply->insert(reply->end(), buf, buf + n);
  }
  *at_ns = now_ns();
  // One read can bring more than count bytes, and the extra are dropped; at_ns is when the last
  // needed bytes were read.
  reply->resize(count);
  return true;
}

bool Reference_Link::open_session(int64_t start_ns, int pause_ms, std::vector<uint8_t>* reply, int64_t* at_ns) {
  wait_until(start_ns + Sender_Delay_Ns);
  send(Link_Head_Frame());
  if (!receive(Ident_Reply_Length, reply, at_ns)) return false;
  std::array<uint8_t, Ident_Reply_Length> record{};
  std::copy(reply->begin(), reply->end(), record.begin());
  if (!Ident_Accepted(record)) return false;
  send({Byte_Ack});
  // These are two waits, each counted from now: after the ack the sender idles pause_ms plus the
  // usual 15 ms before the password request.
  wait_until(now_ns() + pause_ms * Ms);
  wait_until(now_ns() + Sender_Delay_Ns);
  send(PassWord_Request());
  return receive(PassWord_Reply_Length, reply, at_ns);
}

Reference_Result Reference_Link::read(const uint8_t* memory) {
  Reference_Result result;
  const int64_t start = now_ns();
  std::vector<uint8_t> reply;
  int64_t at = 0;
  result.ok = [&] {
    if (!open_session(start, Long_Pause_Ms, &reply, &at)) return false;
    std::array<int, 16> block{};
    if (!Extract_PassWord_Block(reply.data(), static_cast<int>(reply.size()), &block) ||
        !PassWord_Passes(block, Link_Setup.Input_PassWord))
      return false;
    // The password reply's acknowledgement leads the first request; the first address is
    // read twice.
    int block_no = 1;
    // Requests go for Read_Block_Address(0, 0, n) with n = 1, 1, 2, ..., 200, so 201 blocks are
    // checked before block_no passes Read_Count.
    int address = Read_Block_Address(0, 0, 1);
    // Each request waits 15 ms from the previous reply's arrival (at), not from now, so time spent
    // checking the reply counts inside the delay.
    wait_until(at + Sender_Delay_Ns);
    send(Read_Request(address, 0x40, true));
    for (;;) {
      if (!receive(Block_Reply_Length, &reply, &at)) return false;
      Rx_Row row{};
      std::copy(reply.begin(), reply.end(), row.begin());
      const auto data = Block_Data(row);
      // memory must reach past address plus the block's data length; any differing byte fails the
      // read.
      if (!std::equal(data.begin(), data.end(), memory + address)) return false;
      send({Byte_Ack});
      if (block_no > Read_Count) return true;
      address = Read_Block_Address(0, 0, block_no);
      ++block_no;
      wait_until(at + Sender_Delay_Ns);
      send(Read_Request(address, 0x40, false));
    }
  }();
  // Measured on failure as well, from start to the step that stopped.
  result.measured_ms = static_cast<double>(now_ns() - start) / Ms;
  return result;
}

Reference_Result Reference_Link::write() {
  Reference_Result result;
  const int64_t start = now_ns();
  std::vector<uint8_t> reply;
  int64_t at = 0;
  const auto frame = [](int k, bool lead) {
    const int address = Write_Frame_Address(0, 0, k);
    Line16 data{};
    // Each frame carries the 16 bytes of the image row holding its address (address / 16), each
    // cast to a byte.
    for (int c = 0; c < 16; ++c) data[c] = static_cast<uint8_t>(Memory.Radio_Image[address / 16][c]);
    return Write_Frame(address, data, lead);
  };
  result.ok = [&] {
    if (!open_session(start, Short_Pause_Ms, &reply, &at)) return false;
    // The password reply is acknowledged, and the short pause kept, before the password is
    // checked, so a rejected password still gets the ack.
    send({Byte_Ack});
    wait_until(now_ns() + Short_Pause_Ms * Ms);
    std::array<int, 16> block{};
    if (!Extract_PassWord_Block(reply.data(), static_cast<int>(reply.size()), &block) ||
        !PassWord_Passes(block, Link_Setup.Input_PassWord))
      return false;
    wait_until(now_ns() + Sender_Delay_Ns);
    send(frame(0, false));
    // Frame 0 goes without the lead flag and frames 1 to 783 with it; each must be answered by
    // Byte_Ack, so 784 frames are sent and acknowledged.
    for (int block_no = 1;; ++block_no) {
      if (!receive(1, &reply, &at) || reply[0] != Byte_Ack) return false;
      if (block_no >= Write_Count) return true;
      wait_until(at + Sender_Delay_Ns);
      send(frame(block_no, true));
    }
  }();
  result.measured_ms = static_cast<double>(now_ns() - start) / Ms;
  return result;
}
