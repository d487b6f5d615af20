#include "platform/hidden_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char Hidden_Mark[] = "hidden_by_design";

// Qt's own interfaces for these controls set their text, value or cells whether the control
// is enabled or not, a list drops down and a tab strip's tab is pressed even when disabled.
// Within a control hidden by design they get an interface that shows their kind and nothing
// else.
struct Inert_Kind {
  const char* class_name;
  QAccessible::Role role;
};
constexpr Inert_Kind Inert_Kinds[] = {
    {"QLineEdit", QAccessible::EditableText}, {"QTextEdit", QAccessible::EditableText},
    {"QPlainTextEdit", QAccessible::EditableText}, {"QAbstractSpinBox", QAccessible::SpinBox},
    {"QComboBox", QAccessible::ComboBox},     {"QScrollBar", QAccessible::ScrollBar},
    {"QDial", QAccessible::Dial},             {"QAbstractSlider", QAccessible::Slider},
    {"QTableView", QAccessible::Table},       {"QTreeView", QAccessible::Tree},
    {"QListView", QAccessible::List},         {"QTabBar", QAccessible::PageTabList},
};

const Inert_Kind* Inert_Kind_Of(const QObject* object) {
  for (const Inert_Kind& kind : Inert_Kinds)
    if (object->inherits(kind.class_name)) return &kind;
  return nullptr;
}

bool Within_Hidden_Control(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->property(Hidden_Mark).toBool()) return true;
  return false;
}

// Reads nothing (a hidden box may hold a password), takes no text, value or action, and
// is always reported disabled and invisible.
class Hidden_Control_Accessible : public QAccessibleWidget {
 public:
  Hidden_Control_Accessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = true;
    state.invisible = true;
    state.focusable = false;
    state.focused = false;
    return state;
  }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QStringList actionNames() const override { return {}; }
  void doAction(const QString&) override {}
};

// Asked first with the object's most derived class: answering there keeps every later
// factory, Qt's own included, from building its interface.
QAccessibleInterface* Hidden_Control_Factory(const QString& class_name, QObject* object) {
  if (!object->isWidgetType() || class_name != QLatin1String(object->metaObject()->className())) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  const Inert_Kind* kind = Inert_Kind_Of(widget);
  if (!kind || !Within_Hidden_Control(widget)) return nullptr;
  return new Hidden_Control_Accessible(widget, kind->role);
}

// Interfaces are kept per control once built; one built before the mark (a screen reader
// running while the window was built) is dropped, so that the next request builds the
// inert one.
void Drop_Built_Interfaces(QWidget* control) {
  QList<QWidget*> widgets = control->findChildren<QWidget*>();
  widgets.prepend(control);
  for (QWidget* w : widgets) {
    if (!Inert_Kind_Of(w)) continue;
    QAccessibleInterface* built = QAccessible::queryAccessibleInterface(w);
    if (built && !dynamic_cast<Hidden_Control_Accessible*>(built))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
  }
}

}  // namespace

void Hide_By_Design(QWidget* control) {
  static const bool factory_installed = (QAccessible::installFactory(Hidden_Control_Factory), true);
  (void)factory_installed;
  // Marked first: hiding and disabling tell a running screen reader, which builds interfaces.
  control->setProperty(Hidden_Mark, true);
  control->hide();
  control->setEnabled(false);
  Drop_Built_Interfaces(control);
}
