#include "editors/signalling/sig_texts.h"

#include <QLineEdit>

#include "link/protocol.h"
#include "platform/password_box.h"

QLineEdit* Make_PassWord_Box(QWidget* parent) {
  auto* box = new QLineEdit(PassWord_Preset(), parent);
  Show_As_Stars(box);
  box->setAlignment(Qt::AlignCenter);
  // The preset text is not a typed password: only an edit reaches the shared table.
  QObject::connect(box, &QLineEdit::textChanged, box, [](const QString& text) { PassWord_Box_Change(text); });
  return box;
}
