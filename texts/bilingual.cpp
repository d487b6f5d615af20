/*
 * Holds the global language setting and turns each bilingual text, and warning boxes, into that
 * language.
 */
#include "texts/bilingual.h"

#include "platform/message_box.h"

Ui_Language Language;

QString Bilingual::text() const {
  return Language.Lang_Chinese ? QString::fromUtf8(chinese) : QString::fromUtf8(english);
}

void Warning_Box(const Bilingual& text, const Bilingual& title, QWidget* parent) {
  Warning_Box(text.text(), title.text(), parent);
}
