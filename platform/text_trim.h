#pragma once
// Leading and trailing blanks (code 32) removed from typed text; tabs, no-break spaces and
// other white space stay. Two rules: the boxes that trim through UTF-8 treat two rare
// characters differently, and that reaches the file opened and the password sent, so each
// box keeps the rule it has.

#include <QString>

// Only the blanks go.
inline QString Trim_Blanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

// The blanks go, then the text passes through UTF-8 and back: a byte-order mark (U+FEFF)
// left at the front is dropped and an unpaired surrogate becomes '?'.
inline QString Trim_Blanks_Through_Utf8(const QString& text) { return QString::fromUtf8(Trim_Blanks(text).toUtf8()); }
