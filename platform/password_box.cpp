/*
 * Sets password echo and a style-sheet password character on a line edit.
 */
#include "platform/password_box.h"

#include <QLineEdit>

void Show_As_Stars(QLineEdit* box) {
  box->setEchoMode(QLineEdit::Password);
  box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}
