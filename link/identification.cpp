/*
 * Wraps a Link_Engine with the main window's profile as the single registered identification. The
 * constructor routes the engine's identified result to the menu callback and its failed result to
 * status panels 3 and 4, points the global status-panel writer at the given bar, and registers
 * itself as Instance(). The destructor undoes both only while this object is still the registered
 * one.
 */
#include "link/identification.h"

#include <QPointer>
#include <QWidget>

#include "link/link_settings.h"
#include "platform/status_bar.h"
#include "platform/window_actions.h"

namespace {

Link_Identification* instance = nullptr;
// The writer in place before the identification installed its own.
Status_Panel_Writer previous_writer;

constexpr int Restarts = 3;

}  // namespace

Link_Identification::Link_Identification(QWidget* main_window, Status_Bar* status_bar,
                                         std::function<void()> enable_menus)
    : QObject(main_window), engine_(Profile_MDImain, {}, main_window),
      enable_menus_(std::move(enable_menus)) {
  Link_Callbacks callbacks;
  callbacks.identified = [this](const Ident_Record&) {
    if (enable_menus_) enable_menus_();
  };
  callbacks.failed = [] {
    Write_Status_Panel(3, Text_Stat_Label.text());
    Write_Status_Panel(4, Text_Fault_Panel.text());
  };
  engine_.set_callbacks(std::move(callbacks));
  // The bar may go before this object when the main window is torn down.
  previous_writer = Install_Status_Panel_Writer(
      [bar = QPointer<Status_Bar>(status_bar)](int panel, const QString& text) {
        // Writes are dropped once the bar has been destroyed.
        if (bar) bar->set_text(panel, text);
      });
  instance = this;
}

Link_Identification::~Link_Identification() {
  if (instance == this) {
    instance = nullptr;
    Install_Status_Panel_Writer(std::move(previous_writer));
    previous_writer = nullptr;
  }
}

Link_Identification* Link_Identification::Instance() { return instance; }

bool Link_Identification::Port_Probe() { return engine_.open_port(true); }

void Link_Identification::Probe_Ports() {
  // Counts down from Serial_Port::Max_Port and stops at the first port that opens; when none
  // opens, the loop's last assignment leaves Comm_Port at 1.
  for (int port = Serial_Port::Max_Port; port >= 1; --port) {
    Link_Setup.Comm_Port = port;
    if (Port_Probe()) break;
  }
  engine_.close_port();
}

bool Link_Identification::Link_Port_Open() { return engine_.open_port(false); }

// Unlike Link_Ident_Start, this first drops a running or retry-waiting session, so it is never
// refused as busy.
void Link_Identification::Link_Restart() { engine_.restart(Link_Direction::Read, Restarts); }

void Link_Identification::Link_Ident_Start() { engine_.start(Link_Direction::Read, Restarts); }

void Link_Identification::Stop() { engine_.stop(); }
