#include "editors/options/option_text_box.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <utility>

Option_Text_Box::Option_Text_Box(QWidget* parent) : Cell_Text_Box(parent) {
  connect(this, &QLineEdit::textEdited, this, &Option_Text_Box::changed);
}

void Option_Text_Box::set_text(const QString& text) {
  setText(text);
  emit changed();
}

void Option_Text_Box::focusInEvent(QFocusEvent* event) {
  Cell_Text_Box::focusInEvent(event);
  has_focus_ = true;
}

void Option_Text_Box::focusOutEvent(QFocusEvent* event) {
  Cell_Text_Box::focusOutEvent(event);
  // A handler that takes the focus back while it moves here makes Qt take it from this box
  // before it ever arrived: that is no leaving.
  if (!std::exchange(has_focus_, false)) return;
  // A message box, a context menu or another program taking the focus is no move to
  // another control; the focus comes back here afterwards.
  const Qt::FocusReason reason = event->reason();
  if (muted_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  emit lost_focus();
}

void Make_Pick_Only(Cell_List_Box* list) {
  list->setMaxVisibleItems(20);
  list->set_key_filter([](int) { return 0; });
  QLineEdit* edit = list->lineEdit();
  const auto to_start = [edit] { edit->setCursorPosition(0); };
  QObject::connect(edit, &QLineEdit::textChanged, edit, to_start);
  QObject::connect(list, &Cell_List_Box::clicked, edit, to_start);
}
