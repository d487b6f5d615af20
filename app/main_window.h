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
  QMenu* File = nullptr;
  QAction* File_New = nullptr;
  QAction* File_Open = nullptr;
  QAction* File_save = nullptr;
  QAction* File_saveas = nullptr;
  QAction* File_exit = nullptr;
  QAction* fm_chann_edit = nullptr;
  QAction* chann_edit = nullptr;
  QAction* sys_edit = nullptr;
  QMenu* sig_edit = nullptr;
  QAction* Sig_dtmf = nullptr;
  QAction* Sig_2tone = nullptr;
  QAction* Sig_5tone = nullptr;
  QAction* frm_adj = nullptr;
  QMenu* Program = nullptr;
  QAction* Prog_read = nullptr;
  QAction* Prog_write = nullptr;
  QAction* PC_PassWord = nullptr;
  QAction* proc_setup = nullptr;
  QMenu* Language_Setup = nullptr;
  QAction* Language_chn = nullptr;
  QAction* Language_eng = nullptr;
  QAction* about = nullptr;
  QAction* Menu_Exit = nullptr;

  Tool_Bar* Toolbar1 = nullptr;
  Status_Bar* StatusBar1 = nullptr;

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

  QMdiArea* area_ = nullptr;
  Mdi_Windows* windows_ = nullptr;
};

// The main window, or nullptr when there is none. While it lives it is the host of the
// window actions (Open_Window and the others, platform/window_actions.h).
MDImain* Main_Form();
