#pragma once
// The main window's background identification: the main window's own port MSC and timers
// (the link engine with Profile_MDImain). It sends Link_Head, takes the identification
// record, fills the band limits and the status bar and closes the port again; with no
// reply it retries three times and then writes "Communication fault." into the status bar.
// It also gives the silent port test of the start-up scan.
//
// The main window owns it (as a QObject child) and wires it at its start-up:
//   auto* link = new Link_Identification(this, StatusBar1, enable_menus);
//   link->Probe_Ports();       // step 8
//   ...
//   link->Hold_Sender(true);   // Link_Head waits until the start-up windows are shown
//   link->Link_Restart();      // step 10
//   ...
//   link->Hold_Sender(false);  // once they are
// While it lives, every session's status-bar texts (Write_Status_Panel) go to that bar.

#include <QObject>
#include <functional>
#include <memory>

#include "link/link_engine.h"

class QWidget;
class Status_Bar;

class Link_Identification : public QObject {
  Q_OBJECT
 public:
  // enable_menus runs after each accepted identification (sig_edit, sys_edit, chann_edit,
  // fm_chann_edit).
  Link_Identification(QWidget* main_window, Status_Bar* status_bar,
                      std::function<void()> enable_menus);
  ~Link_Identification() override;

  // The identification of the running main window, or nullptr.
  static Link_Identification* Instance();

  // Silent test open of Link_Setup.Comm_Port; sets Link_Setup.Port_Error and leaves the port open on success.
  bool Port_Probe();
  // Start-up: the highest port from COM12 down to COM1 that opens becomes Link_Setup.Comm_Port (COM1
  // when none does), and the port is closed again.
  void Probe_Ports();
  // Port_Open with "Communication Port Open Error ！"; leaves the port open on success.
  bool Link_Port_Open();
  // Drops whatever runs or waits and starts an identification with three restarts.
  void Link_Restart();
  // One attempt; refused silently while one runs.
  void Link_Ident_Start();
  // Stops the identification: its timers and its port.
  void Stop();
  // While held, Link_Head waits before its first byte; release starts its 15 ms afresh.
  // The start-up holds it until its windows are on the screen.
  void Hold_Sender(bool hold) { engine_.hold_sender(hold); }

  bool Busy() const { return engine_.busy(); }
  bool Port_Is_Open() const { return engine_.port_is_open(); }
  Link_Engine& engine() { return engine_; }

 private:
  Link_Engine engine_;
  std::function<void()> enable_menus_;
};
