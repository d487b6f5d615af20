#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "app/dat_file.h"
#include "app/file_dialogs.h"
#include "image/radio_memory.h"
#include "main_window_fixture.h"
#include "platform/file_lists.h"
#include "tests/support/real_box.h"
#include "texts/bilingual.h"

namespace {

// Presses a menu entry as an accessibility client does: the modal box in front does not stop it.
void Press_Menu_Entry(QMenu* menu, const QString& text) {
  QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
  ASSERT_NE(items, nullptr);
  for (int i = 0; i < items->childCount(); ++i) {
    QAccessibleInterface* item = items->child(i);
    if (item->text(QAccessible::Name) != text || !item->actionInterface()) continue;
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return;
  }
  FAIL() << "no entry " << text.toStdString();
}

// As in the program, the save runs from the main loop; the box runs a loop of its own.
using WindowLifetime = Program_State_Fixture;

TEST_F(WindowLifetime, SaveAsPressedWhileTheSaveDialogsCompletionBoxRuns) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString dir = QDir(tmp.path()).canonicalPath();
  Test_Line line;
  MDImain main(Main_Window_Setup{{19200, 12000}, {}});

  main.File_saveas->trigger();
  QPointer<File_Name_Dialog> saving = qobject_cast<File_Name_Dialog*>(Find_Window("Form_save_chann"));
  ASSERT_FALSE(saving.isNull());
  ASSERT_TRUE(saving->Dir1()->setPath(dir));
  saving->Text1()->setText("x.dat");

  QString answered;
  bool box_in_front = false;
  While_Box_Runs(
      [&] {
        QWidget* box = QApplication::activeModalWidget();
        Press_Menu_Entry(main.File, "Save As");
        // The fresh dialog is blocked by the box: it must not come up over it.
        QTimer::singleShot(5, box, [&, box] {
          box_in_front = QApplication::activeWindow() == box && QGuiApplication::focusWindow() == box->windowHandle();
        });
      },
      &answered);
  QEventLoop main_loop;
  QTimer::singleShot(0, &main_loop, [&] {
    saving->Command_enter()->click();
    QTimer::singleShot(20, &main_loop, &QEventLoop::quit);
  });
  main_loop.exec();

  EXPECT_EQ(answered, "Complete storing  parameter.");
  EXPECT_TRUE(box_in_front) << "the box stays in front of the dialog opened under it";
  EXPECT_TRUE(saving.isNull()) << "the main loop deletes the old dialog";
  auto* again = qobject_cast<File_Name_Dialog*>(Find_Window("Form_save_chann"));
  ASSERT_NE(again, nullptr) << "Save As opens a fresh dialog";
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(again->Text1()->text(), "*.dat");
  QFile saved(dir + "/x.dat");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(), Dat_Text(Memory.Radio_Image));
}

}  // namespace
