/*
 * Implements Grid as a QWidget around a private QTableWidget that holds only the data rows, so
 * grid row r is table row r - 1 and grid row 0 is the table's horizontal header. The grid's row_
 * and col_ are the authority. move_to applies the program's moves with moving_ set, so
 * Table::currentChanged does not report them back. User moves arrive through user_moved, which
 * raises leave_cell before anything changes. Cells are created on first write, cannot be edited in
 * the table itself, and are aligned by per-column marks. Both editors send key presses through
 * filter_key, which turns a press into a character code, asks the Key_Filter, and passes, drops or
 * retypes the key.
 */
#include "platform/grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/list_popup.h"

// Forwards the view's current-cell changes to the grid, adding 1 to turn a table row into a grid
// row; changes the grid makes itself are skipped through moving_.
class Grid::Table : public QTableWidget {
 public:
  explicit Table(Grid* grid) : QTableWidget(grid), grid_(grid) {}

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    QTableWidget::currentChanged(current, previous);
    if (!grid_->moving_ && current.isValid()) grid_->user_moved(current.row() + 1, current.column());
  }

 private:
  Grid* grid_ = nullptr;
};

namespace {

constexpr int Text_Margin = 6;

Qt::Alignment alignment_of(int mark, const QString& text) {
  switch (mark) {
    case '<': return Qt::AlignLeft | Qt::AlignVCenter;
    case '^': return Qt::AlignHCenter | Qt::AlignVCenter;
    case '>': return Qt::AlignRight | Qt::AlignVCenter;
    default: break;
  }
  bool number = false;
  text.trimmed().toDouble(&number);
  return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The character code a key press types, as a key-press handler sees it; -1 for keys that
// type nothing (arrows, Delete, function keys), which never reach the filter.
int typed_code(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return -1;
    default: break;
  }
  // A Ctrl+letter press gives its control code, for example Ctrl+C gives 3.
  if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
    return event->key() - Qt::Key_A + 1;
  const QString text = event->text();
  // DEL and a press whose text is not exactly one character, such as an input-method composition,
  // count as typing nothing.
  if (text.size() != 1 || text[0].unicode() == 127) return -1;
  return text[0].unicode();
}

// Runs the filter on a key press. Returns true when the event has been dealt with (dropped,
// or replaced by the key the filter chose and handed to `pass`).
bool filter_key(const Key_Filter& filter, QKeyEvent* event, const std::function<void(QKeyEvent*)>& pass) {
  // Four outcomes: there is no filter or nothing is typed, so the caller handles the key as usual;
  // the filter returns the same code, so the key also goes through unchanged; the filter returns
  // another positive code, so that character is typed in its place; or the filter returns 0 or
  // less, so the key is swallowed.
  if (!filter) return false;
  const int code = typed_code(event);
  if (code < 0) return false;
  const int result = filter(code);
  if (result == code) return false;
  if (result > 0) {
    // For example, a filter that maps 97 to 65 hands the base editor a press whose text is "A",
    // with the original key code, auto-repeat and count, and with Shift removed from the
    // modifiers.
    QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers() & ~Qt::ShiftModifier,
                       QString(QChar(char16_t(result))), event->isAutoRepeat(), event->count());
    pass(&replaced);
  }
  event->accept();
  return true;
}

}  // namespace

Grid::Grid(QWidget* parent) : QWidget(parent), table_(new Table(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
  // Giving the grid the focus passes it on to the table.
  setFocusProxy(table_);

  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionsClickable(false);
  table_->horizontalHeader()->setHighlightSections(false);
  // Each row's height is the font height plus 6 pixels.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // The table never edits its cells; text reaches them only through set_text and set_cell_text.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves focus out of the grid instead of stepping between cells.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideNone);  // a long text is cut at the cell's edge

  connect(table_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    // Acts only when the click lands on the grid's current cell, which currentChanged has normally
    // just made it. If a leave_cell handler moved the current cell elsewhere, the click is
    // ignored.
    if (row + 1 != row_ || col != col_) return;
    // The view itself would scroll a cut cell into view only after the double-click time,
    // away from the editor that the click has laid over it.
    ensure_visible(row_, col_);
    emit clicked();
  });
  connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scrolled(); });
  connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scrolled(); });
}

