/*
 * Carries bytes between a backend connection and the window's event handler. open maps the port
 * number to a device and checks the process-wide held set under the backend's device key. It then
 * opens the device through the installed backend, or the QSerialPort one when none is installed.
 * Each received byte enters input_ with its arrival time queued beside it. pump runs from a clock
 * task at delay 0 and raises one event per pass: a receive event while times are queued, then an
 * owed overrun. A hold stops the pump but keeps the buffer. close and discard_input drop the bytes
 * along with their owed events.
 */
#include "platform/serial_port.h"

#include <QStringList>
#include <algorithm>
#include <set>

Serial_Connection::~Serial_Connection() = default;
Serial_Backend::~Serial_Backend() = default;

bool Parse_Line_Settings(const QString& text, Line_Settings* out) {
  const QStringList parts = text.split(QLatin1Char(','));
  // Exactly four fields are needed, so "9600,N,8" fails. *out is written only after every field
  // passes, so a failed parse leaves it as it was.
  if (parts.size() != 4) return false;
  bool ok = false;
  Line_Settings s;
  s.baud = parts[0].trimmed().toInt(&ok);
  if (!ok || s.baud <= 0) return false;
  const QString parity = parts[1].trimmed().toUpper();
  // Parity is one letter after upper-casing: "e" passes as 'E', while "NO" fails.
  if (parity.size() != 1 || !QStringLiteral("NEOMS").contains(parity)) return false;
  s.parity = parity[0].toLatin1();
  s.data_bits = parts[2].trimmed().toInt(&ok);
  if (!ok || s.data_bits < 5 || s.data_bits > 8) return false;
  s.stop_bits = parts[3].trimmed().toInt(&ok);
  if (!ok || (s.stop_bits != 1 && s.stop_bits != 2)) return false;
  *out = s;
  return true;
}

QString Default_Port_Device(int port) {
  // For example, COM6 gives /dev/ttyUSB1 (6 - 5). Port 0 or 13 gives an empty name, which open
  // reports as a port with no device.
  if (port >= 1 && port <= 4) return QStringLiteral("/dev/ttyS%1").arg(port - 1);
  if (port >= 5 && port <= 8) return QStringLiteral("/dev/ttyUSB%1").arg(port - 5);
  if (port >= 9 && port <= 12) return QStringLiteral("/dev/ttyACM%1").arg(port - 9);
  return {};
}

namespace {

Serial_Backend* active_backend = nullptr;
Port_Map active_map;

// With no Use_Serial alive, the QSerialPort backend serves.
Serial_Backend& backend() { return active_backend ? *active_backend : Qt_Serial_Backend(); }

QString map_port(int port) { return active_map ? active_map(port) : Default_Port_Device(port); }

// Devices held by a control of this process, whatever the operating system would allow
// (as root the exclusive-open flag of a terminal is ignored).
std::set<QString>& held_devices() {
  static std::set<QString> held;
  return held;
}

}  // namespace

// The active pair is saved here and put back by the destructor, so nested Use_Serial objects
// restore correctly when they end innermost first.
Use_Serial::Use_Serial(Serial_Backend& backend, Port_Map map)
    : previous_backend_(active_backend), previous_map_(std::move(active_map)) {
  active_backend = &backend;
  active_map = std::move(map);
}

Use_Serial::~Use_Serial() {
  active_backend = previous_backend_;
  active_map = std::move(previous_map_);
}

Serial_Port::Serial_Port(Clock& clock) : clock_(clock) {}

// close flushes and releases the device first. The pump task captures this, so it is cancelled
// before the object goes.
Serial_Port::~Serial_Port() {
  close();
  clock_.cancel(pump_task_);
}

bool Serial_Port::set_settings(const QString& text) {
  if (!Parse_Line_Settings(text, &settings_)) return false;
  settings_text_ = text;
  return true;
}

