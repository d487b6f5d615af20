/*
 * Builds the port-setup window: a group box of twelve exclusive COM1 to COM12 buttons above
 * Confirm and Cancel, sized from the main window's client area and checked from
 * Link_Setup.Comm_Port. Confirm writes the checked number back to Link_Setup.Comm_Port, clears
 * several status panels and hands the port to the running Link_Identification, which is stopped,
 * test-opened and restarted on the new port before the window closes. Cancel only closes.
 */
#include "link/form_setup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

#include "link/identification.h"
#include "link/link_settings.h"
#include "link/link_texts.h"
#include "platform/mdi_windows.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"

namespace {

constexpr Bilingual Caption{"Communication Port Setup", "通讯端口设置"};
constexpr Bilingual Frame_Caption{"Port Setup", "端口设置"};
constexpr Bilingual Confirm_Caption{"Confirm", "确 定"};
constexpr Bilingual Cancel_Caption{"Cancel", "取 消"};

// The inner (client) area of the main window, in twips: its MDI area's viewport.
QSize Main_Client_Twips() {
  // Takes the first top-level main window whose central widget is an MDI area; with none, the
  // whole screen size in twips is used instead.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* main = qobject_cast<QMainWindow*>(top);
    if (!main) continue;
    if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget()))
      return {Pixels_To_Twips(area->viewport()->width()), Pixels_To_Twips(area->viewport()->height())};
  }
  return Screen_Size_Twips();
}

}  // namespace

Form_setup::Form_setup(QWidget* parent) : QWidget(parent) {
  setObjectName("Form_setup");
  Frame1 = new QGroupBox(this);
  auto* grid = new QGridLayout(Frame1);
  auto* group = new QButtonGroup(this);  // at most one checked, as option buttons
  for (int n = 1; n <= 12; ++n) {
    QRadioButton* button = new QRadioButton(QStringLiteral("COM%1").arg(n), Frame1);
    button->setObjectName(QStringLiteral("Option%1").arg(n));
    group->addButton(button, n);
    // Two rows of six: n = 7 gives row 1, column 0, so COM7 starts the second row.
    grid->addWidget(button, (n - 1) / 6, (n - 1) % 6);
    Option[n - 1] = button;
  }
  Command_ok = new QPushButton(this);
  Command_ok->setObjectName("Command_ok");
  Command1 = new QPushButton(this);
  Command1->setObjectName("Command1");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command_ok);
  buttons->addSpacing(Twips_To_Pixels(1305));
  buttons->addWidget(Command1);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  connect(Command_ok, &QPushButton::clicked, this, &Form_setup::Command_ok_Click);
  connect(Command1, &QPushButton::clicked, this, &Form_setup::Command1_Click);
  // A sizable border, neither minimise nor maximise box.
  setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  // Load.
  setWindowTitle(Caption.text());
  Frame1->setTitle(Frame_Caption.text());
  Command_ok->setText(Confirm_Caption.text());
  Command1->setText(Cancel_Caption.text());
  const QSize inner = Main_Client_Twips();
  // The window takes about half the client area: a 9500 by 7000 twip area gives a 5000 by 3500
  // window.
  const int width = static_cast<int>(inner.width() / 1.9);
  const int height = inner.height() / 2;
  Set_Window_Centred(this, inner.width(), inner.height(), width, height, 500);
  // An exclusive group will not let a checked button be unchecked with setChecked(false), so
  // exclusivity is lifted while all twelve are cleared.
  group->setExclusive(false);
  for (QRadioButton* button : Option) button->setChecked(false);
  group->setExclusive(true);
  // A stored port outside 1 to 12 leaves every button unchecked; Confirm then keeps Comm_Port as
  // it was.
  if (Link_Setup.Comm_Port >= 1 && Link_Setup.Comm_Port <= 12) Option[Link_Setup.Comm_Port - 1]->setChecked(true);
}

void Form_setup::Command_ok_Click() {
  for (int n = 1; n <= 12; ++n)
    if (Option[n - 1]->isChecked()) Link_Setup.Comm_Port = n;
  for (int panel : {2, 4, 6, 8, 10}) Write_Status_Panel(panel, QString());
  Link_Identification* link = Link_Identification::Instance();
  if (!link) return;
  // The identification may hold its port right now; a test open would then fail on a good
  // port. Stop it (timers and port) first: Link_Restart starts it again anyway.
  link->Stop();
  // A failed open shows the port-open warning and returns with the identification stopped and the
  // dialog still open. On success the port stays open, and Link_Restart closes it and opens it
  // again.
  if (!link->Link_Port_Open()) return;
  link->Link_Restart();
  close();
}

void Form_setup::Command1_Click() { close(); }
