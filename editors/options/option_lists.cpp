/*
 * Answers, for each selection list of the option editor, its items in English or Chinese, by
 * looking the list's name up in one table. Each table row names one or more controls that share an
 * item list and holds a maker: a function that returns that list for either language. The helpers
 * below build the makers. Most capture both language forms when the table is built; Tone_Items
 * builds its list on each call. The table is a function-local static made on its first use, and
 * Option_List_Items is the only way in.
 */
#include "editors/options/option_lists.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "editors/options/option_codes.h"
#include "image/text_helpers.h"
#include "image/tone_codec.h"

namespace {

using Maker = std::function<QStringList(bool chinese)>;

// Converts each UTF-8 literal in order; no literals give an empty list.
QStringList Texts(std::initializer_list<const char*> texts) {
  QStringList out;
  for (const char* t : texts) out << QString::fromUtf8(t);
  return out;
}

// The same items in both languages, or a Chinese list of its own.
Maker Words(std::initializer_list<const char*> english, std::initializer_list<const char*> chinese = {}) {
  // An empty Chinese list means "the same as English", so a list cannot be made empty in Chinese
  // alone. The step list, for example, gives the same six items in both languages.
  QStringList en = Texts(english), zh = chinese.size() ? Texts(chinese) : en;
  // The lambda copies both lists, so the maker keeps its items after the initializer lists are
  // gone.
  return [en, zh](bool c) { return c ? zh : en; };
}

// Lists whose Chinese form differs only in the first item.
Maker First_Differs(std::initializer_list<const char*> english, const char* chinese_first) {
  QStringList en = Texts(english), zh = en;
  // The English list must not be empty. Every use in the table starts with "OFF", which this call
  // replaces.
  zh[0] = QString::fromUtf8(chinese_first);
  return [en, zh](bool c) { return c ? zh : en; };
}

QStringList Numbers(int first, int last, int step = 1) {
  QStringList out;
  // Both ends are included, and step must be positive or the loop never ends. For example,
  // Numbers(15, 600, 15) gives 15, 30, …, 600, which is 40 items.
  for (int v = first; v <= last; v += step) out << QString::number(v);
  return out;
}

Maker Same(QStringList items) {
  return [items](bool) { return items; };
}

// "OFF" (in Chinese the given word) and then numbers.
Maker Off_Then(int first, int last, int step, const char* chinese_off) {
  // Index 0 is the off word. For example, Off_Then(30, 300, 30, …) gives OFF, 30, 60, …, 300,
  // which is 11 items.
  QStringList en = QStringList{QStringLiteral("OFF")} + Numbers(first, last, step);
  QStringList zh = en;
  zh[0] = QString::fromUtf8(chinese_off);
  return [en, zh](bool c) { return c ? zh : en; };
}

Maker Tone_Items() {
  return [](bool c) {
    QStringList out{c ? QString::fromUtf8("关") : QStringLiteral("OFF")};
    // Entry 0 of Tone_List is replaced by the off word, so the list keeps Tone_List_Count items
    // and its indices line up with Tone_List's.
    for (int i = 1; i < Tone_List_Count; ++i) out << QString::fromStdString(Trimmed(Tone_List[i]));
    return out;
  };
}

Maker Offset_Items_All() {
  QStringList items;
  for (int i = 0; i < Offset_Items; ++i) items << Offset_Item_Text(i);
  return Same(items);
}

Maker Alarm_Channels() {
  QStringList items;
  // Gives "CH-000" to "CH-199", zero-padded to three digits, so an item's index equals its channel
  // number.
  for (int ch = 0; ch < 200; ++ch) items << QStringLiteral("CH-%1").arg(ch, 3, 10, QLatin1Char('0'));
  return Same(items);
}

// One row: the controls that share the maker items.
struct List_Row {
  std::vector<const char*> controls;
  Maker items;
};

// Shared by every plain switch list: index 0 is off, index 1 is on.
const Maker Off_On = Words({"OFF", "ON"}, {"关闭", "开启"});
const Maker Colours = Words({"Black", "White", "Red", "Blue", "Green", "Yellow", "Indigo", "Purple", "Gray"},
                            {"黑色", "白色", "红色", "蓝色", "绿色", "黄色", "青色", "紫色", "灰色"});

const std::vector<List_Row>& List_Table() {
  // The first row that names a control wins, so a name listed twice only ever gets its first row's
  // items.
  static const std::vector<List_Row> table = {
      // The two area frames.
      {{"Combo_txp_a", "Combo_txp_b"}, Words({"HIGH", "LOW"}, {"高功率", "低功率"})},
      {{"Combo_r_ctdcs_a", "Combo_t_ctdcs_a", "Combo_r_ctdcs_b", "Combo_t_ctdcs_b"}, Tone_Items()},
      {{"Combo_wn_a", "Combo_wn_b"}, Words({"WIDE", "NARROR"}, {"宽带", "窄带"})},
      {{"Combo_sft_d_a", "Combo_sft_d_b"}, Words({"OFF", "+", "-"}, {"关", "加频", "减频"})},
      {{"Combo_Offset_A", "Combo_offset_b"}, Offset_Items_All()},
      {{"Combo_step_a", "Combo_step_b"},
       Words({"2.50 KHZ", "5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"})},
      {{"Combo_Optsig_a", "Combo_OptSig_b"}, First_Differs({"OFF", "DTMF", "2TONE", "5TONE"}, "关")},
      {{"Combo_Spmute_a", "Combo_Spmute_b"},
       Words({"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"}, {"哑音", "哑音与可选信令", "哑音或可选信令"})},
      {{"Combo_S_info_a", "Combo_S_info_b"}, Same(Numbers(1, 15))},
      {{"Combo_Scr_a", "Combo_Scr_b"}, Off_On},
      // The option bytes.
      {{"Combo_Tdr"},
       First_Differs({"OFF", "M+A", "M+B", "M+C", "M+D", "M+A+B", "M+A+C", "M+A+D", "M+B+C", "M+B+D", "M+C+D",
                      "M+A+B+C", "M+A+B+D", "M+B+C+D", "M+A+B+C+D"},
                     "关闭")},
      {{"Combo_Sql"}, Same(Numbers(0, 9))},
      {{"Combo_tot"}, Same(Numbers(15, 600, 15))},
      {{"Combo_Apo"}, Off_Then(30, 300, 30, "关闭")},
      {{"Combo_Abr"}, Off_Then(1, 50, 1, "关")},
      {{"Combo_Beep", "Combo_Bcl", "Combo_Sc_Add", "Combo_Autolk", "Combo_STE"}, Off_On},
      {{"Combo_Dtmfst"},
       Words({"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone", "KB DTMFST + Send ANI DTMFST"},
             {"关闭", "按键侧音", "发身份码侧音", "按键侧音+发身份码侧音"})},
      {{"Combo_Ptt_id"}, Words({"OFF", "BOT", "EOT", "BOTH"}, {"关", "按下发码", "松开发码", "两者均发"})},
      {{"Combo_Ptt_lt"}, Same(Numbers(0, 30))},
      {{"Combo_Sc_rev"}, Words({"TO", "CO", "SE"}, {"时间", "载波", "搜索"})},
      {{"Combo_Emc_Tp"}, Words({"Alarm", "Transpond", "Both"}, {"现场", "远程", "现场+远程"})},
      {{"Combo_Emc_Ch"}, Alarm_Channels()},
      {{"Combo_ring"}, Off_Then(1, 10, 1, "关")},
      {{"Combo_MDF_A", "Combo_MDF_B", "Combo_MDF_C", "Combo_MDF_D"},
       Words({"Channel+Frequency", "Channel", "Channel+Name"}, {"频率+信道号", "信道号", "信道名称+信道号"})},
      {{"Combo_ANI_L"}, Same(Numbers(3, 5))},
      {{"Combo_REP_S"}, Words({"1000Hz", "1450Hz", "1750Hz", "2100Hz"})},
      {{"Combo_REP_M"}, First_Differs({"OFF", "CARRI", "CTDCS", "TONE", "DTMF"}, "关")},
      {{"Combo_TDR_AB"}, Off_Then(1, 50, 1, "关")},
      {{"Combo_RP_STE", "Combo_RPT_DL"}, Off_Then(1, 10, 1, "关闭")},
      {{"Combo_Language"}, Words({"English", "Chinese"}, {"英文", "中文"})},
      {{"Combo_Tx_Disp"}, Words({"Power", "MIC Volume "}, {"功率", "话咪音量"})},
      {{"Combo_Dtmf_Gain"}, Same(Numbers(0, 60))},
      {{"Combo_stat1_Fc", "Combo_Stat1_Bc", "Combo_Main_Fc", "Combo_Main_Bc", "Combo_Menu_Fc", "Combo_Menu_Bc",
        "Combo_Rx_Fc", "Combo_Tx_Fc", "Combo_Stat2_Fc", "Combo_Stat2_Bc"},
       Colours},
  };
  return table;
}

}  // namespace

// Searches row by row and name by name, and calls the maker on each request. The match is
// case-sensitive, so "Combo_offset_a" would not find "Combo_Offset_A".
QStringList Option_List_Items(const QString& control, bool chinese) {
  for (const List_Row& row : List_Table()) {
    for (const char* name : row.controls)
      if (control == QLatin1String(name)) return row.items(chinese);
  }
  // An empty list for a name that no row holds.
  return {};
}
