#pragma once
// The option editor's text box and lists, built on the grid's in-place editors.
//
// The text box has a key filter, a Change event that runs on every edit and on every
// setting by the program, even to the same text, and a LostFocus event when the focus
// moves to another control of its window.

#include <functional>

#include "platform/grid.h"

class Option_Text_Box : public Cell_Text_Box {
  Q_OBJECT
 public:
  explicit Option_Text_Box(QWidget* parent = nullptr);
  ~Option_Text_Box() override;

  // Sets the text and raises changed(), whether or not the text differs.
  void set_text(const QString& text);
  // Stops raising lost_focus() (the window is going).
  void mute_lost_focus() { muted_ = true; }

  // For a lost_focus() handler that may refuse the leave: refuse runs from a queued call,
  // once Qt has finished moving the focus, and may show a message; when it returns true
  // the focus goes back to this box. One such call is pending or running at a time, and
  // the focus changes around it are nobody's leave.
  void after_leave(std::function<bool()> refuse);

 signals:
  void changed();
  // The focus went from this box to another control of its window. Decided from where the
  // focus is: a focus that went to another window (a message box, another program) is
  // decided when it comes back, so coming back into this box is no leave.
  void lost_focus();

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Decide_Leave(const QWidget* now);

  bool muted_ = false;
  bool away_ = false;  // the focus left this box for another window
};

// Makes a list pick-only (typed keys never reach its text) and keeps the start of a long
// item in view.
void Make_Pick_Only(Cell_List_Box* list);
