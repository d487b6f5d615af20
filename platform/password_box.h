#pragma once
// Password boxes show one '*' for every character typed, whatever the style's own mark.

class QLineEdit;

void Show_As_Stars(QLineEdit* box);
