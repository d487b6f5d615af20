#pragma once
// Texts the three signalling editors share: the captions of their foot.

#include <QString>

#include "link/link_texts.h"

inline constexpr Bilingual Caption_Read{"Read", "读 取"};
inline constexpr Bilingual Caption_Write{"Write", "写  入"};
inline constexpr Bilingual Caption_Default{"Default", "默 认"};
inline constexpr Bilingual Caption_Save{"Save", "保  存"};
inline constexpr Bilingual Caption_Open{"Open", "打  开"};
inline constexpr Bilingual Caption_Close{"Close", "关  闭"};
// The two-tone and five-tone editors leave the form's Chinese caption in place.
inline constexpr Bilingual Caption_PassWord{"PassWord", "读写密码"};
