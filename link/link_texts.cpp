#include "link/link_texts.h"

#include "image/shared_tables.h"

QString Bilingual::text() const {
  return Lang_Chinese ? QString::fromUtf8(chinese) : QString::fromUtf8(english);
}
