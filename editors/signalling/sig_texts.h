#pragma once
// Texts and small pieces the three signalling editors share: button captions, the
// refusal and warning boxes, the password box.

#include <QString>

#include "link/link_texts.h"

class QLineEdit;
class QWidget;

inline constexpr Bilingual Caption_Read{"Read", "读 取"};
inline constexpr Bilingual Caption_Write{"Write", "写  入"};
inline constexpr Bilingual Caption_Default{"Default", "默 认"};
inline constexpr Bilingual Caption_Save{"Save", "保  存"};
inline constexpr Bilingual Caption_Open{"Open", "打  开"};
inline constexpr Bilingual Caption_Close{"Close", "关  闭"};
// The two-tone and five-tone editors leave the form's Chinese caption in place.
inline constexpr Bilingual Caption_PassWord{"PassWord", "读写密码"};

// The range and code-length boxes carry a stray double quote in their English title.
inline constexpr Bilingual Title_Operate_Prompt_Quote{"Operate Prompt\"", "操作提示"};

// A warning box titled "Operate prompt" / "操作提示".
void Sig_Prompt(const Bilingual& text, QWidget* parent);
// The busy refusal of the Default, Open, Save and Close buttons.
void Sig_Busy_Box(QWidget* parent);

// The masked read/write password box with its six-digit preset; only an edit fills
// Input_PassWord.
QLineEdit* Make_PassWord_Box(QWidget* parent);
