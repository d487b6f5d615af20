#pragma once
// The serial-port control: one per window that talks to the radio. Port number 1 to 12,
// settings such as "9600,N,8,1", binary input read one byte at a time from an input buffer
// of 1024 bytes, and a receive event (code 2) raised once for every byte received, in
// order. Reading is up to the event handler; discarding input or closing the port turns
// the events still queued for the dropped bytes into no-ops. Each event knows when its byte
// arrived. Writes gather in the output buffer until flushed (or the port closes).
//
// Where the bytes go is a backend's business: QSerialPort for the program, an in-process
// pipe for tests. Port numbers become devices through a port map (COM1-COM4 /dev/ttyS0-3,
// COM5-COM8 /dev/ttyUSB0-3, COM9-COM12 /dev/ttyACM0-3); tests install their own. A device
// held by one control cannot be opened by another control of this process.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/clock.h"

struct Line_Settings {
  int baud = 9600;
  char parity = 'N';  // N, E, O, M or S
  int data_bits = 8;
  int stop_bits = 1;  // 1 or 2
};

// Parses "9600,N,8,1" (case-insensitive parity); false, and *out untouched, when malformed.
bool Parse_Line_Settings(const QString& text, Line_Settings* out);

// An open device as a backend hands it to the control.
class Serial_Connection {
 public:
  virtual ~Serial_Connection();
  // Into the device's output buffer: the bytes leave at the next flush(), or by themselves
  // on the event loop's next pass (at once, where the device has no buffer).
  virtual void write(const uint8_t* data, size_t size) = 0;
  // Hands what the output buffer holds to the device now.
  virtual void flush() {}
  virtual void discard_output() {}
};

class Serial_Backend {
 public:
  virtual ~Serial_Backend();
  // from_event_loop: the call comes straight from the event loop's dispatch of the device
  // (it became readable), so the receive events may run in that same pass; otherwise (a
  // test's pipe, called from anywhere) they follow on the clock.
  using Receiver = std::function<void(const uint8_t* data, size_t size, bool from_event_loop)>;
  // Opens device; received bytes go to receiver until the connection is destroyed.
  // Returns nullptr and sets *error when the device cannot be opened.
  virtual std::unique_ptr<Serial_Connection> open(const QString& device,
                                                  const Line_Settings& settings,
                                                  Receiver receiver, QString* error) = 0;
  // The name under which this process holds device (one name for every path to it).
  virtual QString device_key(const QString& device) const { return device; }
};

// The QSerialPort backend (the default): no flow control; DTR and RTS asserted while open
// where the device has modem lines (programming cables draw power from them).
Serial_Backend& Qt_Serial_Backend();

using Port_Map = std::function<QString(int port)>;
// COM1-COM4 /dev/ttyS0-3, COM5-COM8 /dev/ttyUSB0-3, COM9-COM12 /dev/ttyACM0-3; empty otherwise.
QString Default_Port_Device(int port);

// Installs a backend and a port map for the whole process while it lives; nests.
class Use_Serial {
 public:
  Use_Serial(Serial_Backend& backend, Port_Map map);
  ~Use_Serial();
  Use_Serial(const Use_Serial&) = delete;
  Use_Serial& operator=(const Use_Serial&) = delete;

 private:
  Serial_Backend* previous_backend_;
  Port_Map previous_map_;
};

class Serial_Port {
 public:
  static constexpr int Comm_Ev_Receive = 2;
  static constexpr int Comm_Event_Rx_Over = 1006;  // input buffer full, bytes lost
  static constexpr int In_Buffer_Size = 1024;
  static constexpr int Max_Port = 12;

  explicit Serial_Port(Clock& clock = Clock::current());
  ~Serial_Port();
  Serial_Port(const Serial_Port&) = delete;
  Serial_Port& operator=(const Serial_Port&) = delete;

  // The handler gets the event code; only Comm_Ev_Receive means "a byte arrived".
  void on_comm(std::function<void(int event)> handler) { handler_ = std::move(handler); }

  // Takes effect at the next open.
  void set_port_number(int port) { port_ = port; }
  int port_number() const { return port_; }
  // False, settings unchanged, when the text is malformed.
  bool set_settings(const QString& text);
  QString settings() const { return settings_text_; }

  // False with *error set when the port number has no device, the device is held by
  // another control of this program, or the backend cannot open it.
  bool open(QString* error = nullptr);
  void close();
  bool is_open() const { return connection_ != nullptr; }

  int in_buffer_count() const { return static_cast<int>(input_.size()); }
  // The oldest waiting byte, or -1 when none waits.
  int read_byte();
  void discard_input();
  void discard_output();
  // Into the output buffer; ignored while the port is closed.
  void write(const uint8_t* data, size_t size);
  void write_byte(uint8_t byte) { write(&byte, 1); }
  // Sends what the output buffer holds now.
  void flush();

  // While a receive event runs: when its byte was received, on the port's clock (or, for
  // an event held back, when the hold ended, if that was later).
  int64_t event_time_us() const { return event_time_us_; }

  // While held, receive events wait (the bytes stay in the buffer) and follow in order
  // once released; the link engine holds them through its short pauses.
  void hold_events(bool hold);

 private:
  void received(const uint8_t* data, size_t size, bool from_event_loop);
  void schedule_pump();
  void pump();
  void drop_queued_events();

  Clock& clock_;
  std::function<void(int)> handler_;
  int port_ = 1;
  Line_Settings settings_;
  QString settings_text_ = QStringLiteral("9600,N,8,1");
  std::unique_ptr<Serial_Connection> connection_;
  QString held_key_;
  std::deque<uint8_t> input_;
  std::deque<int64_t> queued_events_;  // receive events owed, by when their bytes arrived
  int64_t event_time_us_ = 0;
  bool overrun_ = false;       // an overrun event is owed
  bool held_ = false;
  Clock::Task_Id pump_task_ = 0;
};
