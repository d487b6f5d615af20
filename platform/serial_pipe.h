#pragma once
// An in-process serial line for tests: the program's Serial_Port on one end, a
// Pipe_Device (a test's stand-in for the radio) on the other. Bytes the port writes reach
// the device at once, and the device is told of every flush; bytes the device sends land in
// the port's input buffer at once, and their receive events follow on the clock.

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/serial_port.h"

class Pipe_Device {
 public:
  virtual ~Pipe_Device();

  virtual void host_opened(const Line_Settings&) {}
  virtual void host_closed() {}
  virtual void from_host(const uint8_t* data, size_t size) = 0;
  // The port flushed its output buffer: on a real line, what it wrote since leaves now.
  virtual void host_flushed() {}

  // Bytes for the port; lost while no port has the device open.
  void to_host(const uint8_t* data, size_t size);
  void to_host(const std::vector<uint8_t>& bytes) { to_host(bytes.data(), bytes.size()); }
  bool host_attached() const { return static_cast<bool>(host_); }

 private:
  friend class Pipe_Backend;
  friend class Pipe_Connection;
  Serial_Backend::Receiver host_;
};

class Pipe_Backend : public Serial_Backend {
 public:
  // The device answers to this name (what the port map gives); others fail to open.
  void attach(const QString& name, Pipe_Device& device) { devices_[name] = &device; }
  void detach(const QString& name) { devices_.erase(name); }

  std::unique_ptr<Serial_Connection> open(const QString& device, const Line_Settings& settings,
                                          Receiver receiver, QString* error) override;

 private:
  std::map<QString, Pipe_Device*> devices_;
};

// A device that keeps everything the host wrote and answers nothing: a port that opens
// with no radio behind it.
class Recording_Device : public Pipe_Device {
 public:
  void from_host(const uint8_t* data, size_t size) override {
    written.insert(written.end(), data, data + size);
  }
  std::vector<uint8_t> written;
};
