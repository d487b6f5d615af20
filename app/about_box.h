#pragma once
// The About box frmAbout: a child window with the About texts of the current language.
// Nothing in the program opens it (its menu entry stays hidden).

#include <QWidget>

class QLabel;
class QPushButton;

class frmAbout : public QWidget {
  Q_OBJECT
 public:
  frmAbout();

  QLabel* picIcon = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdSysInfo = nullptr;

  // Design size in twips.
  static constexpr int Design_Width = 7200;
  static constexpr int Design_Height = 4800;

 private:
  void cmdSysInfo_Click();
};
