#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/serial_pipe.h"
#include "platform/serial_port.h"
#include "platform/system_font.h"

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Use_System_Font();  // the windows are measured and drawn as the program shows them
  // No test may reach the machine's own serial ports: until a test installs its own line,
  // every port number maps to no device.
  Pipe_Backend no_devices;
  Use_Serial no_ports(no_devices, [](int) { return QString(); });
  // Nor the settings of the user who runs them.
  QTemporaryDir settings_home;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_home.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
