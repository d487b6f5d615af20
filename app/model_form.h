#pragma once
// The model choice form Form_type and its band plan table; nothing in the program opens
// the form.

#include <QString>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

// Model names by row; rows 3 to 10 are empty.
extern const std::array<QString, 11> Model_Name;
// Per row, in MHz: VHF low, VHF high, UHF low, UHF high; rows 7 to 10 hold 0.
inline constexpr std::array<std::array<int, 4>, 11> Band_Table{{{130, 179, 400, 520},
                                                               {136, 174, 240, 250},
                                                               {144, 146, 430, 440},
                                                               {400, 471, 0, 0},
                                                               {450, 521, 0, 0},
                                                               {100, 701, 0, 0},
                                                               {66, 89, 0, 0}}};

// A blank, the row's VHF lower limit, " -- ", its upper limit, each number with a leading blank.
QString Band_Range_Text(int row);

class Form_type : public QWidget {
  Q_OBJECT
 public:
  Form_type();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* Combo_type = nullptr;
  QLabel* Label_band = nullptr;
  QPushButton* Command_enter = nullptr;
  QPushButton* Command_cancel = nullptr;

  void Combo_type_Click();
  void Combo_type_Change();
  void Command_enter_Click();
  void Command_cancel_Click();

 private:
  QString Saved_Text;
};