// For example, "<Name|>Qty|Note" gives three columns: "Name" aligned left, "Qty" aligned right,
// and "Note" with a centred header whose cells are aligned by their content. Each width is the
// header text plus a margin on both sides. Cells that already exist are realigned.
void Grid::set_format_string(const QString& format) {
  const QStringList parts = format.split(u'|');
  // Every mark is reset, so a column that loses its mark in the new format goes back to the
  // content rule.
  marks_.assign(parts.size(), 0);
  table_->setColumnCount(int(parts.size()));
  const QFontMetrics metrics = table_->horizontalHeader()->fontMetrics();
  for (int c = 0; c < parts.size(); ++c) {
    QString text = parts[c];
    if (!text.isEmpty() && (text[0] == u'<' || text[0] == u'^' || text[0] == u'>')) {
      marks_[c] = text[0].unicode();
      text.remove(0, 1);
    }
    auto* header = new QTableWidgetItem(text);
    header->setTextAlignment(marks_[c] ? alignment_of(marks_[c], text) : Qt::AlignCenter);
    table_->setHorizontalHeaderItem(c, header);
    table_->setColumnWidth(c, metrics.horizontalAdvance(text) + 2 * Text_Margin);
  }
  for (int r = 0; r < table_->rowCount(); ++r)
    for (int c = 0; c < table_->columnCount(); ++c)
      if (QTableWidgetItem* item = table_->item(r, c)) align(item, c);
}

int Grid::col_width(int col) const { return table_->columnWidth(col); }

void Grid::set_col_width(int col, int pixels) { table_->setColumnWidth(col, pixels); }

void Grid::widen_col_for_cell(int col, int cell_width) {
  const int grid_line = table_->showGrid() ? 1 : 0;
  // Only ever widens. With the grid lines shown, a cell_width of 80 makes the column at least 81.
  if (col_width(col) < cell_width + grid_line) set_col_width(col, cell_width + grid_line);
}

// The table holds only the data rows, so the header row is added to its count.
int Grid::rows() const { return table_->rowCount() + 1; }

int Grid::cols() const { return table_->columnCount(); }

void Grid::set_rows(int rows) {
  // Shrinking the table can move its current cell, so moving_ keeps that from reaching user_moved.
  moving_ = true;
  table_->setRowCount(rows > 1 ? rows - 1 : 0);
  moving_ = false;
  // A current row that no longer exists moves to the last row without a leave event.
  if (row_ > rows - 1) row_ = rows > 1 ? rows - 1 : 1;
  // row_ and col_ usually match already here, so no leave_cell is raised; the call only brings the
  // table's current cell into line.
  move_to(row_, col_);
}

void Grid::set_row(int row) {
  // An index outside the data rows or columns is ignored.
  if (valid(row, col_)) move_to(row, col_);
}

void Grid::set_col(int col) {
  if (valid(row_, col)) move_to(row_, col);
}

QString Grid::cell_text(int row, int col) const {
  // Row 0 reads the header text of the column.
  if (row == 0 && col >= 0 && col < cols()) {
    const QTableWidgetItem* header = table_->horizontalHeaderItem(col);
    return header ? header->text() : QString();
  }
  if (!valid(row, col)) return {};
  const QTableWidgetItem* item = table_->item(row - 1, col);
  return item ? item->text() : QString();
}

void Grid::set_cell_text(int row, int col, const QString& text) {
  if (row == 0 && col >= 0 && col < cols()) {
    // Header writes do not change the header's alignment.
    if (QTableWidgetItem* header = table_->horizontalHeaderItem(col)) header->setText(text);
    return;
  }
  if (!valid(row, col)) return;
  QTableWidgetItem* item = item_for(row, col);
  item->setText(text);
  align(item, col);
}

QRect Grid::cell_rect(int row, int col) const {
  QRect rect;
  QPoint origin;
  if (row == 0 && col >= 0 && col < cols()) {
    const QHeaderView* header = table_->horizontalHeader();
    // The rectangle is taken in the coordinates of the header's viewport or the table's viewport,
    // then mapped into the grid. Adding pos() moves it into the parent's coordinates; a grid
    // without a parent stays in its own. An invalid index gives an empty QRect.
    rect = QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
    origin = header->viewport()->mapTo(this, QPoint(0, 0));
  } else if (valid(row, col)) {
    rect = table_->visualRect(table_->model()->index(row - 1, col));
    origin = table_->viewport()->mapTo(this, QPoint(0, 0));
  } else {
    return {};
  }
  return rect.translated(origin + (parentWidget() ? pos() : QPoint(0, 0)));
}

void Grid::ensure_visible(int row, int col) {
  if (valid(row, col)) table_->scrollTo(table_->model()->index(row - 1, col), QAbstractItemView::EnsureVisible);
}

QWidget* Grid::viewport() const { return table_->viewport(); }

bool Grid::valid(int row, int col) const { return row >= 1 && row < rows() && col >= 0 && col < cols(); }

// Although declared const, this can add an item to the table, which table_ points to. Writing to a
// cell that was never set creates its item here.
QTableWidgetItem* Grid::item_for(int row, int col) const {
  QTableWidgetItem* item = table_->item(row - 1, col);
  if (!item) {
    item = new QTableWidgetItem;
    // Text reaches a cell only through the window's own editors, which check it; an
    // accessibility client must not be able to write past them.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table_->setItem(row - 1, col, item);
  }
  return item;
}

