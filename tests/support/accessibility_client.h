#pragma once
// Does to a control what a screen reader or a script can do through the accessibility
// interfaces, whether the control is shown, enabled or neither.

#include <QAccessible>
#include <QString>
#include <QWidget>

// Tries every way a client has to put a text into a control: set its value, edit its
// text, set its number.
inline void Fill_As_Accessibility_Client(QWidget* control, const QString& text) {
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(control);
  if (!client) return;
  client->setText(QAccessible::Value, text);
  if (QAccessibleEditableTextInterface* edit = client->editableTextInterface()) {
    edit->insertText(0, text);
    edit->replaceText(0, 1, text);
  }
  if (QAccessibleValueInterface* value = client->valueInterface()) value->setCurrentValue(text.toDouble());
}

// Puts a text into a cell of an item view (row and column of the view's own model).
inline void Fill_Cell_As_Accessibility_Client(QWidget* view, int row, int col, const QString& text) {
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(view);
  if (!client || !client->tableInterface()) return;
  if (QAccessibleInterface* cell = client->tableInterface()->cellAt(row, col)) cell->setText(QAccessible::Value, text);
}
