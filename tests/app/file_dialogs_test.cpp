/*
 * Tests the file-name dialogs: first Name_Check's verdict table, then each dialog kind driven
 * through its text box and Confirm button in a temporary directory. The .dat dialogs load or save
 * Memory.Radio_Image themselves and report in a message box. The adj, menu and sig dialogs only
 * post a File_Requests entry, holding the full path, for the editor window named in the request. A
 * dialog that closes is deleted through a deferred delete, so tests hold it in a QPointer and call
 * Settle before checking that it is gone. Save_Disk_Calls swaps the disk calls so a save can fail
 * partway through.
 */
#include "app/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>

#include "app/dat_file.h"
#include "app/window_catalogue.h"
#include "platform/file_bytes.h"
#include "platform/file_lists.h"
#include "platform/file_request.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "tests/support/program_state_fixture.h"
#include "texts/bilingual.h"
#include "texts/window_names.h"

namespace {

TEST(Name_Check_Table, ForbiddenCharactersFirstThenTheSuffix) {
  using enum Name_Verdict;
  struct Case {
    const char* typed;
    const char* suffix;
    Name_Verdict verdict;
  };
  const Case cases[] = {
      {"*.dat", ".dat", Invalid_Name},  // the first text unchanged
      {"abc.dat", ".dat", Passed},
      {"abc.DAT", ".dat", Passed},
      {"abc.Dat", ".dat", Bad_Suffix},
      {".dat", ".dat", Passed},
      {"dat", ".dat", Bad_Suffix},
      {"x", ".dat", Bad_Suffix},
      {"", ".dat", Bad_Suffix},
      {"    ", ".dat", Bad_Suffix},
      {"  x.dat  ", ".dat", Passed},
      {"x.dat\t", ".dat", Bad_Suffix},  // only blanks are trimmed
      {"a#b.dat", ".dat", Invalid_Name},
      {"a$b.dat", ".dat", Invalid_Name},
      {"../x.dat", ".dat", Invalid_Name},
      {"..\\x.dat", ".dat", Invalid_Name},
      {"a#b.txt", ".dat", Invalid_Name},  // both faults: the name box wins
      {"a:b?.dat", ".dat", Passed},
      {"my file.v2.dat", ".dat", Passed},
      {"x.menu", ".menu", Passed},
      {"x.MENU", ".menu", Passed},
      {"xmenu", ".menu", Bad_Suffix},
      {"x.adj", ".adj", Passed},
      {"x.sig", ".adj", Bad_Suffix},
  };
  // From the table: only blanks are trimmed; the suffix must match as given or in capitals; '*',
  // '#', '$', "../" and "..\" refuse the name before the suffix is checked, while ':' and '?'
  // pass.
  for (const Case& c : cases)
    EXPECT_EQ(Name_Check(QString::fromUtf8(c.typed), QString::fromUtf8(c.suffix)), c.verdict) << c.typed;
}

TEST(Name_Check_Table, PathJoinsDirectoryAndNameWithOneSlash) {
  EXPECT_EQ(Join_File_Path("/home/u", "x.dat"), "/home/u/x.dat");
  // The root directory already ends in a slash, so no second one is added.
  EXPECT_EQ(Join_File_Path("/", "x.dat"), "/x.dat");
}

class Dialogs : public Program_State_Fixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    // The canonical form of the temporary directory, with any links resolved, is used for every
    // path the tests build and compare.
    dir = QDir(tmp.path()).canonicalPath();
    // Every cell starts at 255, so each test sets only the cells it checks.
    for (auto& row : Memory.Radio_Image) row.fill(255);
  }

  // A dialog pointed at the test's directory with a name typed in.
  QPointer<File_Name_Dialog> Open(const File_Dialog_Kind& kind, const QString& typed) {
    // Created on the heap because a dialog that closes deletes itself; the returned QPointer
    // becomes null once it is gone.
    auto* dialog = new File_Name_Dialog(kind);
    dialog->show();
    // Setting the directory box also moves the file list to that directory, as
    // DirectoryChangesRefreshTheFileList shows.
    EXPECT_TRUE(dialog->Dir1()->setPath(dir));
    dialog->Text1()->setText(typed);
    return dialog;
  }
  // Delivers pending deferred deletes, so dialogs that closed themselves are destroyed before the
  // checks run.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  QTemporaryDir tmp;
  QString dir;
  Box_Recorder boxes;
};

