#pragma once
// Read-only settings: values an installation may set without a rebuild. The program
// never writes them; a missing key gives the fallback.

#include <QString>

QString Setting_Text(const QString& key, const QString& fallback);
