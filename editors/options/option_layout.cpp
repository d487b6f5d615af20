/*
 * Describes the editor's four frames of captioned rows in a static table and builds them into a
 * window. Each row gets a right-aligned label on the left and a control on the right: a text box
 * when its name begins "Text_", otherwise a pick-only list. Other code finds these controls by the
 * names in the table, so the names tie the table to the window. Captions are chosen by language
 * once, at build time.
 */
#include "editors/options/option_layout.h"

#include <QGroupBox>
#include <QLabel>

#include "editors/options/option_text_box.h"
#include "platform/grid.h"
#include "platform/screen_size.h"

// Built once, on the first call, and kept for the program's life, so the returned reference stays
// valid. Each entry holds the frame's name, left, top, width and height in twips, and its rows;
// each row holds its top, label name, control name, control width and caption.
const std::vector<Frame_Layout>& Frames() {
  static const std::vector<Frame_Layout> frames = {
      {"Frame5", 120, 120, 3855, 7695,
       {{240, "Label_Tdr", "Combo_Tdr", 1335, {"TMR", "多频守侯"}},
        {600, "Label_Sql", "Combo_Sql", 975, {"Squelch Level", "静噪电平"}},
        {960, "Label_Tot", "Combo_tot", 975, {"Time Out Timer(TOT)[S]", "发射超时定时器（秒）"}},
        {1320, "Label_Apo", "Combo_Apo", 975, {"APO[minutes]", "自动关机[分钟]"}},
        {1680, "Label_Abr", "Combo_Abr", 975, {"ABR", "自动背光"}},
        {2040, "Label_Beep", "Combo_Beep", 975, {"Beep", "操作提示音"}},
        {2400, "Label_Stdtmf", "Combo_Dtmfst", 2535, {"DTMF-ST", "DTMF侧音"}},
        {2760, "Label_Bcl", "Combo_Bcl", 975, {"BCL", "遇忙禁发"}},
        {3120, "Label_Sc_Add", "Combo_Sc_Add", 975, {"Scan Add", "扫描添加"}},
        {3480, "Label_Scan_rev", "Combo_Sc_rev", 975, {"Scan_Rev", "扫描方式"}},
        {3840, "Label_Ptt_Lt", "Combo_Ptt_lt", 975, {"PTT_Delay", "发ID延迟"}},
        {4200, "Label_Emc_tp", "Combo_Emc_Tp", 975, {"Alarm Type", "报警模式"}},
        {4560, "Label_Emc_ch", "Combo_Emc_Ch", 975, {"Alarm Channel", "报警信道"}},
        {4920, "Label_Ring", "Combo_ring", 975, {"Ring_Time", "振铃时间"}},
        {5280, "Label_MDF_A", "Combo_MDF_A", 1815, {"A Channel Disp Way", "A 区信道显示方式"}},
        {5640, "Label_MDF_B", "Combo_MDF_B", 1815, {"B Channel Disp Way", "B 区信道显示方式"}},
        {6000, "Label_MDF_C", "Combo_MDF_C", 1815, {"C Channel Disp Way", "C 区信道显示方式"}},
        {6360, "Label_MDF_D", "Combo_MDF_D", 1815, {"D Channel Disp Way", "D 区信道显示方式"}},
        {6840, "Label_Tdr_AB", "Combo_TDR_AB", 1815, {"TDR Return AB ", "双守返回主频"}},
        {7320, "Label_Autolk", "Combo_Autolk", 975, {"Auto Lock", "自动锁"}}}},
      {"Frame4", 4080, 5760, 3015, 2055,
       {{240, "Label_STE", "Combo_STE", 975, {"Tail noise Clear ", "尾音消除"}},
        {600, "Label_RP_STE", "Combo_RP_STE", 975, {"RPT noise Clear", "过中继消尾音"}},
        {960, "Label_RPT_DL", "Combo_RPT_DL", 975, {"RPT noise(ms)", "过中继证实音"}},
        {1320, "Label_ANI", "Text_ANI", 1215, {"ANI", "身份码"}},
        {1680, "Label_ANI_L", "Combo_ANI_L", 1215, {"Lang", "身份码长"}}}},
      {"Frame6", 7200, 5760, 3015, 2055,
       {{240, "Label_REP_S", "Combo_REP_S", 1215, {"Relay Signal ", "中继激活信令"}},
        {600, "Label_REP_M", "Combo_REP_M", 1215, {"Relay Condition ", "中继转发条件"}},
        {960, "Label_ptt_id", "Combo_Ptt_id", 1215, {"PTT_ID", "PTT_ID"}},
        {1320, "Label_Send_Begin", "Text_PttId_Begin", 855, {"Press PTT to Send", "按下发码"}},
        {1680, "Label_Send_End", "Text_PttId_End", 855, {"Release PTT to Send", "松开发码"}}}},
      {"Frame2", 10320, 2880, 3375, 4935,
       {{240, "Label_Stat1_Fc", "Combo_stat1_Fc", 1215, {"Above Stat Fore Color", "上状态栏前景色"}},
        {600, "Label_Stat1_Bc", "Combo_Stat1_Bc", 1215, {"Above Stat Back Color", "上状态栏背景色"}},
        {960, "Label_Main_Fc", "Combo_Main_Fc", 1215, {"Main Fore Color", "主界面前景色"}},
        {1320, "Label_Main_Bc", "Combo_Main_Bc", 1215, {"Main Back Color", "主界面背景色"}},
        {1680, "Label_Menu_Fc", "Combo_Menu_Fc", 1215, {"Menu Fore Color", "菜单显示前景色"}},
        {2040, "Label_Menu_Bc", "Combo_Menu_Bc", 1215, {"Menu Back Color", "菜单显示背景色"}},
        {2400, "Label_Stat2_Fc", "Combo_Stat2_Fc", 1215, {"Below Stat Fore Color", "下状态栏前景色"}},
        {2760, "Label_Stat2_Bc", "Combo_Stat2_Bc", 1215, {"Below Stat Back Color", "下状态栏背景色"}},
        {3120, "Label_Rx_Fc", "Combo_Rx_Fc", 1215, {"RX Character color", "接收时字符颜色"}},
        {3480, "Label_Tx_Fc", "Combo_Tx_Fc", 1215, {"TX Character color", "发射时字符颜色"}},
        {3840, "Label_Language", "Combo_Language", 1215, {"Menu Language", "菜单语言"}},
        {4200, "Label_Tx_Disp", "Combo_Tx_Disp", 1215, {"TX Stat Display", "发射时状态栏显示"}},
        {4560, "Label_Dtmf_Gain", "Combo_Dtmf_Gain", 1215, {"DTMF Gain", "DTMF 增益"}}}},
  };
  return frames;
}