TEST_F(Dialogs, EachDialogStartsWithItsTextsAtTheWorkingDirectory) {
  // Runs in both languages; Lang_Chinese is also the index into each kind's caption.
  for (int chinese : {0, 1}) {
    Language.Lang_Chinese = chinese;
    for (const File_Dialog_Kind* kind : File_Dialog_Kinds) {
      File_Name_Dialog dialog(*kind);
      EXPECT_EQ(dialog.objectName(), kind->name);
      EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(kind->caption[chinese]));
      EXPECT_EQ(dialog.Text1()->text(), kind->pattern);
      EXPECT_EQ(dialog.File1()->pattern(), kind->pattern);
      EXPECT_EQ(dialog.Dir1()->path(), QDir::currentPath());
      EXPECT_EQ(dialog.File1()->path(), QDir::currentPath());
      EXPECT_EQ(dialog.Command_enter()->text(), chinese ? "确  定" : "Confirm");
      EXPECT_EQ(dialog.Command_close()->text(), chinese ? "取  消" : "Cancel");
      const bool open = QByteArray(kind->name).startsWith("Form_open");
      const QLabel* name_label = dialog.findChild<QLabel*>(
          kind == &Form_open_chann || kind == &Form_open_adj ? "Label_Name" : "Label_name");
      ASSERT_NE(name_label, nullptr) << kind->name;
      EXPECT_EQ(name_label->text(), QString::fromUtf8(open ? (chinese ? "打开文件名：" : "Open File:")
                                                           : (chinese ? "保存文件名：" : "Save File:")));
    }
  }
  // The English caption of the signal save keeps its trailing blank.
  EXPECT_EQ(QString(Form_save_sig.caption[0]), "Save Signal File ");
}

