#pragma once
// The desktop font the windows were laid out for. Every control's place and size is fixed in
// twips for a small system font: 8 points, about 11 pixels to the em at 96 dots an inch, with
// narrow Latin letters and Chinese characters one em wide. Qt's default here is wider and
// taller and cuts texts off at that geometry, so the program sets its own fonts, from
// packages its scripts install, before it makes its first window.

#include <QStringList>

// First choice first: the Latin face, then the face the Chinese characters fall back to.
QStringList System_Font_Families();
inline constexpr double System_Font_Points = 8;

// The Song face that "宋体" names where no font of that name is installed.
QString Song_Face_Family();

// Makes the system font the application's font and lets "宋体" reach the Song face. Call
// once the QApplication exists, before the first window.
void Use_System_Font();
