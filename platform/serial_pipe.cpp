/*
 * Joins a test's Pipe_Device to a Serial_Port. Pipe_Backend::open finds the device by name and
 * refuses it while a port holds it. It then builds a Pipe_Connection that puts the port's receiver
 * into the device. Writes and flushes go straight to the device's hooks.
 */
#include "platform/serial_pipe.h"

Pipe_Device::~Pipe_Device() = default;

void Pipe_Device::to_host(const uint8_t* data, size_t size) {
  if (!host_ || size == 0) return;
  auto host = host_;  // the port may close, and detach us, while it takes the bytes
  host(data, size, false);
}

class Pipe_Connection : public Serial_Connection {
 public:
  Pipe_Connection(Pipe_Device& device, Serial_Backend::Receiver receiver) : device_(device) {
    device_.host_ = std::move(receiver);
  }
  ~Pipe_Connection() override {
    // The receiver is cleared before host_closed runs, so bytes the device sends from that hook
    // are lost instead of reaching a port that is closing.
    device_.host_ = nullptr;
    device_.host_closed();
  }
  void write(const uint8_t* data, size_t size) override { device_.from_host(data, size); }
  void flush() override { device_.host_flushed(); }

 private:
  Pipe_Device& device_;
};

std::unique_ptr<Serial_Connection> Pipe_Backend::open(const QString& device,
                                                      const Line_Settings& settings,
                                                      Receiver receiver, QString* error) {
  auto it = devices_.find(device);
  if (it == devices_.end()) {
    *error = QStringLiteral("%1: no such device").arg(device);
    return nullptr;
  }
  // A device has one receiver slot, so a second open of the same name fails while the first
  // connection lives.
  if (it->second->host_attached()) {
    *error = QStringLiteral("%1: device busy").arg(device);
    return nullptr;
  }
  // The receiver is in place before host_opened runs, so a device that answers as soon as it is
  // opened already reaches the port.
  auto connection = std::make_unique<Pipe_Connection>(*it->second, std::move(receiver));
  it->second->host_opened(settings);
  return connection;
}
