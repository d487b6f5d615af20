/*
 * Heading_Label paints its text as words, split wherever two or more spaces run together, and
 * centres each word over the check box mark, the option button mark, or the middle of its matching
 * column widget. When the number of words differs from the number of columns, or a column has been
 * deleted, it paints as an ordinary QLabel. An event filter on each column repaints the label when
 * that column moves, resizes, shows, hides or changes style.
 */
#include "platform/heading_label.h"

#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The middle of what a user sees of the control: a check box's or an option button's box,
// or the control's own middle; x in the coordinates of `in`.
int Mark_Centre_X(const QWidget* control, const QWidget* in) {
  QRect mark = control->rect();
  const bool check = qobject_cast<const QCheckBox*>(control) != nullptr;
  if (check || qobject_cast<const QRadioButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = static_cast<const QAbstractButton*>(control)->text();
    mark = control->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                            &option, control);
  }
  const QPointF centre = QRectF(mark).center();
  // Mapping through global coordinates works even when the control is not a child of the label.
  return qRound(in->mapFromGlobal(control->mapToGlobal(centre)).x());
}

}  // namespace

Heading_Label::Heading_Label(QWidget* parent) : QLabel(parent) {}

void Heading_Label::set_columns(const QList<QWidget*>& columns) {
  // The filter is removed from the previous columns; QPointer skips any that have been deleted.
  for (const QPointer<QWidget>& old : columns_)
    if (old) old->removeEventFilter(this);
  columns_.clear();
  for (QWidget* column : columns) {
    columns_ << column;
    column->installEventFilter(this);
  }
  update();
}

QStringList Heading_Label::words() const {
  // Single spaces stay inside a word: "Last name  Age" gives "Last name" and "Age".
  static const QRegularExpression run(QStringLiteral(" {2,}"));
  QStringList out;
  for (const QString& part : text().split(run, Qt::SkipEmptyParts))
    if (!part.trimmed().isEmpty()) out << part.trimmed();
  return out;
}

QString Heading_Label::word_over(const QWidget* column) const {
  const QStringList list = words();
  if (list.size() != columns_.size()) return {};
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i] == column) return list[i];
  return {};
}

std::vector<QRect> Heading_Label::word_rects() const { return rects_of(words()); }

std::vector<QRect> Heading_Label::rects_of(const QStringList& list) const {
  // An empty result is what makes paintEvent fall back to the plain QLabel painting.
  if (columns_.isEmpty() || list.size() != columns_.size()) return {};
  const QRect room = contentsRect();
  std::vector<QRect> rects;
  for (int i = 0; i < list.size(); ++i) {
    if (!columns_[i]) return {};
    const int width = fontMetrics().horizontalAdvance(list[i]);
    const int centre = Mark_Centre_X(columns_[i], this);
    // The rectangle is exactly as wide as the text and as tall as the contents, centred on the
    // mark: a 40-pixel word over a centre at 100 starts at x 80.
    rects.emplace_back(centre - width / 2, room.top(), width, room.height());
  }
  return rects;
}

void Heading_Label::paintEvent(QPaintEvent* event) {
  const QStringList list = words();
  const std::vector<QRect> rects = rects_of(list);
  if (rects.empty()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  // Each word is centred across its rectangle, and its vertical position follows the label's own
  // alignment.
  const int flags = Qt::AlignHCenter | int(alignment() & Qt::AlignVertical_Mask);
  for (size_t i = 0; i < rects.size(); ++i)
    style()->drawItemText(&painter, rects[i], flags, palette(), isEnabled(), list[int(i)], foregroundRole());
}

// The words follow their columns.
bool Heading_Label::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::StyleChange: update(); break;
    default: break;
  }
  return QLabel::eventFilter(watched, event);
}