TEST_F(Dialogs, SaveWritesTheImageAndClosesAfterTheBox) {
  Memory.Radio_Image[788][3] = 17;
  // The blanks around the typed name are trimmed, so the file is written to x.dat.
  auto dialog = Open(Form_save_chann, "  x.dat  ");
  // A tuning save already waiting, which the .dat save is expected to drop.
  File_Requests.Post({Window_Name::frm_Adj_Txp, File_Action::Save, "waiting.adj"});
  dialog->Command_enter()->click();
  Settle();

  const QString path = dir + "/x.dat";
  EXPECT_TRUE(File_Requests.All().empty()) << "the waiting tuning save is dropped, no request is left";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), Dat_Text(Memory.Radio_Image));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete storing  parameter.");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate prompt");
  // Null after Settle: the dialog closed and was deleted.
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(Dialogs, OpenLoadsTheImageChosenFromTheFileList) {
  auto saved = std::make_unique<Image_Table>(Memory.Radio_Image);
  // Zeroes only the data columns and leaves the rest as Memory holds them, so == below compares
  // the whole table.
  for (auto& row : *saved) std::fill_n(row.begin(), Image_Cols, 0);
  (*saved)[1024][15] = 9;
  // Saved with an upper-case suffix, which the "*.dat" list still shows.
  ASSERT_TRUE(Dat_File_Save(dir + "/chosen.DAT", *saved));

  Language.Lang_Chinese = 1;
  auto dialog = Open(Form_open_chann, "*.dat");
  ASSERT_EQ(dialog->File1()->count(), 1);
  // Choosing a row copies its file name into the text box.
  dialog->File1()->setCurrentRow(0);
  EXPECT_EQ(dialog->Text1()->text(), "chosen.DAT");
  File_Requests.Post({Window_Name::frm_Adj_Txp, File_Action::Open, "waiting.adj"});
  dialog->Command_enter()->click();
  Settle();

  EXPECT_EQ(Memory.Radio_Image, *saved);
  EXPECT_TRUE(File_Requests.All().empty()) << "the waiting tuning open is dropped, no request is left";
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "参数从文件调入成功 ！");
  EXPECT_EQ(boxes.boxes()[0].title, "操作提示");
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(Dialogs, FailedLoadOrSaveKeepsTheDialogOpenAndTheImage) {
  QFile bad(dir + "/bad.dat");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // Row 0 holds only three data items, and one of them, 300, is above 255.
  bad.write(" 0  0  0  1  2  300 \r\n");
  bad.close();
  Memory.Radio_Image[0][0] = 5;
  const auto kept = std::make_unique<Image_Table>(Memory.Radio_Image);

  struct Case {
    const File_Dialog_Kind* kind;
    const char* typed;
    int chinese;
    const char* box;
  };
  const Case cases[] = {
      {&Form_open_chann, "bad.dat", 0, "The file was not loaded: it cannot be read or does not hold valid data. The parameters are unchanged."},
      {&Form_open_chann, "missing.dat", 1, "文件调入失败：文件无法读取或数据无效，参数未改变 ！"},
      {&Form_save_chann, "no folder.dat/../x.dat", 0, "Store the file name is nullity. "},
      {&Form_save_chann, "x.txt", 1, "建议不要修改系统默认的文件后缀名！"},
      {&Form_open_chann, "x.Dat", 0, "Nullity file suffix name."},
  };
  // In each failure the dialog stays visible with the typed text, shows one box in the chosen
  // language and leaves the table as it was. The cases are a bad file, a missing file, a name with
  // "../", a save suffix other than .dat, and a suffix in mixed case.
  for (const Case& c : cases) {
    Language.Lang_Chinese = c.chinese;
    boxes.clear();
    auto dialog = Open(*c.kind, c.typed);
    dialog->Command_enter()->click();
    Settle();
    ASSERT_FALSE(dialog.isNull()) << c.typed;
    EXPECT_TRUE(dialog->isVisible()) << c.typed;
    EXPECT_EQ(dialog->Text1()->text(), c.typed);
    ASSERT_EQ(boxes.boxes().size(), 1u) << c.typed;
    EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(c.box));
    EXPECT_EQ(boxes.boxes()[0].title, c.chinese ? "操作提示" : "Operate prompt");
    EXPECT_EQ(Memory.Radio_Image, *kept) << c.typed;
    // The dialog did not delete itself, so the test deletes it.
    delete dialog;
  }
  EXPECT_TRUE(File_Requests.All().empty()) << "a .dat name is no request";
}

TEST_F(Dialogs, SaveIntoAPlaceThatCannotBeWrittenSaysSo) {
  ASSERT_TRUE(QDir(dir).mkdir("taken.dat"));  // a directory by the chosen name
  auto dialog = Open(Form_save_chann, "taken.dat");
  dialog->Command_enter()->click();
  Settle();
  ASSERT_FALSE(dialog.isNull());
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(boxes.boxes()[0].text.startsWith("The file was not saved"));
  // The directory is still there; the save did not replace it.
  EXPECT_TRUE(QFileInfo(dir + "/taken.dat").isDir());
  delete dialog;
}

// A write call that fails as on a full disk: it sets errno to ENOSPC and returns -1.
ssize_t Disk_Full(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}
// A sync call that fails with EIO.
int Sync_Fails(int) {
  errno = EIO;
  return -1;
}

