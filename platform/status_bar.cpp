/*
 * Builds a QStatusBar of sunken plain-text labels, one per panel, numbered from 1. Each width is
 * stored in twips for width() to return. It is also turned into pixels as the label's preferred
 * width. The minimum width is 0, so the bar squeezes panels instead of widening the window.
 */
#include "platform/status_bar.h"

#include <QLabel>

#include "platform/screen_size.h"

namespace {

// Asks for its set width but may be squeezed, so the panels never force the window wider.
class Panel_Label : public QLabel {
 public:
  using QLabel::QLabel;
  int wanted = 0;
  QSize sizeHint() const override { return {wanted, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
};

}  // namespace

Status_Bar::Status_Bar(int panel_count, QWidget* parent) : QStatusBar(parent) {
  // No size grip, so the panels alone fill the bar.
  setSizeGripEnabled(false);
  for (int i = 0; i < panel_count; ++i) {
    auto* label = new Panel_Label(this);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    addWidget(label);
    panels_.push_back(label);
    widths_.push_back(0);
  }
}

QLabel* Status_Bar::panel(int number) const {
  if (number < 1 || number > panel_count()) return nullptr;
  // Panel number 1 is index 0; the range check above keeps the index valid.
  return panels_[static_cast<size_t>(number - 1)];
}

void Status_Bar::set_text(int number, const QString& text) {
  if (QLabel* label = panel(number)) label->setText(text);
}

QString Status_Bar::text(int number) const {
  const QLabel* label = panel(number);
  return label ? label->text() : QString();
}

void Status_Bar::set_width(int number, double twips) {
  auto* label = static_cast<Panel_Label*>(panel(number));
  if (!label) return;
  // The twips are kept as given, so width() returns the set value rather than a rounded pixel
  // count.
  widths_[static_cast<size_t>(number - 1)] = twips;
  label->wanted = Twips_To_Pixels(twips);
  // updateGeometry makes the bar's layout read the new size hint.
  label->updateGeometry();
}

double Status_Bar::width(int number) const {
  // An out-of-range panel reads as width 0.
  return panel(number) ? widths_[static_cast<size_t>(number - 1)] : 0;
}
