#include "app/lang_texts.h"

#include "image/shared_tables.h"
#include "texts/shared_texts.h"

std::array<QString, 4> Title_Text;
std::array<QString, 6> About_Text;

namespace {

constexpr Text_Pair About_Pairs[6] = {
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
};

}  // namespace

void Title_Text_Load() {
  Title_Text[0] = QString::fromUtf8("KD Parvello PV-330 四段/两段 彩屏显示系列车载电台编程软件");
  Title_Text[1] = QString();
  Title_Text[2] = QString::fromUtf8(Memory.Current_Model->english_title);
  Title_Text[3] = QString::fromUtf8("Varnhale Communication Co., Ltd.");
}

void Lang_Text_Load() {
  const bool chinese = Language.Lang_Chinese != 0;
  Load_Texts(About_Text, About_Pairs, chinese);
  Shared_Texts_Load(chinese);
}
