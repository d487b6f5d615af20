#pragma once
// The user-interface language and the one text type every window shows: an English and a
// Chinese form, chosen at the moment the text is shown.

#include <QString>
#include <array>
#include <cstddef>

class QWidget;

// Nonzero Lang_Chinese selects the Chinese texts; the program starts in English.
struct Ui_Language {
  int Lang_Chinese = 0;
};
extern Ui_Language Language;

struct Bilingual {
  const char* english;
  const char* chinese;  // UTF-8
  QString text() const;  // by Language.Lang_Chinese
};

// Each text of a table in the language of the moment.
template <std::size_t N>
std::array<QString, N> Texts_Of(const std::array<Bilingual, N>& table) {
  std::array<QString, N> texts;
  for (std::size_t i = 0; i < N; ++i) texts[i] = table[i].text();
  return texts;
}

// The warning box in the language of the moment.
void Warning_Box(const Bilingual& text, const Bilingual& title, QWidget* parent = nullptr);

// Box titles: which capitalisation a message takes varies from message to message, so
// the names say it.
inline constexpr Bilingual Title_Operate_prompt_lower_p{"Operate prompt", "操作提示"};
inline constexpr Bilingual Title_Operate_Prompt_Capital_P{"Operate Prompt", "操作提示"};
// The signalling range and code-length boxes carry a stray double quote in their English title.
inline constexpr Bilingual Title_Operate_Prompt_Quote{"Operate Prompt\"", "操作提示"};
