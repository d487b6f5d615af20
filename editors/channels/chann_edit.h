#pragma once
// Editing the channel grid in place: a click lays the text box or the list box over the
// cell; a pick is stored into the image at once; a typed text is checked and stored when
// its cell is left; Enter moves on to the next cell.
//
// A cell is committed only when an editor was opened on exactly that cell and its text
// changed since: moving across cells with the keyboard, or a refresh that walks the grid,
// then stores nothing, and a frequency clicked and left as it was is not written again.

#include <QObject>
#include <QRect>
#include <QString>

class Grid;
class Cell_Text_Box;
class Cell_List_Box;
class QWidget;

class Chann_Cell_Editor : public QObject {
  Q_OBJECT
 public:
  // Takes over the handlers of the grid and of both editors; `box_parent` owns the boxes.
  Chann_Cell_Editor(Grid* grid, Cell_Text_Box* text_edit, Cell_List_Box* combo_edit, QWidget* box_parent);

  // Opens the editor of the grid's current cell (as a click does).
  void Chann_Cell_Edit();

 private:
  struct Open_Editor {
    bool active = false;
    int row = 0;
    int col = 0;
    QString text;  // the editor's text when it opened
  };

  void On_Leave_Cell();
  void On_Scroll();
  void On_List_Change();
  void On_List_Click();
  int On_List_Key(int code);
  int On_Text_Key(int code);
  void Text_Enter();

  void Commit(int col);
  void Commit_Rx_Freq();
  void Commit_Tx_Freq();
  void Commit_Tone();
  void Commit_Name();
  void Close_Editors();

  void Place_List();
  QRect Cell_In_View();  // scrolls the edited cell into view first
  void Mark_Open(const QString& text);
  QString Text_At(int col) const;
  void Set_Text_At(int col, const QString& text);
  bool Band_Set(int row) const;
  bool Rx_Set(int row) const;

  Grid* MSF_Chann = nullptr;
  Cell_Text_Box* Text_Edit = nullptr;
  Cell_List_Box* Combo_edit = nullptr;
  QWidget* box_parent_ = nullptr;

  int Cur_Row = 0;
  int Cur_Col = 0;
  QString Saved_Text;
  Open_Editor open_;
};
