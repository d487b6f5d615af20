#pragma once
// A grid of text cells and its two in-place editors, in place of the flex grid the windows
// were designed around. Row 0 is the header row, rows 1.. hold the data. The grid keeps its
// own current cell: leave_cell() is raised before every change of it, by the user or by the
// program, while row() and col() still name the cell being left; clicked() follows a click
// once the clicked cell is current and scrolled wholly into view. A move made by the program
// never scrolls the view.

#include <QComboBox>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

class Grid : public QWidget {
  Q_OBJECT
 public:
  explicit Grid(QWidget* parent = nullptr);

  // Columns separated by '|', each text optionally led by '<' (left), '^' (centre) or '>'
  // (right); without a mark text sits left and numbers right. Sets the number of columns,
  // the header texts, the alignment of every cell and a width that fits each header text.
  void set_format_string(const QString& format);

  // A column's width in pixels, for texts wider than its header.
  int col_width(int col) const;
  void set_col_width(int col, int pixels);
  // Widens a column, where need be, so that its cells (the grid line not counted) and so an
  // in-place editor laid over one are at least that wide.
  void widen_col_for_cell(int col, int cell_width);

  int rows() const;  // header row included
  void set_rows(int rows);
  int cols() const;

  int row() const { return row_; }
  int col() const { return col_; }
  void set_row(int row);
  void set_col(int col);

  // The current cell's text.
  QString text() const { return cell_text(row_, col_); }
  void set_text(const QString& text) { set_cell_text(row_, col_, text); }

  // Any cell by index; the current cell stays where it is.
  QString cell_text(int row, int col) const;
  void set_cell_text(int row, int col, const QString& text);

  // Where a cell stands, in the coordinates of the grid's parent, so that an in-place
  // editor, a sibling of the grid, can be laid over it.
  QRect cell_rect(int row, int col) const;

  // Scrolls the least that brings a cell wholly into view (as far as it fits), so that an
  // in-place editor laid over it is seen; the current cell stays where it is.
  void ensure_visible(int row, int col);

  // The area that shows the cells, for tests that click or type as a user would.
  QWidget* viewport() const;

 signals:
  void leave_cell();
  void clicked();
  void scrolled();

 private:
  class Table;
  friend class Table;

  bool valid(int row, int col) const;
  QTableWidgetItem* item_for(int row, int col) const;
  void align(QTableWidgetItem* item, int col) const;
  void move_to(int row, int col);
  void user_moved(int row, int col);

  Table* table_ = nullptr;
  std::vector<int> marks_;  // the alignment mark of each column, 0 for none
  int row_ = 1;
  int col_ = 0;
  bool moving_ = false;  // the program is setting the table's own current cell
};

// Decides what a typed character becomes before it reaches an editor, as a key-press
// handler does: it receives the character code (8 Backspace, 13 Enter, 27 Escape) and
// returns the code to type, or 0 to drop the key. Keys that make no character pass by.
using Key_Filter = std::function<int(int)>;

// The single-line in-place text box.
class Cell_Text_Box : public QLineEdit {
  Q_OBJECT
 public:
  explicit Cell_Text_Box(QWidget* parent = nullptr);
  void set_key_filter(Key_Filter filter) { filter_ = std::move(filter); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Key_Filter filter_;
};

// The in-place drop-down list with an editable text part. changed() is raised when its text
// changes by typing or by set_text(); clicked() when an entry is picked by the user or chosen
// by set_list_index(); got_focus() when it takes the focus.
class Cell_List_Box : public QComboBox {
  Q_OBJECT
 public:
  explicit Cell_List_Box(QWidget* parent = nullptr);

  QString text() const;
  void set_text(const QString& text);

  void clear_list();  // also empties the text
  void add_item(const QString& item);
  int list_count() const { return count(); }
  int list_index() const { return index_; }  // -1 when no entry is chosen
  void set_list_index(int index);

  void set_key_filter(Key_Filter filter) { filter_ = std::move(filter); }

  // The width at which the text part shows each of `texts` whole beside the list's arrow.
  int width_for_texts(const QStringList& texts) const;

  void showPopup() override;

 signals:
  void changed();
  void clicked();
  void got_focus();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  Key_Filter filter_;
  int index_ = -1;
  QString last_text_;
};
