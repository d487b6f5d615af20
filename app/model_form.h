#pragma once
// The model choice form Form_type and its band plan table. The start-up fills the table;
// nothing in the program opens the form.

#include <QString>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

// Model names by row; rows 3 to 10 stay empty.
extern std::array<QString, 11> Model_Name;
// Per row, in MHz: VHF low, VHF high, UHF low, UHF high; rows never set hold 0.
extern std::array<std::array<int, 4>, 11> Band_Table;

// Fills Model_Name and Band_Table, then band A from row Model_Index.
void Band_Table_Init();

// A blank, the row's VHF lower limit, " -- ", its upper limit, each number with a leading blank.
QString Band_Range_Text(int row);

class Form_type : public QWidget {
  Q_OBJECT
 public:
  Form_type();

  QLabel* Label1;
  QLabel* Label2;
  QComboBox* Combo_type;
  QLabel* Label_band;
  QPushButton* Command_enter;
  QPushButton* Command_cancel;

  void Combo_type_Click();
  void Combo_type_Change();
  void Command_enter_Click();
  void Command_cancel_Click();

 private:
  QString Saved_Text;
};