TEST_F(Dialogs, ADiskThatFailsTheSaveGivesTheFailureBoxAndKeepsTheOldFile) {
  const std::string old_text = " the previous file \r\n";
  Disk_Calls full, unsynced;
  // Each set replaces one call and leaves the others at their defaults.
  full.write = Disk_Full;
  unsynced.sync = Sync_Fails;
  for (const Disk_Calls& calls : {full, unsynced}) {
    {
      QFile file(dir + "/kept.dat");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(old_text.data(), qint64(old_text.size()));
    }
    boxes.clear();
    auto dialog = Open(Form_save_chann, "kept.dat");
    // Installed only around the click and reset right after it, so only this save uses the failing
    // calls.
    Save_Disk_Calls = calls;
    dialog->Command_enter()->click();
    Save_Disk_Calls = Disk_Calls{};
    Settle();
    ASSERT_FALSE(dialog.isNull());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith("The file was not saved")) << boxes.boxes()[0].text.toStdString();
    QFile file(dir + "/kept.dat");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), old_text);
    // Hidden files are listed too, so a leftover temporary file of any name would show up; only
    // kept.dat may remain.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.dat"});
    delete dialog;
  }
}

TEST_F(Dialogs, TheSixOthersRaiseTheirFlagAndCloseWithoutABox) {
  struct Case {
    const File_Dialog_Kind* kind;
    const char* typed;
    const char* target;
    File_Action action;
  };
  const File_Action open = File_Action::Open, save = File_Action::Save;
  const Case cases[] = {
      {&Form_open_adj, "t.adj", Window_Name::frm_Adj_Txp, open},  {&Form_save_adj, "t.ADJ", Window_Name::frm_Adj_Txp, save},
      {&Form_open_menu, "t.menu", Window_Name::frm_5tone, open}, {&Form_save_menu, "t.MENU", Window_Name::frm_5tone, save},
      {&Form_open_sig, "t.sig", Window_Name::frm_5tone, open},   {&Form_save_sig, "t.SIG", Window_Name::frm_5tone, save},
  };
  // The adj, menu and sig dialogs post a request for their editor window with the full path and
  // close without a box; upper-case suffixes pass.
  for (const Case& c : cases) {
    File_Requests.Clear();
    auto dialog = Open(*c.kind, c.typed);
    dialog->Command_enter()->click();
    Settle();
    EXPECT_TRUE(dialog.isNull()) << c.kind->name;
    EXPECT_TRUE(File_Requests.Waiting(c.target, c.action)) << c.kind->name;
    EXPECT_EQ(File_Requests.All().size(), 1u) << "one request only";
    EXPECT_EQ(File_Requests.Take(c.target, c.action), (dir + "/" + c.typed).toStdString());
    // The dialog itself does not create the file; only the request names it.
    EXPECT_FALSE(QFile::exists(dir + "/" + c.typed)) << "the polling editor touches the file";
  }
  EXPECT_TRUE(boxes.boxes().empty());

  // A refused name posts nothing.
  File_Requests.Clear();
  // A name with no dot before the suffix gets Bad_Suffix.
  auto dialog = Open(Form_open_menu, "xmenu");
  dialog->Command_enter()->click();
  EXPECT_TRUE(File_Requests.All().empty());
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Nullity file suffix name of system parameter.");
  // A refused dialog stays open, so the test deletes it.
  delete dialog;
}

TEST_F(Dialogs, EachRequestKeepsItsOwnNameAndADatLoadDropsOnlyTheTuningOpen) {
  const std::pair<const File_Dialog_Kind*, const char*> confirmed[] = {
      {&Form_open_adj, "first.adj"}, {&Form_save_adj, "second.adj"}, {&Form_save_sig, "third.sig"},
      {&Form_open_sig, "fourth.sig"}, {&Form_open_menu, "fifth.menu"}};
  // Each confirmed dialog closes itself, and Settle below deletes them all.
  for (const auto& [kind, typed] : confirmed) Open(*kind, typed)->Command_enter()->click();
  ASSERT_TRUE(Dat_File_Save(dir + "/whole.dat", Memory.Radio_Image));
  Open(Form_open_chann, "whole.dat")->Command_enter()->click();
  Settle();

  const auto path = [this](const char* name) { return (dir + "/" + name).toStdString(); };
  // The .dat load dropped the waiting tuning open but left the tuning save.
  EXPECT_FALSE(File_Requests.Waiting(Window_Name::frm_Adj_Txp, File_Action::Open));
  EXPECT_EQ(File_Requests.Take(Window_Name::frm_Adj_Txp, File_Action::Save), path("second.adj"));
  EXPECT_EQ(File_Requests.Take(Window_Name::frm_5tone, File_Action::Save), path("third.sig"));
  // fourth.sig and fifth.menu both post an open for frm_5tone; only the later one is kept.
  EXPECT_EQ(File_Requests.Take(Window_Name::frm_5tone, File_Action::Open), path("fifth.menu")) << "the later open";
  EXPECT_TRUE(File_Requests.All().empty());
}

