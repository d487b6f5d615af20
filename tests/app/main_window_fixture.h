#pragma once
// A main window started on a chosen screen, with every catalogued window replaced by a
// probe that writes its load and unload into a log, and a recorder for warning boxes.
// No test touches a real serial device: a radio answers on COM5 over the in-process pipe,
// on a manual clock that only the test moves.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/main_window.h"
#include "app/window_catalogue.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/serial_pipe.h"
#include "tests/support/radio_emulator.h"
#include "tests/support/program_state_fixture.h"

// The serial line of the tests. radio_on_com5 false: no port opens at all.
struct Test_Line {
  explicit Test_Line(bool radio_on_com5 = true)
      : use_serial(pipe, [radio_on_com5](int port) { return port == 5 && radio_on_com5 ? QString("radio") : QString(); }) {
    pipe.attach("radio", radio);
  }
  Manual_Clock clock;
  Use_Clock use_clock{clock};
  Pipe_Backend pipe;
  Radio_Emulator radio{clock};
  Use_Serial use_serial;
};

class Probe_Window : public QWidget {
 public:
  Probe_Window(QString name, QStringList& log) : name_(std::move(name)), log_(log) { log_ << "load " + name_; }

 protected:
  void closeEvent(QCloseEvent*) override { log_ << "unload " + name_; }

 private:
  QString name_;
  QStringList& log_;
};

// Probes keep the kind the catalogue gives each name, so child and top-level windows behave as in the program.
inline Window_Lookup Probe_Catalogue(QStringList& log) {
  return [&log](const QString& name) -> std::optional<Window_Entry> {
    std::optional<Window_Entry> entry = Window_Catalogue(name);
    if (entry) entry->make = [&log, name] { return new Probe_Window(name, log); };
    return entry;
  };
}

// Shows a main window as if maximised on a screen of 1280 x 800 pixels, the screen the
// windows are laid out for, whatever the test platform's own screen is; false unless it
// came up on screen.
inline bool Show_At_1280_By_800(QWidget& main) {
  main.showNormal();
  main.resize(QSize(1280, 800) - (main.frameGeometry().size() - main.size()));
  return QTest::qWaitForWindowExposed(&main);
}

inline void Delete_Closed_Windows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Probed_Main_Window {
  explicit Probed_Main_Window(QSize screen = {19200, 12000}, bool radio_on_com5 = true)
      : line(radio_on_com5), window(std::make_unique<MDImain>(Main_Window_Setup{screen, Probe_Catalogue(log)})) {}
  ~Probed_Main_Window() {
    window.reset();
    Delete_Closed_Windows();
  }
  Test_Line line;
  Box_Recorder boxes;
  QStringList log;
  std::unique_ptr<MDImain> window;
};
