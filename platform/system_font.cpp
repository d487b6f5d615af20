/*
 * Sets the application font from the family list and point size, then maps the Song face name to
 * the bundled family when no font of that name is installed.
 */
#include "platform/system_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

QStringList System_Font_Families() { return {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("WenQuanYi Zen Hei")}; }

QString Song_Face_Family() { return QStringLiteral("AR PL UMing CN"); }

void Use_System_Font() {
  QFont font;
  font.setFamilies(System_Font_Families());
  font.setPointSizeF(System_Font_Points);
  QApplication::setFont(font);
  // A machine with a real "宋体" keeps it.
  const QString song = QStringLiteral("宋体");
  // The substitution is added only when the name is missing, so an installed font of that name is
  // used as it is.
  if (!QFontDatabase::families().contains(song)) QFont::insertSubstitution(song, Song_Face_Family());
}
