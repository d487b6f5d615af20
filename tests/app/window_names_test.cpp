// Windows name each other through the constants of texts/window_names.h, and the main
// window's catalogue builds one window for each constant. These tests hold the names to
// the system's own and the two lists together, and find any name written out by hand.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include "app/file_dialogs.h"
#include "app/window_catalogue.h"
#include "texts/window_names.h"

namespace {

QStringList Names_Of(const auto& list) {
  QStringList names;
  for (const char* name : list) names << QString::fromLatin1(name);
  return names;
}

// The window names as the program has always used them, in catalogue order.
const QStringList System_Names = {
    "frm_chann", "frm_FM", "frm_option", "frm_dtmf", "frm_2tone", "frm_5tone", "frm_Adj_Txp",
    "Form_Comm_Read", "Form_Comm_Write", "Form_Write_PassWord", "Form_setup",
    "Form_open_chann", "Form_save_chann", "Form_open_adj", "Form_save_adj",
    "Form_open_menu", "Form_save_menu", "Form_open_sig", "Form_save_sig",
    "frmAbout", "Form_type",
};

TEST(WindowNames, AreTheSystemsOwnAndEachNamesOneWindowOfTheCatalogue) {
  const QStringList names = Names_Of(All_Window_Names);
  EXPECT_EQ(names, System_Names);
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name twice";

  EXPECT_EQ(Window_Catalogue_Names(), names);
  for (const QString& name : names) {
    const auto entry = Window_Catalogue(name);
    ASSERT_TRUE(entry.has_value()) << name.toStdString();
    EXPECT_TRUE(static_cast<bool>(entry->make)) << name.toStdString() << " has no window";
  }
  EXPECT_FALSE(Window_Catalogue("frm_Chann").has_value()) << "names are exact";
}

TEST(WindowNames, EveryFileDialogGoesByACatalogueName) {
  for (const File_Dialog_Kind* kind : File_Dialog_Kinds)
    EXPECT_TRUE(Window_Catalogue_Names().contains(QString::fromLatin1(kind->name))) << kind->name;
}

// A name written out by hand escapes both checks above, and a misspelt one opens nothing.
// So outside the names header a window name appears as text only as a window's own object
// name, and the window actions never take a literal.
TEST(WindowNames, NoSourceWritesAWindowNameByHand) {
  const QString root = QStringLiteral(SOURCE_DIR);
  const QRegularExpression literal_action(
      QStringLiteral(R"(\b(Open|Show|Close|Reopen|Find)_Window\(\s*(QStringLiteral\(|QLatin1String\(|u?"))"));
  QStringList quoted;
  for (const QString& name : System_Names) quoted << QRegularExpression::escape('"' + name + '"');
  const QRegularExpression quoted_name(quoted.join('|'));

  int files = 0;
  QStringList found;
  for (const char* folder : {"app", "editors", "link", "platform", "texts", "image"}) {
    QDirIterator it(root + '/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString relative = path.mid(root.size() + 1);
      if (relative == "texts/window_names.h") continue;
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
      ++files;
      QTextStream in(&file);
      for (int line_number = 1; !in.atEnd(); ++line_number) {
        const QString line = in.readLine();
        const bool object_name = line.contains("setObjectName(");
        if (line.contains(literal_action) || (line.contains(quoted_name) && !object_name))
          found << QStringLiteral("%1:%2: %3").arg(relative).arg(line_number).arg(line.trimmed());
      }
    }
  }
  EXPECT_GT(files, 50) << "the sources were not found under " << root.toStdString();
  EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
