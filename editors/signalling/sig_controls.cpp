#include "editors/signalling/sig_controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

Sig_Text_Box::Sig_Text_Box(QWidget* parent) : Cell_Text_Box(parent) {}

void Sig_Text_Box::focusOutEvent(QFocusEvent* event) {
  Cell_Text_Box::focusOutEvent(event);
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  emit lost_focus();
}

Cell_List_Box* Make_Pick_List(QWidget* parent) {
  auto* list = new Cell_List_Box(parent);
  list->lineEdit()->setReadOnly(true);
  list->set_key_filter([](int) { return 0; });
  return list;
}

void Select_Clamped_To_Last(Cell_List_Box* list, int k, int last) { list->set_list_index(k > last ? last : k); }

void Select_Clamped_To_List(Cell_List_Box* list, int k) {
  if (k > list->list_count() - 1) k = list->list_count() - 1;
  list->set_list_index(k);
}

namespace {

class Double_Click_Filter : public QObject {
 public:
  Double_Click_Filter(QObject* parent, std::function<void()> handler)
      : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

void On_Grid_Double_Click(Grid* grid, std::function<void()> handler) {
  grid->viewport()->installEventFilter(new Double_Click_Filter(grid, std::move(handler)));
}
