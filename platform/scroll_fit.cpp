/*
 * Moves a form's direct child controls, windows aside, onto a page inside a frameless scroll area
 * that fills the form. Each control keeps its place and its shown state, and a focus change
 * scrolls the focused control into view.
 */
#include "platform/scroll_fit.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

QScrollArea* Scroll_To_Fit(QWidget* form) {
  Q_ASSERT(!form->layout());
  std::vector<QWidget*> controls;
  QRect used;
  for (QObject* child : form->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow()) continue;
    controls.push_back(control);
    used |= control->geometry();
  }
  // The gap left of and above the controls is repeated at the right and bottom: controls spanning
  // x 10 to 109 give a page width of 109 + 1 + 10 = 120.
  const QPoint margin = used.isValid() ? used.topLeft() : QPoint();

  // Built inside the form, so that the controls stay in the form's tab order.
  auto* page = new QWidget(form);
  page->setObjectName(QStringLiteral("Scroll_Fit_Page"));
  for (QWidget* control : controls) {
    // This is read before reparenting because setParent hides a widget until it is shown again.
    const bool hidden = control->isHidden();
    const QRect place = control->geometry();
    control->setParent(page);
    control->setGeometry(place);
    control->setVisible(!hidden);
  }
  page->resize(used.isValid() ? QSize(used.right() + 1 + margin.x(), used.bottom() + 1 + margin.y()) : QSize());

  auto* area = new QScrollArea(form);
  area->setObjectName(QStringLiteral("Scroll_Fit_Area"));
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setBackgroundRole(QPalette::Window);
  area->setWidgetResizable(false);
  area->setWidget(page);
  auto* fill = new QVBoxLayout(form);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(area);

  // Whatever moves the focus (keys, code, an accessibility client), the user sees where.
  QObject::connect(qApp, &QApplication::focusChanged, area, [area, page](QWidget*, QWidget* now) {
    if (!now || !page->isAncestorOf(now)) return;
    const QRect place(now->mapTo(page, QPoint(0, 0)), now->size());
    // Margins of half the control's size plus 8 pixels bring the whole control, with a small
    // border, into view.
    area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 8, place.height() / 2 + 8);
  });
  return area;
}
