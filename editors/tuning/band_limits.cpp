#include "editors/tuning/band_limits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "editors/tuning/adj_rules.h"
#include "image/radio_memory.h"
#include "image/text_helpers.h"
#include "platform/message_box.h"
#include "platform/text_trim.h"

namespace {

const Bilingual Text_Low_Below_Min{"Receive frequency of lower limit can't less than the lowest of work frequency. ",
                                   "下限频率不可小于该频段最低工作频率"};
const Bilingual Text_Low_Above_High{
    "Receive frequency of lower limit can't more than receive frequency of upper limit.",
    "下限频率不可大于该频段上限频率"};
const Bilingual Text_High_Above_Max{
    "Receive frequency of upper limit can't more than the highest of work frequency. ",
    "上限频率不可大于该频段最大工作频率"};
const Bilingual Text_High_Below_Low{
    "Receive frequency of lower limit can't more than receive frequency of upper limit.",
    "上限频率不可小于该频段下限频率"};

double Number(const QLineEdit* box) { return Leading_Number(box->text().toStdString()); }

}  // namespace

Band_Limit_Box::Band_Limit_Box(QWidget* form, QWidget* parent) : QLineEdit(parent), form_(form) {}

void Band_Limit_Box::keyPressEvent(QKeyEvent* event) {
  const bool makes_character =
      event->key() == Qt::Key_Backspace || (!event->text().isEmpty() && event->key() != Qt::Key_Delete);
  if (makes_character && Trim_Blanks_Through_Utf8(text()).size() > 3) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Band_Limit_Box::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A message box, a menu or another window taking the focus is no leaving of the box;
  // the application's focus widget is already the one taking it.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  QWidget* next = QApplication::focusWidget();
  if (!next || !form_->isAncestorOf(next)) return;
  if (lost_focus) lost_focus();
}

const Bilingual* Band_Limit_Refusal(bool upper, double value, double other, int lowest, int highest) {
  if (upper) {
    if (value > highest) return &Text_High_Above_Max;
    if (other > value) return &Text_High_Below_Low;
  } else {
    if (value < lowest) return &Text_Low_Below_Min;
    if (other < value) return &Text_Low_Above_High;
  }
  return nullptr;
}

Band_Limit_Boxes::Band_Limit_Boxes(QWidget* form, const Boxes& low, const Boxes& high,
                                   const std::array<int, 4>& lowest, const std::array<int, 4>& highest)
    : form_(form), low_(low), high_(high), lowest_(lowest), highest_(highest) {}

void Band_Limit_Boxes::Left(int band, bool upper) {
  if (refusing_) return;
  const double value = Number(upper ? high_[band] : low_[band]);
  const double other = Number(upper ? low_[band] : high_[band]);
  if (const Bilingual* refusal = Band_Limit_Refusal(upper, value, other, lowest_[band], highest_[band])) {
    Refuse(band, upper, *refusal);
  } else {
    Store();
  }
}

// The box takes the band's own limit and nothing is stored. The focus goes back only when
// that limit passes the order check against the other box: with 0 or 28305 there (cells a
// radio left blank), holding it would bring the same message at every leaving, and the
// other box, the only one that can put the band right, could never be reached.
void Band_Limit_Boxes::Refuse(int band, bool upper, const Bilingual& message) {
  // The focus moves while the box runs and when it comes back: no other box is left then.
  // The window may close meanwhile, and these limits go with it.
  const QPointer<QWidget> alive(form_);
  refusing_ = true;
  Warning_Box(message, Title_Operate_Prompt_Capital_P, form_);
  if (!alive) return;
  Band_Limit_Box* box = upper ? high_[band] : low_[band];
  const int reset = upper ? highest_[band] : lowest_[band];
  box->setText(QString::number(reset));
  const double other = Number(upper ? low_[band] : high_[band]);
  if (upper ? other <= reset : other >= reset) box->setFocus();
  refusing_ = false;
}

// All eight boxes, edited or not. A box whose number does not round to three digits
// (28305 shown for a blank radio's 255s, say) leaves its cells as they are: a typed limit
// never puts anything but a digit into a cell that the write sends.
void Band_Limit_Boxes::Store() {
  for (int j = 0; j < 4; ++j) {
    Store_Band_Limit(Memory.Adj_Data, j, false, Number(low_[j]));
    Store_Band_Limit(Memory.Adj_Data, j, true, Number(high_[j]));
  }
}
