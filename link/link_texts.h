#pragma once
// Texts of the radio link that several windows share.

#include <QString>

#include "texts/bilingual.h"

// Port-open failure of the main window (and of the editors that share its wording).
inline constexpr Bilingual Text_Port_Open_Error{"Communication Port Open Error ！",
                                                "通讯端口打开错误，请正确设置通讯端口 ！"};
// Port-open failure of the read, write and password dialogs and the channel and FM editors.
inline constexpr Bilingual Text_Port_Setting_Error{
    "Communication port is error, please setting right communication port . ！",
    "通讯端口打开错误，请正确设置通讯端口 ！"};

inline constexpr Bilingual Text_Busy{"Read-write operating with transceiver .",
                                     "正在与对讲机进行读写操作 ！"};
inline constexpr Bilingual Text_Close_Refused{"Read-write operating，don't close the window. ,",
                                              "正在进行读写操作,请勿关窗口 ！,"};
// The editors' own close (title-bar box, or Close in some editors) while their transfer runs:
// one blank less than the Close button's refusal above.
inline constexpr Bilingual Text_Unload_Busy{"Read-write operating，don't close the window.,",
                                            "正在进行读写操作,请勿关窗口 ！,"};
inline constexpr Bilingual Text_Clear_Refused{"Read-write operating，don't clear operate .,",
                                              "正在进行读写操作,请勿进行清除操作 ！,"};
inline constexpr Bilingual Text_Connecting{"Connecting with transceiver. ", "正在与对讲机联络 ！"};
inline constexpr Bilingual Text_PassWord_Error{"PassWord Error, Reading Stop",
                                               "读写数据命令字错误，禁止读出"};
inline constexpr Bilingual Text_Fail_Connect{"Fail connect with transceiver.", "与对讲机联络失败 ！"};
// The failure text in a window's own label.
inline constexpr Bilingual Text_Fault_Label{"Communication fault.", "与对讲机通讯故障 ！"};
// The failure text in the main window's status bar.
inline constexpr Bilingual Text_Fault_Panel{"Communication fault.", "联机故障 ！"};
inline constexpr Bilingual Text_Stat_Label{"Stat:", "状态:"};
// The box that ends an editor's read of its region.
inline constexpr Bilingual Text_Region_Read_Done{"Complete reading the data from transceiver.",
                                                 "从对讲机中读取数据完毕 ！"};

// A transfer's progress label: "Reading 3 Data Block", "Writing  12  Data Block".
QString Reading_Label(int block);
QString Writing_Label(int block);

// Preset texts of the password boxes. They are not typed passwords (only an edit fills
// Link_Setup.Input_PassWord), but they look like one, so they live in a setting rather than in the code.
QString PassWord_Preset();        // the read dialog's and the editors' boxes
QString Write_PassWord_Preset();  // the write dialog's box
