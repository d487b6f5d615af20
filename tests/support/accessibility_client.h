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

// Runs every action a client is offered on a control and on each part of it (the tabs of
// a tab strip, say), and puts a text into each part.
inline void Press_As_Accessibility_Client(QWidget* control, const QString& text = QStringLiteral("1")) {
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(control);
  if (!client) return;
  QList<QAccessibleInterface*> parts{client};
  for (int i = 0; i < client->childCount(); ++i)
    if (QAccessibleInterface* part = client->child(i)) parts << part;
  for (QAccessibleInterface* part : parts) {
    if (QAccessibleActionInterface* actions = part->actionInterface())
      for (const QString& action : actions->actionNames()) actions->doAction(action);
    part->setText(QAccessible::Value, text);
    part->setText(QAccessible::Name, text);
  }
}
