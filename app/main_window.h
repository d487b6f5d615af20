#pragma once
// The main window MDImain: parent of every editor and dialog, with the menus, the toolbar
// Toolbar1 and the 15-panel status bar StatusBar1. Its constructor runs the program's
// start-up.

#include <QMainWindow>
#include <QSize>

#include "platform/mdi_windows.h"
#include "platform/window_actions.h"

class QAction;
class QMdiArea;
class QMenu;
class Status_Bar;
class Tool_Bar;

struct Main_Window_Setup {
  QSize screen_twips;     // empty: the real screen
  Window_Lookup windows;  // empty: the program's window catalogue
};

class MDImain : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDImain(Main_Window_Setup setup = {});
  ~MDImain() override;

  // Outer size and inner (client area) size in twips, as windows read them at their load.
  int Width() const;
  int Height() const;
  int ScaleWidth() const;
  int ScaleHeight() const;

  Mdi_Windows& Windows() { return *windows_; }
  QMdiArea* Mdi_Area() const { return area_; }

  // Menu entries under their design names. A sub-menu's own entry is its menuAction().
  QMenu* File;
  QAction* File_New;
  QAction* File_Open;
  QAction* File_save;
  QAction* File_saveas;
  QAction* File_exit;
  QAction* fm_chann_edit;
  QAction* chann_edit;
  QAction* sys_edit;
  QMenu* sig_edit;
  QAction* Sig_dtmf;
  QAction* Sig_2tone;
  QAction* Sig_5tone;
  QAction* frm_adj;
  QMenu* Program;
  QAction* Prog_read;
  QAction* Prog_write;
  QAction* PC_PassWord;
  QAction* proc_setup;
  QMenu* Language_Setup;
  QAction* Language_chn;
  QAction* Language_eng;
  QAction* about;
  QAction* Menu_Exit;

  Tool_Bar* Toolbar1;
  Status_Bar* StatusBar1;

  // The handlers behind the controls, public so that tests and scripts can drive them.
  void Language_chn_Click();
  void Language_eng_Click();
  void Toolbar1_ButtonClick(const QString& key);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build_Menus();
  void Build_Toolbar();
  void Form_Load(QSize screen_twips);
  void Set_Captions(bool chinese, bool whole_set);
  void Set_Labels_And_Title(bool chinese);

  QMdiArea* area_;
  Mdi_Windows* windows_;
};

// The main window, or nullptr when there is none. While it lives it is the host of the
// window actions (Open_Window and the others, platform/window_actions.h).
MDImain* Main_Form();
