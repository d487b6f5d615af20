#pragma once
// The option editor's text box and lists, built on the grid's in-place editors.
//
// The text box has a key filter, a Change event that runs on every edit and on every
// setting by the program, even to the same text, and a LostFocus event when the focus
// moves to another control.

#include "platform/grid.h"

class Option_Text_Box : public Cell_Text_Box {
  Q_OBJECT
 public:
  explicit Option_Text_Box(QWidget* parent = nullptr);

  // Sets the text and raises changed(), whether or not the text differs.
  void set_text(const QString& text);
  // Stops raising lost_focus() (the window is going).
  void mute_lost_focus() { muted_ = true; }

 signals:
  void changed();
  void lost_focus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool muted_ = false;
  bool has_focus_ = false;
};

// Makes a list pick-only (typed keys never reach its text) and keeps the start of a long
// item in view.
void Make_Pick_Only(Cell_List_Box* list);
