#pragma once
// The tuning editor's hidden pages: transmit power high and low (Frame_Frame), squelch
// (Frame_Sql), deviation and volume (Frame_Dev), and the tab strip TabStrip1 that would
// switch to them. Nothing makes the tab strip visible, so only one part of them ever runs:
// every Adj_Show fills the squelch boxes, and each box whose text changes checks and
// stores its value, putting the cell's default in place of a value outside its range.

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QTabBar;
class QWidget;

// A pick-only list: typed characters never reach it; the arrow keys still choose.
class Pick_List : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// What the pages need of their window.
struct Adj_Pages_Host {
  QWidget* form = nullptr;                // parent of the frames and of the boxes' messages
  QWidget* other_frame = nullptr;         // Frame_Other, page 4
  const int* page = nullptr;              // Adj_Page
  const std::array<int, 4>* freq_min = nullptr;  // Freq_Min, by band
  const std::array<int, 4>* freq_max = nullptr;  // Freq_Max
  std::function<void(int)> set_page;      // Adj_Page := value
  std::function<void()> show;             // Adj_Show
};

class Adj_Pages {
 public:
  // One band's controls of a page, indexed by point or level.
  template <int N>
  using Boxes = std::array<QLineEdit*, N>;
  template <int N>
  using Labels = std::array<QLabel*, N>;

  explicit Adj_Pages(Adj_Pages_Host host);
  Adj_Pages(const Adj_Pages&) = delete;
  Adj_Pages& operator=(const Adj_Pages&) = delete;

  QTabBar* TabStrip1 = nullptr;
  QGroupBox* Frame_Frame = nullptr;
  QGroupBox* Frame_Sql = nullptr;
  QGroupBox* Frame_Dev = nullptr;
  std::array<QGroupBox*, 4> Frame_B0{};  // the power page's band frames

  // Transmit power boxes of page 0 (rows 0..3) and page 1 (rows 4..7), one array per band.
  Boxes<16> Text_TXP_VHF, Text_TXP_UHF0, Text_TXP_UHF1, Text_TXP_UHF2;
  Labels<16> Label_TXP_VHF, Label_TXP_UHF0, Label_TXP_UHF1, Label_TXP_UHF2;

  // Squelch page: the band frames, the level boxes (levels 0..9) and the offset boxes
  // (points 0..15) with their labels.
  QGroupBox *Frame_SQL_VHF = nullptr, *Frame_SQL_UHF0 = nullptr, *Frame_SQL_UHF1 = nullptr, *Frame1 = nullptr;
  Boxes<10> Text_SQ_VHF, Text_SQ_UHF0, Text_SQ_UHF1, Text_SQ_UHF2;
  Labels<10> Label_Sql_VHF, Label_Sql_UHF0, Label_Sql_UHF1, Label_Sql_UHF2;
  Boxes<16> Text_Sq_Offset_VHF, Text_Sq_Offset_UHF0, Text_Sq_Offset_UHF1, Text_Sq_Offset_UHF2;
  Labels<16> Label_Sq_Offset_Vhf, Label_Sq_Offset_UHF0, Label_Sq_Offset_UHF1, Label_Sq_Offset_UHF2;

  // Deviation and volume page: list k shows row 16, column k.
  QGroupBox* Frame_Dev_1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  Pick_List *Combo_Voice_Dev, *Combo_CT_Dev, *Combo_DCS_Dev, *Combo_Wide_C, *Combo_Wide_F,
      *Combo_Narror_C, *Combo_Narror_F, *Combo_Beep_C, *Combo_Beep_F, *Combo_VHF_Drive,
      *Combo_UHF0_Drive, *Combo_UHF1_Drive, *Combo_UHF2_Drive, *Combo_Tone_Dev;

  // By band 0..3 (VHF, UHF0, UHF1, UHF2) and by column.
  Boxes<16>& Text_TXP(int band);
  Boxes<10>& Text_SQ(int band);
  Boxes<16>& Text_Sq_Offset(int band);
  Pick_List* Combo_Level(int column) const { return lists_[column]; }

  // Labels and lists, once per load of the window.
  void Adj_Init();
  // Sizes of the tab strip and the frames from the window's outer size in twips.
  void Layout(int window_width, int window_height);
  void TabStrip1_Click();

  // Adj_Show's parts: the power boxes of the page in Adj_Page, the 104 squelch boxes,
  // the 14 lists.
  void Show_Power();
  void Show_Squelch();
  void Show_Levels();

  // Between these two, refusals met while filling are gathered, and End_Fill shows each
  // distinct message once: a blank radio would otherwise bring up 104 boxes in a row.
  void Begin_Fill();
  void End_Fill();

 private:
  struct Box_Array {
    std::vector<QLineEdit*> boxes;
    int max;
    const char* message;            // UTF-8, shown whatever the language
    std::function<int()> row;       // the cell's row, taken when the box is handled
  };

  void Build_Power_Page();
  void Build_Squelch_Page();
  void Build_Dev_Page();
  void Add_Array(std::vector<QLineEdit*> boxes, int max, const char* message, std::function<int()> row);
  void Box_Change(Box_Array& array, int index);
  void Refuse(Box_Array& array, int index, int row);
  void Show_Frame(QWidget* frame, const QString& caption);

  Adj_Pages_Host host_;
  std::array<Pick_List*, 14> lists_{};
  std::vector<Box_Array> arrays_;
  int fill_depth_ = 0;
  std::vector<QString> gathered_;
};
