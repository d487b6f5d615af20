#pragma once
// Texts that follow the language flag Language.Lang_Chinese (nonzero: Chinese). Windows read them
// when they load; Lang_Text_Load refreshes them after the flag changed.

#include <QString>
#include <array>

#include "texts/bilingual.h"
#include "texts/shared_texts.h"  // Resp_Text and Call_Text, which Lang_Text_Load sets too

// 0 Chinese window title, 1 Chinese status text, 2 English window title (the build's
// model), 3 English status text (the firm line).
extern std::array<QString, 4> Title_Text;
// The About box: title line, ownership notice, designer line, copying warning, OK, system information.
extern std::array<QString, 6> About_Text;

// Sets the four title texts; entry 2 comes from Memory.Current_Model.
void Title_Text_Load();
// Sets About_Text, Resp_Text and Call_Text to the language of Language.Lang_Chinese.
void Lang_Text_Load();
