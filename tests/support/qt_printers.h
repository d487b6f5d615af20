#pragma once
// Teaches GoogleTest to print a QString as its text, so a failed comparison shows two
// texts and not two byte dumps. radio_add_test includes this header into every test
// source; without Qt on the include path it declares nothing.

#if __has_include(<QString>)

#include <QString>
#include <cstdio>
#include <ostream>

// In quotes, as UTF-8, with control characters, quotes and backslashes escaped so that
// a tab or a trailing blank is visible.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"';
  for (const char c : text.toStdString()) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': *os << "\\\""; break;
      case '\\': *os << "\\\\"; break;
      case '\n': *os << "\\n"; break;
      case '\r': *os << "\\r"; break;
      case '\t': *os << "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", byte);
          *os << hex;
        } else {
          *os << c;
        }
    }
  }
  *os << '"';
}

#endif
