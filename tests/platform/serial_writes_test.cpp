// How the QSerialPort backend hands its bytes to the device, counted at the write() system
// call: this program's own write() stands in front of the C library's and counts the calls
// that reach the device under test. A program of its own, so that nothing else passes
// through it.

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <vector>

#include "platform/serial_port.h"
#include "tests/support/pty_pair.h"

namespace {

std::atomic<dev_t> counted_device{0};
std::atomic<int> counted_writes{0};

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const Write next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  const dev_t device = counted_device.load();
  struct stat status {};
  if (device != 0 && fstat(fd, &status) == 0 && S_ISCHR(status.st_mode) && status.st_rdev == device) ++counted_writes;
  return next(fd, data, size);
}

namespace {

// The far end of a pseudo-terminal, opened by a serial-port control through the QSerialPort
// backend, with the write() calls to it counted.
struct Counted_Line : ::testing::Test {
  Pty_Pair pty;
  Use_Serial use{Qt_Serial_Backend(), [this](int) { return pty.slave_path(); }};
  Serial_Port port;

  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    struct stat status {};
    ASSERT_EQ(stat(pty.slave_path().toLocal8Bit().constData(), &status), 0);
    counted_device = status.st_rdev;
    counted_writes = 0;
    port.set_port_number(5);
    ASSERT_TRUE(port.open());
  }
  void TearDown() override { counted_device = 0; }

  // What reached the far end within five seconds, until `count` bytes have.
  std::vector<uint8_t> Received(size_t count) {
    std::vector<uint8_t> got;
    QElapsedTimer waited;
    waited.start();
    while (got.size() < count && waited.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      auto bytes = pty.read_available();
      got.insert(got.end(), bytes.begin(), bytes.end());
    }
    return got;
  }
};

std::vector<uint8_t> Frame() {
  std::vector<uint8_t> frame;
  for (int i = 0; i < 16; ++i) frame.push_back(static_cast<uint8_t>(0x30 + i));
  return frame;
}

// A frame written byte by byte, as the link engine writes it, stays in the output buffer
// until the flush and leaves in one write(); a lone acknowledgement flushed at once takes
// one of its own.
TEST_F(Counted_Line, AFlushedFrameLeavesInOneWrite) {
  std::vector<uint8_t> frame = Frame();
  for (uint8_t byte : frame) port.write_byte(byte);
  EXPECT_EQ(counted_writes, 0) << "bytes left before the flush";
  port.flush();
  EXPECT_EQ(counted_writes, 1) << "the frame's writes";
  port.write_byte(0x06);
  port.flush();
  EXPECT_EQ(counted_writes, 2) << "the acknowledgement's writes";
  frame.push_back(0x06);
  EXPECT_EQ(Received(frame.size()), frame);
  EXPECT_EQ(counted_writes, 2);
}

// Bytes that nobody flushes leave by themselves on the event loop's next pass, together.
TEST_F(Counted_Line, UnflushedBytesLeaveTogetherOnTheNextPass) {
  const std::vector<uint8_t> frame = Frame();
  for (uint8_t byte : frame) port.write_byte(byte);
  EXPECT_EQ(Received(frame.size()), frame);
  EXPECT_EQ(counted_writes, 1);
}

}  // namespace
