/*
 * Lets the user pick a model from a combo box and stores that row's band limits and index in the
 * radio memory. On load, the form sets its bilingual texts, places itself against the main window
 * and preselects Memory.Model_Index. It also writes that row's first two Band_Table columns
 * straight away. Picking a row shows its range, and typing puts back the last picked text. Confirm
 * writes the row before closing; Cancel only closes.
 */
#include "app/model_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "app/main_window.h"
#include "image/radio_memory.h"
#include "platform/mdi_windows.h"
#include "texts/bilingual.h"

// Only rows 0 to 2 are given; the rest are empty strings.
const std::array<QString, 11> Model_Name{"VHF0/UHF0", "VHF1/UHF1", "VHF2/UHF2"};

namespace {

constexpr int Rows_Listed = 7;

// A blank stands where a minus would, e.g. 130 gives " 130" and -5 gives "-5".
QString Leading_Blank(int value) { return (value < 0 ? "-" : " ") + QString::number(std::abs(value)); }

}  // namespace

// For row 0: " " + " 130" + " -- " + " 179" gives "  130 --  179"; row must be 0 to 10.
QString Band_Range_Text(int row) {
  return " " + Leading_Blank(Band_Table[row][0]) + " -- " + Leading_Blank(Band_Table[row][1]);
}

Form_type::Form_type() {
  setObjectName("Form_type");
  Label1 = new QLabel(this);
  Label2 = new QLabel(this);
  Combo_type = new QComboBox(this);
  Combo_type->setEditable(true);
  Combo_type->setInsertPolicy(QComboBox::NoInsert);
  Label_band = new QLabel(this);
  Command_enter = new QPushButton(this);
  Command_cancel = new QPushButton(this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Combo_type, 0, 1, 1, 2);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(Label_band, 1, 1, 1, 2);
  grid->addWidget(Command_enter, 2, 1);
  grid->addWidget(Command_cancel, 2, 2);

  // Load. This form tests the flag for -1 exactly.
  const bool chinese = Language.Lang_Chinese == -1;
  setWindowTitle(chinese ? QString::fromUtf8("机型选择") : "Model Select");
  Command_enter->setText(chinese ? QString::fromUtf8("确 定") : "Confirm");
  Command_cancel->setText(chinese ? QString::fromUtf8("取 消") : "Cancel");
  Label1->setText(chinese ? QString::fromUtf8("机  型") : "Model");
  Label2->setText(chinese ? QString::fromUtf8("频  段") : "Band");

  if (const MDImain* main = Main_Form()) {
    // Runs only when a main window exists: its inner size and a third of each go to
    // Set_Window_Centred; without one, the form is not placed.
    const int width = main->ScaleWidth() / 3;
    const int height = main->ScaleHeight() / 3;
    Set_Window_Centred(this, main->ScaleWidth(), main->ScaleHeight(), width, height, 500);
  }

  Combo_type->clear();
  // Rows 3 to 6 are listed with empty names.
  for (int row = 0; row < Rows_Listed; ++row) Combo_type->addItem(Model_Name[row]);
  // An out-of-range Model_Index leaves no current row.
  Combo_type->setCurrentIndex(Memory.Model_Index >= 0 && Memory.Model_Index < Rows_Listed ? Memory.Model_Index : -1);
  // setCurrentIndex does not emit activated, so the band label and Saved_Text are filled here
  // directly.
  Combo_type_Click();
  // Loading alone rewrites band A's limits from the preselected row, before any Confirm.
  if (const int row = Combo_type->currentIndex(); row >= 0) {
    Memory.Band_A_Low = Band_Table[row][0];
    Memory.Band_A_High = Band_Table[row][1];
  }

  connect(Combo_type, &QComboBox::activated, this, &Form_type::Combo_type_Click);
  // textEdited fires only on user typing, not on setEditText, so Combo_type_Change never triggers
  // itself.
  connect(Combo_type->lineEdit(), &QLineEdit::textEdited, this, &Form_type::Combo_type_Change);
  connect(Command_enter, &QPushButton::clicked, this, &Form_type::Command_enter_Click);
  connect(Command_cancel, &QPushButton::clicked, this, &Form_type::Command_cancel_Click);
}

void Form_type::Combo_type_Click() {
  const int row = Combo_type->currentIndex();
  // With no row, the label and Saved_Text keep their old values.
  if (row < 0) return;
  Label_band->setText(Band_Range_Text(row));
  Saved_Text = Combo_type->currentText();
}

void Form_type::Combo_type_Change() {
  // Pick-only: typing puts the last chosen text back.
  Combo_type->setFocus();
  Combo_type->setEditText(Saved_Text);
}

void Form_type::Command_enter_Click() {
  // With no chosen entry there is no row to take: the form only closes.
  if (const int row = Combo_type->currentIndex(); row >= 0 && row < Rows_Listed) {
    Memory.Band_A_Low = Band_Table[row][0];
    Memory.Band_A_High = Band_Table[row][1];
    Memory.Model_Index = row;
  }
  close();
}

void Form_type::Command_cancel_Click() { close(); }
