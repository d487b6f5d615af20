/*
 * Reads each key anew from a user-scope INI file, returning fallback when the key is absent.
 */
#include "platform/settings.h"

#include <QSettings>

QString Setting_Text(const QString& key, const QString& fallback) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varnhale"),
                     QStringLiteral("radio_programmer"));
  return settings.value(key, fallback).toString();
}