bool Serial_Port::open(QString* error) {
  QString why;
  if (is_open()) {
    why = QStringLiteral("Port already open");
  } else if (port_ < 1 || port_ > Max_Port) {
    why = QStringLiteral("Invalid port number %1").arg(port_);
  } else {
    const QString device = map_port(port_);
    Serial_Backend& b = backend();
    // The held set uses the backend's key rather than the path, so two paths to one device count
    // as one device.
    const QString key = b.device_key(device);
    if (device.isEmpty()) {
      why = QStringLiteral("COM%1 has no device").arg(port_);
    } else if (held_devices().count(key)) {
      why = QStringLiteral("%1 is in use").arg(device);
    } else {
      // Leftover bytes and owed events go before the backend can deliver anything, since a device
      // may answer during open itself.
      input_.clear();
      drop_queued_events();
      connection_ = b.open(
          device, settings_,
          [this](const uint8_t* data, size_t size, bool from_event_loop) {
            received(data, size, from_event_loop);
          },
          &why);
      if (connection_) {
        held_key_ = key;
        held_devices().insert(key);
        return true;
      }
      // A backend that fails without a reason still gives the caller a message.
      if (why.isEmpty()) why = QStringLiteral("%1 cannot be opened").arg(device);
    }
  }
  if (error) *error = why;
  return false;
}

void Serial_Port::close() {
  if (!connection_) return;
  // The flush comes before the reset, so buffered writes leave while the connection still exists.
  connection_->flush();
  connection_.reset();
  held_devices().erase(held_key_);
  held_key_.clear();
  input_.clear();
  drop_queued_events();
  held_ = false;
}

int Serial_Port::read_byte() {
  if (input_.empty()) return -1;
  const int byte = input_.front();
  input_.pop_front();
  return byte;
}

void Serial_Port::discard_input() {
  input_.clear();
  drop_queued_events();
}

void Serial_Port::discard_output() {
  if (connection_) connection_->discard_output();
}

void Serial_Port::write(const uint8_t* data, size_t size) {
  if (connection_ && size > 0) connection_->write(data, size);
}

void Serial_Port::flush() {
  if (connection_) connection_->flush();
}

void Serial_Port::hold_events(bool hold) {
  held_ = hold;
  if (held_) return;
  // An event held back counts from its release: what it starts waits as long as it would
  // have had the bytes come only now.
  const int64_t now = clock_.now_us();
  // For example, a byte that arrived at 1000 µs and was released at 5000 µs reports an event time
  // of 5000.
  for (int64_t& at : queued_events_) at = std::max(at, now);
  schedule_pump();
}

void Serial_Port::received(const uint8_t* data, size_t size, bool from_event_loop) {
  const auto take = [&] {
    const int64_t now = clock_.now_us();
    for (size_t i = 0; i < size; ++i) {
      // Past 1024 waiting bytes, each extra byte is dropped and only a flag is set. One overrun
      // event follows, however many bytes were lost.
      if (input_.size() < static_cast<size_t>(In_Buffer_Size)) {
        input_.push_back(data[i]);
        queued_events_.push_back(now);
      } else {
        overrun_ = true;
      }
    }
    schedule_pump();
  };
  // From the event loop, the taking is handed to the clock's run_in_this_pass. Otherwise the bytes
  // are taken at once and their events wait for the pump task.
  if (from_event_loop)
    clock_.run_in_this_pass(take);
  else
    take();
}

void Serial_Port::drop_queued_events() {
  queued_events_.clear();
  overrun_ = false;
}

void Serial_Port::schedule_pump() {
  // At most one pump task is pending at a time. None is armed while events are held or when
  // nothing is owed.
  if (pump_task_ || held_ || (queued_events_.empty() && !overrun_)) return;
  pump_task_ = clock_.schedule_in(0, [this] { pump(); });
}

// One event per pass, so timer ticks due meanwhile take their turn between bytes.
void Serial_Port::pump() {
  // The id is cleared first, so the schedule_pump call below can arm the next pass.
  pump_task_ = 0;
  // A task left over from before a hold or a close does nothing. Releasing the hold schedules the
  // pump again.
  if (held_ || !is_open()) return;
  int event = 0;
  if (!queued_events_.empty()) {
    event_time_us_ = queued_events_.front();
    queued_events_.pop_front();
    event = Comm_Ev_Receive;
  } else if (overrun_) {
    overrun_ = false;
    event = Comm_Event_Rx_Over;
  } else {
    return;
  }
  // The next pass is armed before the handler runs, because the handler may destroy this port; the
  // destructor cancels that task.
  schedule_pump();
  if (!handler_) return;
  // A copy, as the handler may close the window that owns this control.
  auto handler = handler_;
  handler(event);
}
