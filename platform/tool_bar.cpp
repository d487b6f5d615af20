/*
 * Each button's key is stored as a property on its QAction. Lookups scan actions() in order and
 * return the first match. A click emits button_click with the key captured when the button was
 * added.
 */
#include "platform/tool_bar.h"

#include <QAction>

namespace {
const char* const Key_Property = "tool_bar_key";
}

Tool_Bar::Tool_Bar(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setContextMenuPolicy(Qt::PreventContextMenu);
}

QAction* Tool_Bar::add_button(const QString& key, const QIcon& picture) {
  auto* action = addAction(picture, QString());
  action->setProperty(Key_Property, key);
  // The key is copied into the lambda, so later property changes don't alter what a click reports.
  connect(action, &QAction::triggered, this, [this, key] { emit button_click(key); });
  return action;
}

QAction* Tool_Bar::button(const QString& key) const {
  for (QAction* action : actions())
    if (action->property(Key_Property).toString() == key) return action;
  return nullptr;
}

QStringList Tool_Bar::keys() const {
  QStringList all;
  // Keys come in button order; an action added without a key reads as an empty string.
  for (QAction* action : actions()) all << action->property(Key_Property).toString();
  return all;
}
