// Every text the program shows fits its control whole, at the place and size the windows
// were laid out with, in both languages and with the program's own fonts: a label, button,
// frame caption, tab, grid header or cell, a list's current text and every item of its
// popup. The status bar's panels are checked once an identification has filled them.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include "app/main_window.h"
#include "app/window_catalogue.h"
#include "image/radio_memory.h"
#include "platform/grid.h"
#include "platform/heading_label.h"
#include "platform/screen_size.h"
#include "platform/status_bar.h"
#include "platform/system_font.h"
#include "platform/window_actions.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/program_state_fixture.h"
#include "texts/bilingual.h"

namespace {

// A text that does not fit: where, the text, and the room it needs against the room it has.
// A list's popup is told apart from the text a control shows closed.
enum class Part { Shown, Popup };
struct Cut {
  std::string where;
  QString text;
  QSize needed;
  QSize room;
  Part part = Part::Shown;
};

std::ostream& operator<<(std::ostream& out, const Cut& cut) {
  return out << cut.where << " \"" << cut.text.toStdString() << "\" needs " << cut.needed.width() << "x"
             << cut.needed.height() << ", has " << cut.room.width() << "x" << cut.room.height();
}

class Cut_List {
 public:
  explicit Cut_List(std::string window) : window_(std::move(window)) {}

  void check(const QWidget* control, const QString& text, QSize needed, QSize room, Part part = Part::Shown) {
    if (text.trimmed().isEmpty()) return;
    if (needed.width() <= room.width() && needed.height() <= room.height()) return;
    cuts_.push_back({window_ + " " + control->metaObject()->className() + " " + control->objectName().toStdString(),
                     text, needed, room, part});
  }
  const std::vector<Cut>& cuts() const { return cuts_; }

 private:
  std::string window_;
  std::vector<Cut> cuts_;
};

// The size a line of text takes as the control draws it: fallback faces (the Chinese
// characters) included, mnemonic marks not.
QSize Text_Size(const QWidget* control, const QString& text, int flags = Qt::TextShowMnemonic) {
  return control->fontMetrics().size(flags, text);
}

void Check_Label(Cut_List& cuts, const QLabel* label) {
  if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
  const int m = label->margin();
  const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
  const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | flags, label->text());
  cuts.check(label, label->text(), needed.size(), room.size());
}

// A heading's words stand each over its control: each must lie whole within the label.
void Check_Heading(Cut_List& cuts, const Heading_Label* heading) {
  const std::vector<QRect> words = heading->word_rects();
  if (words.empty()) return Check_Label(cuts, heading);
  const QStringList texts = heading->words();
  for (size_t i = 0; i < words.size(); ++i)
    cuts.check(heading, texts[int(i)], words[i].size(), words[i].intersected(heading->contentsRect()).size());
}

void Check_Button(Cut_List& cuts, const QAbstractButton* button) {
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  int spare = 0;  // what the style keeps free inside the contents rectangle, half each side
  if (qobject_cast<const QCheckBox*>(button)) {
    contents = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(button)) {
    contents = QStyle::SE_RadioButtonContents;
  } else if (!qobject_cast<const QPushButton*>(button)) {
    return;  // tool buttons show icons
  } else {
    spare = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
  }
  const QRect room = button->style()->subElementRect(contents, &option, button);
  QSize needed = Text_Size(button, button->text());
  needed.rwidth() += spare;
  cuts.check(button, button->text(), needed, room.size());
}

void Check_Frame_Caption(Cut_List& cuts, const QGroupBox* box) {
  if (box->title().isEmpty()) return;
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  option.textAlignment = box->alignment();
  const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  // The caption is drawn from the left of its label rectangle and cut by the box's own edge;
  // blanks after it show nothing.
  const QSize needed = Text_Size(box, box->title().trimmed());
  cuts.check(box, box->title(), needed, QSize(box->width() - label.left(), std::max(label.height(), needed.height())));
}

void Check_Tabs(Cut_List& cuts, QTabBar* tabs) {
  for (int i = 0; i < tabs->count(); ++i)
    cuts.check(tabs, tabs->tabText(i), QSize(tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)), 0),
               QSize(tabs->tabRect(i).width() - tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace), 1));
}

