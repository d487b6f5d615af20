#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/grid.h"
#include "tests/support/accessibility_client.h"

namespace {

using Cell_At = std::pair<int, int>;

// A window with a grid of 3 columns and 100 data rows, recording every event with the cell
// that was current when it was raised.
struct Grid_Window {
  QWidget window;
  Grid* grid = new Grid(&window);
  std::vector<Cell_At> leaves, clicks;
  int scrolls = 0;

  Grid_Window() {
    window.resize(400, 300);
    grid->setGeometry(10, 20, 380, 260);
    grid->set_format_string("^Number|  Name  |>Value");
    grid->set_rows(101);
    for (int r = 1; r <= 100; ++r) grid->set_cell_text(r, 0, QString::number(r));
    QObject::connect(grid, &Grid::leave_cell, [this] { leaves.push_back({grid->row(), grid->col()}); });
    QObject::connect(grid, &Grid::clicked, [this] { clicks.push_back({grid->row(), grid->col()}); });
    QObject::connect(grid, &Grid::scrolled, [this] { ++scrolls; });
    window.show();
  }
  QWidget* table() const { return grid->focusProxy(); }
  QScrollBar* vertical() const { return static_cast<QTableWidget*>(table())->verticalScrollBar(); }
  // The area that shows the cells, in the window's coordinates, as cell_rect() gives them.
  QRect view() const { return {grid->viewport()->mapTo(&window, QPoint(0, 0)), grid->viewport()->size()}; }
  bool cut_by_edge(int row, int col) const {
    const QRect cell = grid->cell_rect(row, col);
    return cell.intersects(view()) && !view().contains(cell);
  }
  void click(int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->viewport()->mapFrom(&window, grid->cell_rect(row, col).center()));
  }
};

TEST(Grid, FormatStringGivesHeadersColumnsAndAlignment) {
  Grid grid;
  grid.set_format_string("^Channel|<Left|>Right|Plain");
  grid.set_rows(3);
  EXPECT_EQ(grid.cols(), 4);
  EXPECT_EQ(grid.rows(), 3);
  EXPECT_EQ(grid.cell_text(0, 0), "Channel");
  EXPECT_EQ(grid.cell_text(0, 3), "Plain");
  const auto* table = static_cast<QTableWidget*>(grid.focusProxy());
  const struct {
    int col;
    QString text;
    Qt::Alignment horizontal;
  } cases[] = {
      {0, "12", Qt::AlignHCenter}, {1, "12", Qt::AlignLeft},    {2, "ab", Qt::AlignRight},
      {3, "ab", Qt::AlignLeft},    {3, "145.125", Qt::AlignRight},
  };
  for (const auto& c : cases) {
    grid.set_cell_text(1, c.col, c.text);
    EXPECT_EQ(table->item(0, c.col)->textAlignment() & Qt::AlignHorizontal_Mask, int(c.horizontal))
        << c.col << " " << c.text.toStdString();
  }
  // A wider header text gives a wider column.
  grid.set_format_string("^a|^aaaaaaaaaaaa");
  EXPECT_GT(table->columnWidth(1), table->columnWidth(0));
}

TEST(Grid, ProgramMovesRaiseLeaveWhileTheOldCellIsCurrent) {
  Grid_Window w;
  EXPECT_EQ(Cell_At(w.grid->row(), w.grid->col()), Cell_At(1, 0));
  w.grid->set_col(2);
  w.grid->set_row(5);
  w.grid->set_row(5);  // no change, no event
  w.grid->set_cell_text(7, 1, "x");  // by index: nothing moves
  EXPECT_EQ(w.leaves, (std::vector<Cell_At>{{1, 0}, {1, 2}}));
  EXPECT_EQ(Cell_At(w.grid->row(), w.grid->col()), Cell_At(5, 2));
  EXPECT_EQ(w.grid->cell_text(7, 1), "x");
  w.grid->set_text("current");
  EXPECT_EQ(w.grid->cell_text(5, 2), "current");
  EXPECT_TRUE(w.clicks.empty());
}

