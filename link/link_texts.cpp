#include "link/link_texts.h"

#include "image/shared_tables.h"
#include "platform/message_box.h"
#include "platform/settings.h"

QString Bilingual::text() const {
  return Lang_Chinese ? QString::fromUtf8(chinese) : QString::fromUtf8(english);
}

void Warning_Box(const Bilingual& text, const Bilingual& title, QWidget* parent) {
  Warning_Box(text.text(), title.text(), parent);
}

QString PassWord_Preset() { return Setting_Text(QStringLiteral("password_preset"), QStringLiteral("580417")); }

QString Write_PassWord_Preset() {
  return Setting_Text(QStringLiteral("write_password_preset"), QStringLiteral("729063"));
}
