#include "link/link_texts.h"

#include "platform/settings.h"

QString PassWord_Preset() { return Setting_Text(QStringLiteral("password_preset"), QStringLiteral("580417")); }

QString Write_PassWord_Preset() {
  return Setting_Text(QStringLiteral("write_password_preset"), QStringLiteral("729063"));
}
