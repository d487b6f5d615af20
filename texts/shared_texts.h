#pragma once
// Texts that windows of more than one family show, in the language of the moment. They sit
// below every window, so that an editor reads them without reaching up into the main window.

#include <QString>
#include <array>
#include <cstddef>

// One text in English and in Chinese (UTF-8).
struct Text_Pair {
  const char* english;
  const char* chinese;
};

// Sets each text to its pair's form in the chosen language.
template <size_t N>
void Load_Texts(std::array<QString, N>& texts, const Text_Pair (&pairs)[N], bool chinese) {
  for (size_t i = 0; i < N; ++i) texts[i] = QString::fromUtf8(chinese ? pairs[i].chinese : pairs[i].english);
}

// Two-tone decode responses by code 0 to 3.
extern std::array<QString, 4> Resp_Text;
// Five-tone call functions by code 0 to 8.
extern std::array<QString, 9> Call_Text;

// Sets Resp_Text and Call_Text to Chinese or English.
void Shared_Texts_Load(bool chinese);
