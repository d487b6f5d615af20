#pragma once
// The main window's title texts and the About box's texts.

#include <QString>
#include <array>

#include "texts/bilingual.h"

// 0 Chinese window title, 1 Chinese status text, 2 English window title (the model of
// Memory.Current_Model), 3 English status text (the firm line).
std::array<QString, 4> Title_Text();

// The About box: title line, ownership notice, designer line, copying warning, OK, system information.
inline constexpr std::array<Bilingual, 6> About_Text{{
    {"Varnhale RM Series Mobile Two Way Radio Program Software",
     "Varnhale RM 系列车载电台编程软件"},
    {"Copyright (C) 2009-2014 Varnhale Communication Co., Ltd. All rights reserved.",
     "版权所有 (C) 2009-2014 Varnhale 通讯有限公司，保留一切权利。"},
    {"Software designed by Varnhale Communication Co., Ltd.",
     "软件设计：Varnhale 通讯有限公司"},
    {"Warning: this program is protected by copyright. Copying it, passing it on or "
     "publishing it, in whole or in part, without written permission of Varnhale "
     "Communication Co., Ltd. is not allowed. Offenders will be held liable.",
     "警告：本程序受著作权保护。未经 Varnhale 通讯有限公司书面许可，不得复制、转让或发布"
     "本程序的全部或任何部分。违者必究。"},
    {"Confirm", "确定"},
    {"System Information(&S)...", "系统信息(&S)..."},
}};
