#pragma once
// Texts that follow the language flag Lang_Chinese (nonzero: Chinese). Windows read them
// when they load; Lang_Text_Load refreshes them after the flag changed.

#include <QString>
#include <array>

// 0 Chinese window title, 1 Chinese status text, 2 English window title (the build's
// model), 3 English status text (the firm line).
extern std::array<QString, 4> Title_Text;
// The About box: title line, ownership notice, designer line, copying warning, OK, system information.
extern std::array<QString, 6> About_Text;
// Two-tone decode responses by code 0 to 3.
extern std::array<QString, 4> Resp_Text;
// Five-tone call functions by code 0 to 8.
extern std::array<QString, 9> Call_Text;

// Sets the four title texts; entry 2 comes from Current_Model.
void Title_Text_Load();
// Sets About_Text, Resp_Text and Call_Text to the language of Lang_Chinese.
void Lang_Text_Load();
