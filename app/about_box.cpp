/*
 * Builds the About window and fills it in the current language. An icon, four word-wrapped
 * plain-text labels, a rule and two buttons sit on one grid. All texts come from About_Text except
 * the window title. The window is centred on the main window only when one exists. OK closes the
 * window; the second button starts a fixed system-information program, detached, when it is found
 * on the search path.
 */
#include "app/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>

#include "app/lang_texts.h"
#include "app/main_window.h"
#include "platform/mdi_windows.h"
#include "texts/bilingual.h"

frmAbout::frmAbout() {
  setObjectName("frmAbout");
  // Fixed dialog border: no minimise or maximise box.
  setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  picIcon = new QLabel(this);
  picIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
  picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  lblTitle = new QLabel(this);
  QFont title_font = lblTitle->font();
  title_font.setBold(true);
  lblTitle->setFont(title_font);
  lblVersion = new QLabel(this);
  lblDescription = new QLabel(this);
  lblDisclaimer = new QLabel(this);
  for (QLabel* label : {lblTitle, lblVersion, lblDescription, lblDisclaimer}) {
    label->setWordWrap(true);
    // Plain text, so a text can never be read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
  }
  cmdOK = new QPushButton(this);
  cmdSysInfo = new QPushButton(this);

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  auto* grid = new QGridLayout(this);
  // The icon spans rows 0 to 2 of column 0. Title, version and description fill columns 1 and 2.
  // The rule crosses all three columns in row 3, and the disclaimer spans rows 4 and 5 beside the
  // two stacked buttons in column 2.
  grid->addWidget(picIcon, 0, 0, 3, 1);
  grid->addWidget(lblTitle, 0, 1, 1, 2);
  grid->addWidget(lblVersion, 1, 1, 1, 2);
  grid->addWidget(lblDescription, 2, 1, 1, 2, Qt::AlignTop);
  grid->addWidget(rule, 3, 0, 1, 3);
  grid->addWidget(lblDisclaimer, 4, 0, 2, 2, Qt::AlignTop);
  grid->addWidget(cmdOK, 4, 2);
  grid->addWidget(cmdSysInfo, 5, 2, Qt::AlignTop);
  // Extra width goes to the text column and extra height to the description row, so the icon and
  // buttons keep their size.
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(2, 1);

  // Load.
  if (const MDImain* main = Main_Form()) {
    // Centres by the main window's scale size in twips against the design size of 7200 x 4800
    // twips.
    Set_Window_Centred(this, main->ScaleWidth(), main->ScaleHeight(), Design_Width, Design_Height, 500);
  }
  setWindowTitle(Language.Lang_Chinese ? QString::fromUtf8("关于") : QStringLiteral("About"));
  // Indices 0 to 5 follow the order of About_Text: title, ownership, designer, warning, OK, system
  // information.
  lblTitle->setText(About_Text[0].text());
  lblVersion->setText(About_Text[1].text());
  lblDescription->setText(About_Text[2].text());
  lblDisclaimer->setText(About_Text[3].text());
  cmdOK->setText(About_Text[4].text());
  cmdSysInfo->setText(About_Text[5].text());

  connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::cmdSysInfo_Click() {
  // A fixed program name, found on the search path, started without a shell or arguments.
  const QString program = QStandardPaths::findExecutable("hardinfo");
  // An empty result means the program was not found; the click then does nothing and shows no
  // message.
  if (!program.isEmpty()) QProcess::startDetached(program, {});
}