void Grid::align(QTableWidgetItem* item, int col) const {
  // Columns beyond marks_, for example before any format has been set, use the content rule.
  const int mark = col < int(marks_.size()) ? marks_[col] : 0;
  item->setTextAlignment(alignment_of(mark, item->text()));
}

void Grid::move_to(int row, int col) {
  // leave_cell is raised while row_ and col_ still name the cell being left. They are updated even
  // when the new cell turns out to be invalid, which the check below then stops at.
  if (row != row_ || col != col_) {
    emit leave_cell();
    row_ = row;
    col_ = col;
  }
  if (!valid(row_, col_)) return;
  const QModelIndex shown = table_->currentIndex();
  // Nothing is done when the table already shows this cell, which also avoids a second
  // currentChanged.
  if (shown.row() == row_ - 1 && shown.column() == col_) return;
  // The program's own moves must not scroll: a refresh that walks every row stays put.
  moving_ = true;
  // Turning auto-scroll off around setCurrentCell is what keeps the program's moves from scrolling
  // the view; the old setting is put back afterwards.
  const bool auto_scroll = table_->hasAutoScroll();
  table_->setAutoScroll(false);
  table_->setCurrentCell(row_ - 1, col_);
  table_->setAutoScroll(auto_scroll);
  moving_ = false;
}

void Grid::user_moved(int row, int col) {
  // A report for the cell that is already current raises nothing.
  if (row == row_ && col == col_) return;
  emit leave_cell();
  row_ = row;
  col_ = col;
  move_to(row_, col_);  // a leave handler may have moved the cell itself; the grid shows ours
}

// ----- Cell_Text_Box

Cell_Text_Box::Cell_Text_Box(QWidget* parent) : QLineEdit(parent) {}

void Cell_Text_Box::keyPressEvent(QKeyEvent* event) {
  // Falls back to the normal handling when filter_key leaves the event alone.
  if (!filter_key(filter_, event, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); }))
    QLineEdit::keyPressEvent(event);
}

// ----- Cell_List_Box

Cell_List_Box::Cell_List_Box(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // With NoInsert, pressing Enter does not add the typed text as a new entry.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(16);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    // Typing may leave the text matching no entry, so the chosen index is cleared. last_text_
    // keeps changed() from firing when the text is the same as before.
    index_ = -1;
    if (text != last_text_) {
      last_text_ = text;
      emit changed();
    }
  });
  connect(this, &QComboBox::activated, this, [this](int index) {
    // The picked text is recorded so that a later set_text with the same text raises no changed().
    index_ = index;
    last_text_ = lineEdit()->text();
    emit clicked();
  });
}

QString Cell_List_Box::text() const { return lineEdit()->text(); }

void Cell_List_Box::set_text(const QString& text) {
  // The lookup is exact and case-sensitive. Without a match, index_ is -1 and the combo's current
  // index is left as it was.
  index_ = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index_ >= 0) setCurrentIndex(index_);
  lineEdit()->setText(text);
  if (text != last_text_) {
    last_text_ = text;
    emit changed();
  }
}

void Cell_List_Box::clear_list() {
  clear();
  lineEdit()->clear();
  index_ = -1;
  last_text_.clear();
}

void Cell_List_Box::add_item(const QString& item) {
  const bool empty = count() == 0;
  const QString text = lineEdit()->text();
  // Adding the first entry to an empty combo makes it current and shows its text, so the text from
  // before is put back.
  addItem(item);
  // The first entry would otherwise become the shown text.
  if (empty) lineEdit()->setText(text);
}

void Cell_List_Box::set_list_index(int index) {
  // An index outside the list is ignored, without a signal.
  if (index < 0 || index >= count()) return;
  setCurrentIndex(index);
  lineEdit()->setText(itemText(index));
  index_ = index;
  last_text_ = lineEdit()->text();
  emit clicked();
}

void Cell_List_Box::keyPressEvent(QKeyEvent* event) {
  if (!filter_key(filter_, event, [this](QKeyEvent* e) { QComboBox::keyPressEvent(e); }))
    QComboBox::keyPressEvent(event);
}

int Cell_List_Box::width_for_texts(const QStringList& texts) const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, fontMetrics().horizontalAdvance(text));
  // The text part keeps a small margin on each side of its text.
  constexpr int Text_Margins = 2 * 2;
  // The width minus the edit field's width is the arrow and frame, which is added to the widest
  // text and its margins. For example, a width of 120 with a 95-pixel field and a widest text of
  // 60 gives 25 + 60 + 4 = 89.
  return width() - field.width() + widest + Text_Margins;
}

void Cell_List_Box::showPopup() {
  Fit_Popup_To_Items(this);
  QComboBox::showPopup();
}

void Cell_List_Box::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // Focus coming back from the popup or from the window being activated is not reported as new
  // focus.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
    emit got_focus();
}
