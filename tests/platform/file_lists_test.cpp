/*
 * Tests the File_List, Dir_List and Drive_List widgets on a small tree under a temporary
 * directory. SetUp builds the tree with regular files, directories and a named pipe. The tests
 * check pattern filtering, the reported file name, and directory navigation by activation,
 * including a directory that vanishes underneath the list. Record gathers each string a signal
 * carries, so the tests can compare what was emitted with the widget's state.
 */
#include "platform/file_lists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

// Records the string each emission carries.
template <typename Sender, typename Signal>
std::shared_ptr<QStringList> Record(Sender* sender, Signal signal) {
  // The list is shared between the lambda and the caller, so it stays alive as long as either
  // holds it.
  auto seen = std::make_shared<QStringList>();
  // Using the sender as context ties the connection's lifetime to the sender widget.
  QObject::connect(sender, signal, sender, [seen](const QString& s) { seen->append(s); });
  return seen;
}

QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class File_Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    // Paths are compared literally against what the lists report, so the root is resolved to its
    // canonical form first.
    root = QDir(tmp.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkpath("work/Beta"));
    ASSERT_TRUE(QDir(root).mkpath("work/alpha"));
    // Its name matches "*.dat", so the file list must skip it for being a directory.
    ASSERT_TRUE(QDir(root).mkpath("work/gamma.dat"));  // a directory, never a file entry
    for (const char* name : {"b.dat", "A.DAT", "c.Dat", "d.txt", "e.dat.bak", "f.data"})
      Touch(root + "/work/" + name);
    // A named pipe whose name matches "*.dat" must be skipped because it is not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/work/pipe.dat").constData(), 0600), 0);
    work = root + "/work";
  }
  QTemporaryDir tmp;
  QString root, work;
};

TEST_F(File_Lists, FileListFiltersRegularFilesByPatternIgnoringCase) {
  File_List files;
  files.setPattern("*.dat");
  ASSERT_TRUE(files.setPath(work));
  // Only regular files match, case-insensitively, and they sort regardless of case. f.data and
  // e.dat.bak don't match.
  EXPECT_EQ(Texts(files), (QStringList{"A.DAT", "b.dat", "c.Dat"}));

  // Patterns are separated by semicolons, and the list refreshes on a new pattern without another
  // setPath.
  files.setPattern("*.txt;*.bak");
  EXPECT_EQ(Texts(files), (QStringList{"d.txt", "e.dat.bak"}));
}

TEST_F(File_Lists, FileListReportsTheChosenBareName) {
  File_List files;
  files.setPattern("*.dat");
  ASSERT_TRUE(files.setPath(work));
  const auto clicked = Record(&files, &File_List::fileClicked);
  // Row 1 of A.DAT, b.dat, c.Dat is chosen; the signal and fileName carry the bare name, not a
  // path.
  files.setCurrentRow(1);
  EXPECT_EQ(*clicked, QStringList{"b.dat"});
  EXPECT_EQ(files.fileName(), "b.dat");
}

TEST_F(File_Lists, DirListShowsAncestorsThenChildrenAndChangesOnActivation) {
  const QString cwd = QDir::currentPath();
  Dir_List dirs;
  const auto changed = Record(&dirs, &Dir_List::pathChanged);
  // The ".." is resolved, so the path reported and emitted is work itself.
  ASSERT_TRUE(dirs.setPath(work + "/alpha/.."));
  EXPECT_EQ(dirs.path(), work);
  EXPECT_EQ(*changed, QStringList{work});

  const QStringList texts = Texts(dirs);
  // For a work path of "/t/x/work", the 3 slashes give 3 rows after "/" (t, x, work), then 3
  // children, for 7 rows in all.
  const int depth = work.count(u'/');  // ancestors below "/", the directory itself included
  ASSERT_EQ(texts.size(), 1 + depth + 3);
  EXPECT_EQ(texts.first(), "/");
  // Entries are indented, so the text is trimmed before comparing.
  EXPECT_EQ(texts[depth].trimmed(), "work");
  EXPECT_EQ(dirs.currentRow(), depth);
  EXPECT_EQ(texts.mid(depth + 1).replaceInStrings(" ", ""), (QStringList{"alpha", "Beta", "gamma.dat"}));

  // Row depth+1 is alpha and depth+2 is Beta.
  emit dirs.itemActivated(dirs.item(depth + 2));
  EXPECT_EQ(dirs.path(), work + "/Beta");
  // Row depth-1 is work's parent, the canonical temporary directory.
  emit dirs.itemActivated(dirs.item(depth - 1));  // up to the temporary directory
  EXPECT_EQ(dirs.path(), root);
  emit dirs.itemActivated(dirs.item(0));
  EXPECT_EQ(dirs.path(), "/");
  EXPECT_EQ(*changed, (QStringList{work, work + "/Beta", root, "/"}));
  EXPECT_EQ(QDir::currentPath(), cwd) << "browsing never moves the working directory";
}

TEST_F(File_Lists, VanishedDirectoryLeavesTheListsOnThePreviousOne) {
  Dir_List dirs;
  File_List files;
  files.setPattern("*.dat");
  ASSERT_TRUE(dirs.setPath(work));
  ASSERT_TRUE(files.setPath(work));
  // indexOf with a regular expression needs the whole entry to match, so only the indented alpha
  // row is found.
  const int alpha_row = static_cast<int>(Texts(dirs).indexOf(QRegularExpression(" *alpha")));
  ASSERT_GT(alpha_row, 0);
  ASSERT_TRUE(QDir(work).rmdir("alpha"));

  const auto changed = Record(&dirs, &Dir_List::pathChanged);
  // Activating the removed directory keeps the old path, emits nothing and rereads the list.
  emit dirs.itemActivated(dirs.item(alpha_row));
  EXPECT_EQ(dirs.path(), work);
  EXPECT_TRUE(changed->isEmpty());
  EXPECT_FALSE(Texts(dirs).join('|').contains("alpha")) << "the list is read again";

  EXPECT_FALSE(dirs.setPath(work + "/alpha"));
  EXPECT_FALSE(files.setPath(work + "/alpha"));
  EXPECT_FALSE(files.setPath(work + "/b.dat")) << "a file is no directory";
  EXPECT_EQ(files.path(), work);
  // The failed setPath calls leave the file list on its previous directory and entries.
  EXPECT_EQ(Texts(files), (QStringList{"A.DAT", "b.dat", "c.Dat"}));
}

TEST(Drive_List_Roots, RootComesFirstAndEveryPathFindsItsDrive) {
  Drive_List drives;
  // At least the root drive is always listed, and it comes first.
  ASSERT_GE(drives.count(), 1);
  EXPECT_EQ(drives.itemData(0).toString(), "/");
  for (int i = 0; i < drives.count(); ++i) {
    const QString root = drives.itemData(i).toString();
    EXPECT_TRUE(QFileInfo(root).isDir()) << root.toStdString();
    EXPECT_FALSE(root.startsWith("/proc") || root.startsWith("/sys")) << root.toStdString();
    drives.setDrive(root);
    EXPECT_EQ(drives.drive(), root);
  }
  const auto changed = Record(&drives, &Drive_List::driveChanged);
  // A path under no listed root other than "/" falls back to "/".
  drives.setDrive("/proc/self");
  EXPECT_EQ(drives.drive(), "/");
  EXPECT_TRUE(changed->isEmpty()) << "only the user's choice is reported";
}

}  // namespace
