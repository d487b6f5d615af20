#pragma once
// Controls of the signalling editors on top of the platform's text and list boxes.

#include "platform/grid.h"

class QFocusEvent;

// A text box with a key-press filter and a lost-focus event. Only a move of the focus to
// another control counts: a window that merely loses activation, or a context menu, does
// not end an edit.
class Sig_Text_Box : public Cell_Text_Box {
  Q_OBJECT
 public:
  explicit Sig_Text_Box(QWidget* parent = nullptr);

 signals:
  void lost_focus();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

// A pick-only list: its text field shows what the program sets but takes no typing, so
// an entry can only be picked. Its clicked() follows every pick, by the user or by
// set_list_index().
Cell_List_Box* Make_Pick_List(QWidget* parent);

// Picks entry k, or entry last for an index past it.
void Select_Clamped_To_Last(Cell_List_Box* list, int k, int last);
// Picks entry k, or the list's last entry for an index past the list.
void Select_Clamped_To_List(Cell_List_Box* list, int k);

// The grid's double-click, with the grid's current cell already moved to the clicked one.
void On_Grid_Double_Click(Grid* grid, std::function<void()> handler);