TEST(Grid, KeyboardAndMouseMovesRaiseLeaveThenClick) {
  Grid_Window w;
  w.grid->set_row(3);
  w.grid->set_col(1);
  w.leaves.clear();
  QTest::keyClick(w.table(), Qt::Key_Right);
  QTest::keyClick(w.table(), Qt::Key_Down);
  EXPECT_EQ(w.leaves, (std::vector<Cell_At>{{3, 1}, {3, 2}}));
  EXPECT_EQ(Cell_At(w.grid->row(), w.grid->col()), Cell_At(4, 2));
  EXPECT_TRUE(w.clicks.empty());

  w.leaves.clear();
  w.click(2, 0);
  EXPECT_EQ(w.leaves, (std::vector<Cell_At>{{4, 2}}));
  EXPECT_EQ(w.clicks, (std::vector<Cell_At>{{2, 0}}));
  w.click(2, 0);  // the current cell again: a click without a leave
  EXPECT_EQ(w.leaves.size(), 1u);
  EXPECT_EQ(w.clicks.size(), 2u);
}

TEST(Grid, ProgramMovesNeverScrollButTheUsersDo) {
  Grid_Window w;
  ASSERT_GT(w.vertical()->maximum(), 0);
  for (int r = 1; r <= 100; ++r) w.grid->set_row(r);
  EXPECT_EQ(w.vertical()->value(), 0);
  EXPECT_EQ(w.scrolls, 0);
  w.grid->ensure_visible(60, 2);  // asked for: the cell comes into view, the current one stays
  EXPECT_TRUE(w.view().contains(w.grid->cell_rect(60, 2)));
  EXPECT_EQ(Cell_At(w.grid->row(), w.grid->col()), Cell_At(100, 0));
  EXPECT_GT(w.scrolls, 0);
  QTest::keyClick(w.table(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(w.view().contains(w.grid->cell_rect(100, 0)));
}

// The view's wait after a press, before it scrolls the pressed cell into view, made short.
struct Short_Double_Click {
  const int saved = QApplication::doubleClickInterval();
  Short_Double_Click() { QApplication::setDoubleClickInterval(50); }
  ~Short_Double_Click() { QApplication::setDoubleClickInterval(saved); }
};

// A click on a cell cut by the view's edge used to be reported with the cell where it stood;
// the view scrolled it half a second later, away from an editor laid over it.
TEST(Grid, AClickOnACellCutByTheEdgeIsReportedWithTheCellInView) {
  Short_Double_Click quick;
  for (const bool bottom : {false, true}) {
    SCOPED_TRACE(bottom ? "bottom edge" : "right edge");
    Grid_Window w;
    // The value column half beyond the right edge; the view's height not a whole number of rows.
    w.grid->set_col_width(1, w.view().width() - w.grid->col_width(0) - w.grid->col_width(2) / 2);
    const int row_height = w.grid->cell_rect(1, 0).height();
    w.grid->resize(w.grid->width(), w.grid->height() - w.view().height() % row_height + row_height / 2);
    QCoreApplication::processEvents();
    Cell_At target{1, 2};
    if (bottom) {
      target = {0, 0};
      for (int r = 1; r <= 100 && target.first == 0; ++r)
        if (w.cut_by_edge(r, 0)) target.first = r;
    }
    ASSERT_TRUE(w.cut_by_edge(target.first, target.second));

    QRect at_click;
    QObject::connect(w.grid, &Grid::clicked, [&] { at_click = w.grid->cell_rect(w.grid->row(), w.grid->col()); });
    const QRect shown = w.grid->cell_rect(target.first, target.second).intersected(w.view());
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.grid->viewport()->mapFrom(&w.window, shown.center()));
    EXPECT_EQ(w.clicks, std::vector<Cell_At>{target});
    EXPECT_TRUE(w.view().contains(at_click));
    // Nothing scrolls it away afterwards.
    QTest::qWait(QApplication::doubleClickInterval() + 150);
    EXPECT_EQ(w.grid->cell_rect(target.first, target.second), at_click);
  }
}

TEST(Grid, CellRectLiesOverTheCellInTheParent) {
  Grid_Window w;
  w.vertical()->setValue(3);
  const QRect rect = w.grid->cell_rect(6, 1);
  ASSERT_TRUE(rect.isValid());
  EXPECT_EQ(w.window.childAt(rect.center()), w.grid->viewport());
  // A click there lands on that very cell.
  w.click(6, 1);
  EXPECT_EQ(Cell_At(w.grid->row(), w.grid->col()), Cell_At(6, 1));
  EXPECT_FALSE(w.grid->cell_rect(101, 0).isValid());
}

TEST(Grid, FewerRowsMoveTheCurrentRowWithoutALeave) {
  Grid_Window w;
  w.grid->set_row(100);
  w.leaves.clear();
  w.grid->set_rows(51);
  EXPECT_EQ(w.grid->row(), 50);
  EXPECT_TRUE(w.leaves.empty());
  EXPECT_EQ(w.grid->cell_text(60, 0), "");
  w.grid->set_row(60);  // beyond the rows: ignored
  EXPECT_EQ(w.grid->row(), 50);
}

struct List_Window {
  QWidget window;
  Cell_List_Box* list = new Cell_List_Box(&window);
  int changes = 0, clicks = 0, focuses = 0;
  List_Window() {
    QObject::connect(list, &Cell_List_Box::changed, [this] { ++changes; });
    QObject::connect(list, &Cell_List_Box::clicked, [this] { ++clicks; });
    QObject::connect(list, &Cell_List_Box::got_focus, [this] { ++focuses; });
    window.show();
  }
};

TEST(CellListBox, TextListAndEvents) {
  List_Window w;
  w.list->set_text("B");
  w.list->set_text("B");
  EXPECT_EQ(w.changes, 1);  // only a text that changes raises changed()
  w.list->clear_list();
  EXPECT_EQ(w.list->text(), "");
  w.list->add_item("A");
  w.list->add_item("B");
  EXPECT_EQ(w.list->text(), "");  // adding entries does not fill the text
  EXPECT_EQ(w.list->list_index(), -1);

  w.list->set_list_index(1);  // chosen by the program: raised as a pick
  EXPECT_EQ(w.clicks, 1);
  EXPECT_EQ(w.list->text(), "B");
  EXPECT_EQ(w.list->list_index(), 1);

  QTest::keyClick(w.list, Qt::Key_Up);  // a pick by the user
  EXPECT_EQ(w.clicks, 2);
  EXPECT_EQ(w.list->list_index(), 0);
  EXPECT_EQ(w.list->text(), "A");

  const int before = w.changes;
  QTest::keyClicks(w.list, "x");
  EXPECT_EQ(w.changes, before + 1);
  EXPECT_EQ(w.list->text(), "Ax");
  EXPECT_EQ(w.list->list_index(), -1);
  EXPECT_EQ(w.list->count(), 2);  // typed texts never become entries
}

TEST(CellListBox, KeyFilterDropsAndReplacesKeys) {
  List_Window w;
  std::vector<int> seen;
  w.list->set_key_filter([&](int code) {
    seen.push_back(code);
    if (code == 'd') return int('D');
    if (code == 'x' || code == 8 || code == 13) return 0;
    return code;
  });
  w.list->add_item("D023N");
  QTest::keyClicks(w.list, "dx1");
  QTest::keyClick(w.list, Qt::Key_Backspace);
  QTest::keyClick(w.list, Qt::Key_Return);
  QTest::keyClick(w.list, Qt::Key_Left);  // types nothing: passes by
  EXPECT_EQ(seen, (std::vector<int>{'d', 'x', '1', 8, 13}));
  EXPECT_EQ(w.list->text(), "D1");
  EXPECT_EQ(w.list->count(), 1);
  EXPECT_EQ(w.clicks, 0);  // the dropped Enter picks nothing
}

TEST(CellListBox, FocusIsReported) {
  List_Window w;
  auto* other = new QLineEdit(&w.window);
  other->show();
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  other->setFocus(Qt::OtherFocusReason);
  w.focuses = 0;
  w.list->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(w.focuses, 1);
}

TEST(CellTextBox, KeyFilterSeesEnter) {
  QWidget window;
  auto* box = new Cell_Text_Box(&window);
  std::vector<int> seen;
  box->set_key_filter([&](int code) {
    seen.push_back(code);
    return code == 13 ? 0 : code;
  });
  window.show();
  QTest::keyClicks(box, "145");
  QTest::keyClick(box, Qt::Key_Enter);
  EXPECT_EQ(seen, (std::vector<int>{'1', '4', '5', 13}));
  EXPECT_EQ(box->text(), "145");
}

}  // namespace

TEST(Grid, AnAccessibilityClientCannotWriteACellPastTheEditors) {
  Grid_Window w;
  w.grid->set_cell_text(3, 2, QStringLiteral("12.5"));
  Fill_Cell_As_Accessibility_Client(w.table(), 2, 2, QStringLiteral("999"));
  EXPECT_EQ(w.grid->cell_text(3, 2), QStringLiteral("12.5"));
  // The program still writes its cells.
  w.grid->set_cell_text(3, 2, QStringLiteral("7"));
  EXPECT_EQ(w.grid->cell_text(3, 2), QStringLiteral("7"));
}
