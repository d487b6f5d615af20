/*
 * Tests Serial_Port on two backends. The first is an in-memory pipe under a manual clock, where
 * attached Recording_Devices send bytes to the host and keep what the host writes. The second is
 * the Qt serial backend on a pseudo-terminal under the real clock. Use_Serial installs a backend
 * for its scope, together with a mapping from COM port number to device path, and an empty path
 * means no device. Each received byte queues one event. These events run only when the clock runs
 * its due tasks, so the tests can step the clock to control the order, timing and holding of
 * events. Parsing of the settings text and the default port-to-device map are checked separately.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "platform/clock.h"
#include "platform/serial_pipe.h"
#include "platform/serial_port.h"
#include "tests/support/pty_pair.h"

namespace {

// Each int is narrowed to a byte, so values above 255 wrap.
std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
  std::vector<uint8_t> out;
  for (int b : list) out.push_back(static_cast<uint8_t>(b));
  return out;
}

// COM3 and COM7 both lead to "radio"; COM4 to "other"; the rest to nothing.
struct Pipe_Fixture : ::testing::Test {
  // Time moves only when the test advances or spends it, and queued events run only in run_due.
  Manual_Clock clock;
  Pipe_Backend pipe;
  Recording_Device radio, other;
  Use_Serial use{pipe, [](int port) {
                   if (port == 3 || port == 7) return QStringLiteral("radio");
                   if (port == 4) return QStringLiteral("other");
                   return QString();
                 }};
  Pipe_Fixture() {
    pipe.attach("radio", radio);
    pipe.attach("other", other);
  }
};

}  // namespace

TEST(SerialSettings, ParsesTheSettingsText) {
  struct Row {
    const char* text;
    bool ok;
    int baud;
    char parity;
    int data, stop;
  };
  // These fail: fewer than four fields, a non-numeric baud, an unknown parity, 9 data bits, 3 stop
  // bits, and empty text. A lower-case parity such as "e" is accepted and stored as 'E'.
  const Row rows[] = {
      {"9600,N,8,1", true, 9600, 'N', 8, 1}, {"19200,e,7,2", true, 19200, 'E', 7, 2},
      {"9600,N,8", false, 0, 0, 0, 0},       {"fast,N,8,1", false, 0, 0, 0, 0},
      {"9600,X,8,1", false, 0, 0, 0, 0},     {"9600,N,9,1", false, 0, 0, 0, 0},
      {"9600,N,8,3", false, 0, 0, 0, 0},     {"", false, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Line_Settings s;
    ASSERT_EQ(Parse_Line_Settings(r.text, &s), r.ok);
    if (!r.ok) continue;
    EXPECT_EQ(s.baud, r.baud);
    EXPECT_EQ(s.parity, r.parity);
    EXPECT_EQ(s.data_bits, r.data);
    EXPECT_EQ(s.stop_bits, r.stop);
  }
}

TEST(SerialPortMap, ComPortsMapToFixedDevices) {
  // COM1 to COM4 map to ttyS0 to ttyS3, COM5 to COM8 to ttyUSB0 to ttyUSB3, and COM9 to COM12 to
  // ttyACM0 to ttyACM3, while 0 and 13 map to nothing.
  const std::pair<int, const char*> rows[] = {
      {1, "/dev/ttyS0"},    {4, "/dev/ttyS3"},    {5, "/dev/ttyUSB0"}, {8, "/dev/ttyUSB3"},
      {9, "/dev/ttyACM0"},  {12, "/dev/ttyACM3"}, {0, ""},             {13, ""},
  };
  for (const auto& [port, device] : rows) EXPECT_EQ(Default_Port_Device(port), device) << port;
}

TEST_F(Pipe_Fixture, OpensMappedDevicesAndFailsOthersWithAReason) {
  Serial_Port port(clock);
  QString error;
  // None of 0, 1 or 13 is mapped by this fixture, so each open must fail and leave a reason.
  for (int number : {0, 1, 13}) {
    port.set_port_number(number);
    EXPECT_FALSE(port.open(&error)) << number;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(port.is_open());
  }
  port.set_port_number(3);
  ASSERT_TRUE(port.open(&error));
  EXPECT_FALSE(port.open(&error)) << "a second open of an open port";
  EXPECT_TRUE(port.is_open());
  port.close();
  EXPECT_FALSE(port.is_open());
  // Text without stop bits is rejected, and the port keeps the settings it had, which here are
  // "9600,N,8,1".
  EXPECT_FALSE(port.set_settings("9600,N,8"));
  EXPECT_EQ(port.settings(), "9600,N,8,1");
}

TEST_F(Pipe_Fixture, ADeviceHeldByOneControlCannotBeOpenedByAnother) {
  Serial_Port first(clock), second(clock), third(clock);
  first.set_port_number(3);
  second.set_port_number(7);  // another name for the same device
  third.set_port_number(4);
  ASSERT_TRUE(first.open());
  QString error;
  EXPECT_FALSE(second.open(&error));
  EXPECT_TRUE(error.contains("in use")) << error.toStdString();
  EXPECT_TRUE(third.open()) << "other devices stay free";
  first.close();
  // Once the first port releases the device, the port that names it as COM7 can open it.
  EXPECT_TRUE(second.open());
  // A control destroyed while open releases its device.
  {
    Serial_Port temporary(clock);
    temporary.set_port_number(4);
    third.close();
    // temporary holds device 4 and is destroyed at the end of this block while still open, which
    // releases the device for third.
    ASSERT_TRUE(temporary.open());
  }
  EXPECT_TRUE(third.open());
}

TEST_F(Pipe_Fixture, OneReceiveEventPerByteInOrder) {
  Serial_Port port(clock);
  port.set_port_number(3);
  ASSERT_TRUE(port.open());
  std::vector<int> seen;
  port.on_comm([&](int event) {
    ASSERT_EQ(event, Serial_Port::Comm_Ev_Receive);
    seen.push_back(port.read_byte());
  });
  radio.to_host(Bytes({1, 2, 3}));
  // The bytes reach the input buffer as soon as they arrive, but their events wait for run_due.
  EXPECT_EQ(port.in_buffer_count(), 3) << "the bytes wait before their events run";
  EXPECT_TRUE(seen.empty());
  clock.run_due();
  radio.to_host(Bytes({4}));
  clock.run_due();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  // read_byte returns -1 when the buffer is empty.
  EXPECT_EQ(port.read_byte(), -1);

  port.write_byte(0x55);
  const auto two = Bytes({0x06, 0x53});
  port.write(two.data(), two.size());
  // Writes reach the device at once and in call order.
  EXPECT_EQ(radio.written, Bytes({0x55, 0x06, 0x53}));
}

TEST_F(Pipe_Fixture, DiscardOrCloseInAHandlerTurnsQueuedEventsIntoNoOps) {
  Serial_Port port(clock);
  port.set_port_number(3);
  ASSERT_TRUE(port.open());
  int events = 0;
  port.on_comm([&](int) {
    // Discarding at the second event empties the buffer, so the three events still queued run no
    // handler and the count stays at 2.
    if (++events == 2) port.discard_input();
  });
  radio.to_host(Bytes({1, 2, 3, 4, 5}));
  clock.run_due();
  EXPECT_EQ(events, 2);
  EXPECT_EQ(port.in_buffer_count(), 0);

  events = 0;
  port.on_comm([&](int) {
    ++events;
    // Closing in the first handler turns the two queued events into no-ops.
    port.close();
  });
  radio.to_host(Bytes({1, 2, 3}));
  clock.run_due();
  EXPECT_EQ(events, 1);
  // Bytes sent to a closed port are lost.
  radio.to_host(Bytes({9}));
  clock.run_due();
  EXPECT_EQ(events, 1);
}

TEST_F(Pipe_Fixture, InputBufferHoldsAtMost1024BytesAndReportsTheOverrun) {
  Serial_Port port(clock);
  port.set_port_number(3);
  ASSERT_TRUE(port.open());
  std::vector<int> events;
  port.on_comm([&](int event) { events.push_back(event); });
  std::vector<uint8_t> flood(1030);
  for (size_t i = 0; i < flood.size(); ++i) flood[i] = static_cast<uint8_t>(i);
  radio.to_host(flood);
  // Of the 1030 bytes, the first 1024 are kept and 6 are dropped. That makes 1024 receive events
  // plus one Rx_Over event, 1025 in all.
  EXPECT_EQ(port.in_buffer_count(), 1024);
  clock.run_due();
  ASSERT_EQ(events.size(), 1025u);
  EXPECT_EQ(events.back(), Serial_Port::Comm_Event_Rx_Over);
  EXPECT_EQ(port.read_byte(), 0) << "the oldest bytes are kept";
}

TEST_F(Pipe_Fixture, HeldEventsWaitAndFollowInOrder) {
  Serial_Port port(clock);
  port.set_port_number(3);
  ASSERT_TRUE(port.open());
  std::vector<int> seen;
  port.on_comm([&](int) { seen.push_back(port.read_byte()); });
  // While events are held they do not run, even as the clock moves on; once released, they run at
  // the next run_due in arrival order.
  port.hold_events(true);
  radio.to_host(Bytes({7, 8}));
  clock.advance(50);
  EXPECT_TRUE(seen.empty());
  port.hold_events(false);
  clock.run_due();
  EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

TEST_F(Pipe_Fixture, TimersDueMeanwhileRunBetweenReceiveEvents) {
  Serial_Port port(clock);
  port.set_port_number(3);
  ASSERT_TRUE(port.open());
  std::vector<std::string> log;
  port.on_comm([&](int) {
    log.push_back("byte " + std::to_string(port.read_byte()));
    // The zero-delay timer set in the first handler runs only after the second byte's event, as
    // the expected log shows.
    if (log.size() == 1) clock.schedule_in(0, [&] { log.push_back("timer"); });
  });
  radio.to_host(Bytes({1, 2}));
  clock.run_due();
  EXPECT_EQ(log, (std::vector<std::string>{"byte 1", "byte 2", "timer"}));
}

TEST_F(Pipe_Fixture, EachEventKnowsWhenItsByteArrivedOrItsHoldEnded) {
  Serial_Port port(clock);
  port.set_port_number(3);
  ASSERT_TRUE(port.open());
  std::vector<int64_t> times;
  port.on_comm([&](int) {
    // event_time_us is given in microseconds, and dividing by 1000 compares in milliseconds.
    times.push_back(port.event_time_us() / 1000);
    port.read_byte();
  });
  clock.advance(3);
  radio.to_host(Bytes({1}));
  clock.advance(4);
  port.hold_events(true);
  radio.to_host(Bytes({2}));
  clock.advance(5);
  port.hold_events(false);
  clock.run_due();
  // Byte 1 arrives at 3 ms. Byte 2 arrives at 7 ms while events are held, and the hold ends at 12
  // ms, so byte 2 is stamped 12.
  EXPECT_EQ(times, (std::vector<int64_t>{3, 12})) << "the second held from 7 to 12";
}

// Bytes read together are stamped when they arrived, not when their events get their turn:
// the first one's handler taking 4 ms does not make the second one later.
TEST_F(Pipe_Fixture, BytesReadTogetherKeepTheirArrivalThroughASlowHandler) {
  Serial_Port port(clock);
  port.set_port_number(3);
  ASSERT_TRUE(port.open());
  std::vector<int64_t> times;
  port.on_comm([&](int) {
    times.push_back(port.event_time_us());
    port.read_byte();
    clock.spend(4);
  });
  clock.advance(3);
  radio.to_host(Bytes({1, 2}));
  clock.run_due();
  EXPECT_EQ(times, (std::vector<int64_t>{3000, 3000}));
  // Each of the two handlers spends 4 ms, so the clock moves from 3 to 3 + 4 + 4 = 11 ms while
  // both stamps stay at 3000 µs.
  EXPECT_EQ(clock.now_ms(), 11);
}

// The QSerialPort backend on a pseudo-terminal under the real clock: a device without
// modem lines still opens, bytes flow both ways, and every path to the device is one.
TEST(SerialQtBackend, WorksOnAPseudoTerminal) {
  Pty_Pair pty;
  ASSERT_TRUE(pty.ok());
  QTemporaryDir dir;
  const QString link = dir.filePath("cable");
  // A symbolic link to the same slave lets port 6 reach the device by a second path.
  ASSERT_TRUE(QFile::link(pty.slave_path(), link));
  Use_Serial use(Qt_Serial_Backend(), [&](int port) {
    if (port == 5) return pty.slave_path();
    if (port == 6) return link;
    return QString();
  });
  // These ports are built without a clock argument, unlike the pipe tests, and run on the real
  // event loop.
  Serial_Port port, twin;
  port.set_port_number(5);
  twin.set_port_number(6);
  QString error;
  ASSERT_TRUE(port.open(&error)) << error.toStdString();
  EXPECT_FALSE(twin.open(&error)) << "the same device by a symbolic link";

  std::vector<int> seen;
  port.on_comm([&](int) { seen.push_back(port.read_byte()); });
  port.write_byte(0x55);
  pty.write(Bytes({0x06, 0x01, 0x55}));
  std::vector<uint8_t> at_radio;
  QElapsedTimer waited;
  waited.start();
  // The loop polls for up to 5 s, taking 20 ms a pass, and collects what the host wrote from the
  // master side.
  while ((seen.size() < 3 || at_radio.empty()) && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto got = pty.read_available();
    at_radio.insert(at_radio.end(), got.begin(), got.end());
  }
  EXPECT_EQ(seen, (std::vector<int>{0x06, 0x01, 0x55}));
  EXPECT_EQ(at_radio, Bytes({0x55}));
  port.close();
  EXPECT_TRUE(twin.open(&error)) << error.toStdString();
}

// The receive events run in the event loop's pass that read the bytes, not on a later one:
// after every pass the handler has taken every byte read.
TEST(SerialQtBackend, ReceiveEventsRunInThePassThatReadTheBytes) {
  Pty_Pair pty;
  ASSERT_TRUE(pty.ok());
  Use_Serial use(Qt_Serial_Backend(), [&](int) { return pty.slave_path(); });
  Serial_Port port;
  port.set_port_number(5);
  ASSERT_TRUE(port.open());
  std::vector<int> seen;
  port.on_comm([&](int) { seen.push_back(port.read_byte()); });
  pty.write(Bytes({0x06, 0x01, 0x55}));
  QTimer wake;  // the loop looks at the clock now and then
  wake.start(20);
  QElapsedTimer waited;
  waited.start();
  while (seen.size() < 3 && waited.elapsed() < 5000) {
    // Each pass waits for an event, and the 20 ms timer keeps the 5 s limit in reach.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // An empty buffer after every pass shows that the handler took each byte in the same pass that
    // read it.
    ASSERT_EQ(port.in_buffer_count(), 0) << "bytes read in this pass wait for their events";
  }
  EXPECT_EQ(seen, (std::vector<int>{0x06, 0x01, 0x55}));
}
