#include "editors/options/option_text_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The box whose refused leave is pending or running (its message, then the focus back).
Option_Text_Box* refusing = nullptr;

// The window the user sees a control in: its MDI child window or its top-level window.
const QWidget* Window_Of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w)) return w;
  return nullptr;
}

}  // namespace

Option_Text_Box::Option_Text_Box(QWidget* parent) : Cell_Text_Box(parent) {
  connect(this, &QLineEdit::textEdited, this, &Option_Text_Box::changed);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (away_ && now && Window_Of(now) == Window_Of(this)) Decide_Leave(now);
  });
}

Option_Text_Box::~Option_Text_Box() {
  if (refusing == this) refusing = nullptr;
}

void Option_Text_Box::set_text(const QString& text) {
  setText(text);
  emit changed();
}

void Option_Text_Box::focusOutEvent(QFocusEvent* event) {
  Cell_Text_Box::focusOutEvent(event);
  // Qt names the widget that takes the focus before it tells this one.
  Decide_Leave(QApplication::focusWidget());
}

void Option_Text_Box::Decide_Leave(const QWidget* now) {
  if (muted_ || refusing) return;
  if (now == this) {
    away_ = false;
    return;
  }
  // A box that is not on screen has no real focus to look at: its focus events alone count.
  if (isVisible() && (!now || Window_Of(now) != Window_Of(this))) {
    away_ = true;
    return;
  }
  away_ = false;
  emit lost_focus();
}

void Option_Text_Box::after_leave(std::function<bool()> refuse) {
  if (refusing) return;
  refusing = this;
  QMetaObject::invokeMethod(
      this,
      [this, refuse = std::move(refuse)] {
        QPointer<Option_Text_Box> self(this);
        // Back in the box by now: nothing was left.
        const bool refused = !muted_ && !hasFocus() && refuse();
        if (self && refused && !muted_) setFocus();
        if (refusing == self) refusing = nullptr;
      },
      Qt::QueuedConnection);
}

void Make_Pick_Only(Cell_List_Box* list) {
  list->setMaxVisibleItems(20);
  list->set_key_filter([](int) { return 0; });
  QLineEdit* edit = list->lineEdit();
  const auto to_start = [edit] { edit->setCursorPosition(0); };
  QObject::connect(edit, &QLineEdit::textChanged, edit, to_start);
  QObject::connect(list, &Cell_List_Box::clicked, edit, to_start);
}
