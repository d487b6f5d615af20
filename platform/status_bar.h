#pragma once
// A status bar of numbered panels, 1 first, each a sunken text with a width of its own.
// A panel number outside the bar is ignored (reads as empty).

#include <QStatusBar>
#include <vector>

class QLabel;

class Status_Bar : public QStatusBar {
  Q_OBJECT
 public:
  explicit Status_Bar(int panel_count, QWidget* parent = nullptr);

  int panel_count() const { return static_cast<int>(panels_.size()); }
  void set_text(int panel, const QString& text);
  QString text(int panel) const;
  // Widths in twips; the panels keep their order and shrink together when the window is narrower.
  void set_width(int panel, double twips);
  double width(int panel) const;

 private:
  QLabel* panel(int number) const;
  std::vector<QLabel*> panels_;
  std::vector<double> widths_;
};
