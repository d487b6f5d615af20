// The QSerialPort backend of the serial-port control.

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPort>
#include <QTimer>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "platform/serial_port.h"

namespace {

class Qt_Connection : public Serial_Connection {
 public:
  explicit Qt_Connection(Serial_Backend::Receiver receiver)
      : port_(new QSerialPort), receiver_(std::move(receiver)) {
    leave_.setSingleShot(true);
    leave_.setInterval(0);
    QObject::connect(&leave_, &QTimer::timeout, [this] { flush(); });
    QObject::connect(port_, &QSerialPort::readyRead, [this, alive = alive_] {
      // Until nothing is left: bytes read while an event handler runs a nested event loop
      // come without a signal of their own.
      while (*alive) {
        const QByteArray bytes = port_->readAll();
        if (bytes.isEmpty()) return;
        ++receiving_;
        receiver_(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()),
                  true);
        if (*alive) --receiving_;
      }
    });
  }

  ~Qt_Connection() override {
    *alive_ = false;
    QObject::disconnect(port_, nullptr, nullptr, nullptr);
    port_->close();
    // Closed from one of its own receive events, the port is still inside its signal: it
    // goes once that has returned (with the application at the latest).
    if (receiving_ > 0 && QCoreApplication::instance()) {
      port_->setParent(QCoreApplication::instance());
      port_->deleteLater();
    } else {
      delete port_;
    }
  }

  bool open(const QString& device, const Line_Settings& s, QString* error) {
    port_->setPortName(device);
    port_->setBaudRate(s.baud);
    port_->setDataBits(static_cast<QSerialPort::DataBits>(s.data_bits));
    port_->setStopBits(s.stop_bits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    switch (s.parity) {
      case 'E': port_->setParity(QSerialPort::EvenParity); break;
      case 'O': port_->setParity(QSerialPort::OddParity); break;
      case 'M': port_->setParity(QSerialPort::MarkParity); break;
      case 'S': port_->setParity(QSerialPort::SpaceParity); break;
      default: port_->setParity(QSerialPort::NoParity); break;
    }
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) {
      *error = QStringLiteral("%1: %2").arg(device, port_->errorString());
      return false;
    }
    // A device without modem lines (a pseudo-terminal) refuses these; it still works.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    port_->clearError();
    return true;
  }

  // The output buffer is ours until it leaves: QSerialPort's own would wake the event loop
  // to watch the device for room before and after every frame. Unflushed bytes leave on
  // the loop's next pass.
  void write(const uint8_t* data, size_t size) override {
    output_.insert(output_.end(), data, data + size);
    if (!leave_.isActive()) leave_.start();
  }

  void flush() override {
    leave_.stop();
    if (output_.empty()) return;
    size_t sent = 0;
    if (port_->bytesToWrite() == 0) {
      // Straight to the device, in one write when it has room (it nearly always has).
      ssize_t n = -1;
      do {
        n = ::write(port_->handle(), output_.data(), output_.size());
      } while (n < 0 && errno == EINTR);
      if (n > 0) sent = static_cast<size_t>(n);
    }
    // The rest goes as the device takes it, behind what QSerialPort still holds.
    if (sent < output_.size())
      port_->write(reinterpret_cast<const char*>(output_.data() + sent), static_cast<qint64>(output_.size() - sent));
    output_.clear();
  }

  void discard_output() override {
    leave_.stop();
    output_.clear();
    port_->clear(QSerialPort::Output);
  }

 private:
  QSerialPort* port_;
  Serial_Backend::Receiver receiver_;
  std::vector<uint8_t> output_;
  QTimer leave_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int receiving_ = 0;  // receive events running from the port's signal
};

class Qt_Backend : public Serial_Backend {
 public:
  std::unique_ptr<Serial_Connection> open(const QString& device, const Line_Settings& settings,
                                          Receiver receiver, QString* error) override {
    auto connection = std::make_unique<Qt_Connection>(std::move(receiver));
    if (!connection->open(device, settings, error)) return nullptr;
    return connection;
  }

  QString device_key(const QString& device) const override {
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
  }
};

}  // namespace

Serial_Backend& Qt_Serial_Backend() {
  static Qt_Backend backend;
  return backend;
}