TEST_F(Dialogs, CancelChangesNothing) {
  auto dialog = Open(Form_save_chann, "x.dat");
  // Cancel closes and deletes the dialog, with no file, no request and no box.
  dialog->Command_close()->click();
  Settle();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(File_Requests.All().empty());
  EXPECT_FALSE(QFile::exists(dir + "/x.dat"));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Dialogs, DirectoryChangesRefreshTheFileList) {
  ASSERT_TRUE(QDir(dir).mkdir("sub"));
  // The temporary QFile creates the empty file and closes it at the end of the statement.
  QFile(dir + "/sub/in.dat").open(QIODevice::WriteOnly);
  auto dialog = Open(Form_open_chann, "*.dat");
  // The test's directory holds only the folder, so no file matches the pattern.
  EXPECT_EQ(dialog->File1()->count(), 0);
  ASSERT_TRUE(dialog->Dir1()->setPath(dir + "/sub"));
  EXPECT_EQ(dialog->File1()->path(), dir + "/sub");
  ASSERT_EQ(dialog->File1()->count(), 1);
  EXPECT_EQ(dialog->File1()->item(0)->text(), "in.dat");
  delete dialog;
}

TEST_F(Dialogs, CatalogueOpensTheDatDialogsWhereTheyBelong) {
  QMainWindow main;
  auto* area = new QMdiArea;
  main.setCentralWidget(area);
  main.show();
  // Built on the real catalogue, which decides where each dialog opens.
  Mdi_Windows windows(area, &main, Window_Catalogue);

  // Save As: a separate window that unloads itself after a good save.
  Memory.Radio_Image[1000][0] = 12;
  auto* save = qobject_cast<File_Name_Dialog*>(windows.reopen("Form_save_chann"));
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->isWindow());
  EXPECT_FALSE(save->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(save->isVisible());
  // A top-level window, so nothing is placed in the MDI area.
  EXPECT_TRUE(area->subWindowList().isEmpty());
  ASSERT_TRUE(save->Dir1()->setPath(dir));
  save->Text1()->setText("whole.dat");
  save->Command_enter()->click();
  Settle();
  // After a good save the window is unloaded.
  EXPECT_EQ(windows.find("Form_save_chann"), nullptr);

  // Open: a child of the main window, fixed, without minimise or maximise boxes.
  Memory.Radio_Image[1000][0] = 0;
  // The cell was cleared first, so reading 12 back proves the open loaded the file that the save
  // dialog wrote.
  auto* open = qobject_cast<File_Name_Dialog*>(windows.reopen("Form_open_chann"));
  ASSERT_NE(open, nullptr);
  ASSERT_EQ(area->subWindowList().size(), 1);
  const QMdiSubWindow* frame = area->subWindowList().first();
  EXPECT_EQ(frame->widget(), open);
  EXPECT_FALSE(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Equal minimum and maximum sizes keep the dialog at a fixed size.
  EXPECT_EQ(open->minimumSize(), open->maximumSize());
  ASSERT_TRUE(open->Dir1()->setPath(dir));
  open->Text1()->setText("whole.dat");
  open->Command_enter()->click();
  Settle();
  EXPECT_EQ(Memory.Radio_Image[1000][0], 12);
  EXPECT_EQ(windows.find("Form_open_chann"), nullptr);
  EXPECT_TRUE(area->subWindowList().isEmpty()) << "the frame goes with the dialog";

  // One box from the save and one from the open, both in English.
  ASSERT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete storing  parameter.");
  EXPECT_EQ(boxes.boxes()[1].text, "Succeed fold the parameter from file.");
}

}  // namespace