// The current text in the list's text part, and every item in its popup.
void Check_List(Cut_List& cuts, QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = list->isEditable();
  option.currentText = list->currentText();
  QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
  if (list->isEditable() && list->lineEdit()) field = list->lineEdit()->contentsRect().adjusted(2, 0, -2, 0);
  const QString shown = list->isEditable() && list->lineEdit() ? list->lineEdit()->text() : list->currentText();
  cuts.check(list, shown, QSize(list->fontMetrics().horizontalAdvance(shown), list->fontMetrics().height()),
             QSize(field.width(), std::max(field.height(), list->fontMetrics().height())));
  if (list->count() == 0) return;

  list->showPopup();
  QAbstractItemView* view = list->view();
  int widest = 0;  // the item that needs the most room stands for them all
  int widest_item = 0;
  for (int i = 0; i < list->count(); ++i) {
    const QModelIndex index = list->model()->index(i, list->modelColumn(), list->rootModelIndex());
    const int needed = view->sizeHintForIndex(index).width();
    if (needed > widest) widest = needed, widest_item = i;
  }
  cuts.check(list, "popup: " + list->itemText(widest_item), QSize(widest, 0), QSize(view->viewport()->width(), 1),
             Part::Popup);
  list->hidePopup();
}

void Check_Table(Cut_List& cuts, QTableWidget* table) {
  const QHeaderView* header = table->horizontalHeader();
  const int header_margin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin);
  QStyleOptionViewItem option;
  option.initFrom(table->viewport());
  option.font = table->font();
  option.fontMetrics = table->fontMetrics();
  for (int col = 0; col < table->columnCount(); ++col) {
    if (table->isColumnHidden(col) || table->columnWidth(col) == 0) continue;
    const QString head = table->model()->headerData(col, Qt::Horizontal).toString();
    cuts.check(table, "header: " + head, QSize(header->fontMetrics().horizontalAdvance(head) + header_margin, 0),
               QSize(header->sectionSize(col), 1));
    for (int row = 0; row < table->rowCount(); ++row) {
      const QModelIndex index = table->model()->index(row, col);
      const QString text = index.data().toString();
      if (text.isEmpty()) continue;
      const QSize needed = table->itemDelegate()->sizeHint(option, index);
      cuts.check(table, QString("cell %1,%2: %3").arg(row + 1).arg(col).arg(text), QSize(needed.width(), 0),
                 QSize(table->columnWidth(col), 1));
    }
  }
}

// Texts that the windows' geometry leaves no room for, even in the narrow face: the offset
// lists are 975 twips wide (their unit stands in a label beside them), and so is the alarm
// type list. Only the text a list shows closed is excused: its popup must show every item whole.
struct Geometry_Limit {
  const char* where;
  const char* text;  // nullptr: every text the list shows closed
};
constexpr Geometry_Limit Geometry_Limits[] = {
    {"frm_option Cell_List_Box Combo_Offset_A", nullptr},
    {"frm_option Cell_List_Box Combo_offset_b", nullptr},
    {"frm_option Cell_List_Box Combo_Emc_Tp", "现场+远程"},
};

bool Within_Geometry_Limit(const Cut& cut) {
  if (cut.part != Part::Shown) return false;
  for (const Geometry_Limit& limit : Geometry_Limits)
    if (cut.where == limit.where && (!limit.text || cut.text == QString::fromUtf8(limit.text))) return true;
  return false;
}

bool Shown_In(const QWidget* control, const QWidget* form) { return control->isVisibleTo(form) && !control->isWindow(); }

void Check_Controls(Cut_List& cuts, QWidget* form) {
  for (QWidget* control : form->findChildren<QWidget*>()) {
    if (!Shown_In(control, form)) continue;
    if (auto* heading = qobject_cast<Heading_Label*>(control)) Check_Heading(cuts, heading);
    else if (auto* label = qobject_cast<QLabel*>(control)) Check_Label(cuts, label);
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) Check_Button(cuts, button);
    else if (auto* box = qobject_cast<QGroupBox*>(control)) Check_Frame_Caption(cuts, box);
    else if (auto* tabs = qobject_cast<QTabBar*>(control)) Check_Tabs(cuts, tabs);
    else if (auto* list = qobject_cast<QComboBox*>(control)) Check_List(cuts, list);
    else if (auto* table = qobject_cast<QTableWidget*>(control)) Check_Table(cuts, table);
  }
}

