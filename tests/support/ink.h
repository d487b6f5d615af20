#pragma once
// Where a control really drew something a user can see: the runs of pixel columns of its
// image that hold ink (a pixel clearly darker than a window's light grey, so that the
// anti-aliased edges of thin strokes count). Words apart by more than a few blank
// columns come out as runs of their own; the letters of one word join.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <vector>

struct Ink_Run {
  int left = 0, right = 0;  // columns, both inked, in the control's coordinates
  int width() const { return right - left + 1; }
  double centre() const { return (left + right) / 2.0; }
};

// Runs apart by fewer than `gap` blank columns count as one.
inline std::vector<Ink_Run> Ink_Runs(QWidget* control, int gap = 6) {
  const QImage image = control->grab().toImage();
  std::vector<Ink_Run> runs;
  for (int x = 0; x < image.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y) ink = qGray(image.pixel(x, y)) < 200;
    if (!ink) continue;
    if (!runs.empty() && x - runs.back().right <= gap) runs.back().right = x;
    else runs.push_back({x, x});
  }
  return runs;
}