void Build_Frames(QWidget* window) {
  constexpr int Row_Height = Frame_Layout::Row_Height, Edge = Frame_Layout::Edge, Gap = Frame_Layout::Gap;
  for (const Frame_Layout& layout : Frames()) {
    auto* frame = new QGroupBox(window);
    frame->setObjectName(QString::fromLatin1(layout.name));
    frame->setGeometry(Twips_Geometry(layout.left, layout.top, layout.width, layout.height));
    for (const Frame_Layout::Row& row : layout.rows) {
      // The control's right edge sits Edge twips inside the frame; for Frame5's 3855-twip width
      // and Combo_Tdr's 1335, it begins at 3855 - Edge - 1335.
      const int control_left = layout.width - Edge - row.width;
      // Any nonzero Lang_Chinese selects the Chinese caption; Set_Captions does not change these
      // later.
      auto* label = new QLabel(QString::fromUtf8(Language.Lang_Chinese ? row.caption.chinese : row.caption.english), frame);
      label->setObjectName(QString::fromLatin1(row.label));
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The label fills from Edge up to Gap twips before the control and shares its row height.
      label->setGeometry(Twips_Geometry(Edge, row.top, control_left - Gap - Edge, Row_Height));
      const QString name = QString::fromLatin1(row.control);
      QWidget* control;
      // The prefix alone decides the control's type, so a list row must not have a name beginning
      // "Text_".
      if (name.startsWith(QLatin1String("Text_"))) {
        control = new Option_Text_Box(frame);
      } else {
        auto* list = new Cell_List_Box(frame);
        Make_Pick_Only(list);
        control = list;
      }
      control->setObjectName(name);
      control->setGeometry(Twips_Geometry(control_left, row.top, row.width, Row_Height));
    }
  }
}