// Opens the in-place editor on the first data cell of every column of each grid, as a click
// does, and checks the lists and boxes that open over the cells.
void Check_Cell_Editors(Cut_List& cuts, QWidget* form) {
  for (Grid* grid : form->findChildren<Grid*>()) {
    if (!Shown_In(grid, form)) continue;
    for (int col = 0; col < grid->cols(); ++col) {
      if (grid->col_width(col) == 0) continue;
      grid->ensure_visible(1, col);
      const QRect cell = grid->cell_rect(1, col);
      QWidget* view = grid->viewport();
      QTest::mouseClick(view, Qt::LeftButton, {}, view->mapFrom(grid->parentWidget(), cell.center()));
      for (auto* list : form->findChildren<Cell_List_Box*>())
        if (Shown_In(list, form) && list->geometry().intersects(cell)) Check_List(cuts, list);
    }
  }
}

// The measures below mean something only with the program's own faces installed.
TEST(SystemFont, TheProgramsFacesAreInstalledAndChosen) {
  const QStringList installed = QFontDatabase::families();
  const QStringList faces = System_Font_Families() << Song_Face_Family();
  for (const QString& family : faces)
    EXPECT_TRUE(installed.contains(family)) << family.toStdString() << " is not installed";
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), System_Font_Families().front());
  EXPECT_EQ(QApplication::font().pointSizeF(), System_Font_Points);
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), Song_Face_Family());
}

// The parameter: 1 for the Chinese texts, 0 for the English.
using TextFit = Program_State_Fixture_With_Param<int>;

TEST_P(TextFit, EveryTextOfEveryWindowFitsItsControl) {
  Test_Line line(false);
  Box_Recorder boxes;
  Screen_Size_Override screen(QSize(19200, 12000));
  MDImain main(Main_Window_Setup{QSize(19200, 12000), {}});
  ASSERT_TRUE(Show_At_1280_By_800(main));
  if (GetParam()) main.Language_chn_Click();
  ASSERT_EQ(Language.Lang_Chinese != 0, GetParam() != 0);

  std::vector<Cut> all;
  for (const QString& name : Window_Catalogue_Names()) {
    QWidget* form = Show_Window(name);
    ASSERT_NE(form, nullptr) << name.toStdString();
    QCoreApplication::processEvents();
    Cut_List cuts(name.toStdString());
    Check_Controls(cuts, form);
    Check_Cell_Editors(cuts, form);
    all.insert(all.end(), cuts.cuts().begin(), cuts.cuts().end());
    Close_Window(name);
    Delete_Closed_Windows();
  }
  for (const Cut& cut : all)
    if (!Within_Geometry_Limit(cut)) ADD_FAILURE() << cut;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFit, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// The model, version and band ranges that an identification writes into the status bar.
TEST_P(TextFit, TheStatusPanelsOfA1280PixelWindowShowTheIdentificationWhole) {
  for (const char* model : {"RM5120", "RM6230"}) {
    SCOPED_TRACE(model);
    Probed_Main_Window started;
    started.line.radio.model = model;
    started.line.radio.bands = {136, 174, 200, 270, 400, 520, 350, 400};
    MDImain& main = *started.window;
    ASSERT_TRUE(Show_At_1280_By_800(main));
    if (GetParam()) main.Language_chn_Click();
    started.line.clock.advance_until([&] { return !main.StatusBar1->text(2).isEmpty(); }, 10000);
    ASSERT_EQ(main.StatusBar1->text(2), model);
    QCoreApplication::processEvents();

    Cut_List cuts("status bar");
    for (auto* panel : main.StatusBar1->findChildren<QLabel*>()) Check_Label(cuts, panel);
    for (const Cut& cut : cuts.cuts()) ADD_FAILURE() << cut;
  }
}

}  // namespace
