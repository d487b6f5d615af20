#include "platform/hidden_control.h"

#include <QWidget>

void Hide_By_Design(QWidget* control) {
  control->hide();
  control->setEnabled(false);
}
