/*
 * Keeps the two-tone response texts and five-tone call texts as QString arrays, filled from fixed
 * English and Chinese pairs each time Shared_Texts_Load is called.
 */
#include "texts/shared_texts.h"

std::array<QString, 4> Resp_Text;
std::array<QString, 9> Call_Text;

namespace {

constexpr Text_Pair Resp_Pairs[4] = {
    {"0.None", "0.无"},
    {"1.Alert", "1.提醒"},
    {"2.Transpond", "2.回复"},
    {"3.Alert+Transpond", "3.提醒并回"},
};

constexpr Text_Pair Call_Pairs[9] = {
    {"0.Open Speak", "0.通话"},
    {"1.Primary Caller ID", "1.主叫"},
    {"2.Secondary Caller ID", "2.被叫"},
    {"3.Monitor", "3.监听"},
    {"4.Inspection ", "4.巡查"},
    {"5.Emergency", "5.报警"},
    {"6.Stun", "6.遥晕"},
    {"7.Kill", "7.遥毙"},
    {"8.Revive", "8.开机"},
};

}  // namespace

// Passes one flag to both tables, so the two always come out in the same language.
void Shared_Texts_Load(bool chinese) {
  Load_Texts(Resp_Text, Resp_Pairs, chinese);
  Load_Texts(Call_Text, Call_Pairs, chinese);
}
