#pragma once
// Page 4 of the tuning editor: the eight band-limit boxes, lower and upper by band, and the
// check that runs when one is left: a limit outside the band or across the other limit is
// refused, anything else stores all eight boxes into the tuning table.

#include <QLineEdit>
#include <array>
#include <functional>

#include "link/link_texts.h"

class QWidget;

// A band-limit box: once its text (blanks trimmed) is longer than three characters every
// key that makes a character is discarded, Backspace included; Delete still works. Its
// lost-focus handler runs when the focus moves to another control of the same window.
class Band_Limit_Box : public QLineEdit {
 public:
  explicit Band_Limit_Box(QWidget* form, QWidget* parent);
  std::function<void()> lost_focus;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QWidget* form_ = nullptr;
};

// Why a band's lower (or upper) limit `value` is refused when its box is left, with `other`
// in the band's other box and the band's lowest and highest MHz: below the lowest (above
// the highest), or above the upper (below the lower) limit. Nothing when it may be stored.
const Bilingual* Band_Limit_Refusal(bool upper, double value, double other, int lowest, int highest);

// Page 4's eight band-limit boxes, lower and upper by band, with each band's lowest and
// highest MHz (the window's own arrays, read when a box is left).
class Band_Limit_Boxes {
 public:
  using Boxes = std::array<Band_Limit_Box*, 4>;
  Band_Limit_Boxes(QWidget* form, const Boxes& low, const Boxes& high, const std::array<int, 4>& lowest,
                   const std::array<int, 4>& highest);

  // A box of band 0..3 was left: refuse its limit, or store all eight boxes into Memory.Adj_Data.
  void Left(int band, bool upper);

 private:
  void Refuse(int band, bool upper, const Bilingual& message);
  void Store();

  QWidget* form_ = nullptr;
  const Boxes& low_;
  const Boxes& high_;
  const std::array<int, 4>& lowest_;
  const std::array<int, 4>& highest_;
  bool refusing_ = false;  // a box is being refused
};
