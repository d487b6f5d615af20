#pragma once
// Texts that windows of more than one family show, in the language of the moment. They sit
// below every window, so that an editor reads them without reaching up into the main window.

#include <array>

#include "texts/bilingual.h"

// Two-tone decode responses by code 0 to 3.
inline constexpr std::array<Bilingual, 4> Resp_Text{{
    {"0.None", "0.无"},
    {"1.Alert", "1.提醒"},
    {"2.Transpond", "2.回复"},
    {"3.Alert+Transpond", "3.提醒并回"},
}};

// Five-tone call functions by code 0 to 8.
inline constexpr std::array<Bilingual, 9> Call_Text{{
    {"0.Open Speak", "0.通话"},
    {"1.Primary Caller ID", "1.主叫"},
    {"2.Secondary Caller ID", "2.被叫"},
    {"3.Monitor", "3.监听"},
    {"4.Inspection ", "4.巡查"},
    {"5.Emergency", "5.报警"},
    {"6.Stun", "6.遥晕"},
    {"7.Kill", "7.遥毙"},
    {"8.Revive", "8.开机"},
}};
