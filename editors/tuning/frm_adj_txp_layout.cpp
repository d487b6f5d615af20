#include "editors/tuning/frm_adj_txp.h"

// The tuning window's fixed look: page 4's column headers, the foot's buttons, bar and count
// label, their texts in the language chosen, and the window's size and place.

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "editors/tuning/adj_pages.h"
#include "link/link_texts.h"
#include "platform/mdi_windows.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"

namespace {

const Bilingual Caption{"Other ", "其他"};
const Bilingual Caption_Frame_Other{"Adjustable  frequency  range ", "频率范围限制"};
const Bilingual Caption_From{"From", "从"};
const Bilingual Caption_To{"to", "到"};

// Page 4's limit header and the transmit header to its right, in twips.
constexpr int Limit_Header_Left = 3600, Limit_Header_Width = 2520, Tx_Header_Left = 6120;

// Used when there is no main window to size from: a 1280 x 800 screen's main window.
constexpr int Fallback_Main_Width = 19200, Fallback_Main_Height = 12000;

// These controls are made in the order of their tables, which is also their tab order.
// Places in twips.

// Page 4's column headers, on one line of Frame_Other.
struct Header {
  QLabel* frm_Adj_Txp::*label;
  int left, width;
  Bilingual caption;
};
const Header Headers[] = {
    {&frm_Adj_Txp::Label2, 240, 600, {"Band", "频段"}},
    {&frm_Adj_Txp::Label3, 960, 2640, {"Max frequency range (MHz)", "最大工作频率范围(MHZ)"}},
    {&frm_Adj_Txp::Label4, Limit_Header_Left, Limit_Header_Width,
     {"Limit frequency range (MHz)", "限制工作频率范围(MHZ)"}},
    {&frm_Adj_Txp::Label8, Tx_Header_Left, 1500, {"Allow transmit", "发射允许"}},
};
constexpr int Header_Top = 360, Header_Height = 255;

// The buttons along the foot, with what a click runs. The hidden Save and Open keep their
// design's English captions in both languages.
struct Button {
  QPushButton* frm_Adj_Txp::*button;
  int left;
  Bilingual caption;
  void (frm_Adj_Txp::*click)();
};
const Button Buttons[] = {
    {&frm_Adj_Txp::Command_read, 1080, {"Read", "读 取"}, &frm_Adj_Txp::Command_read_Click},
    {&frm_Adj_Txp::Command_write, 2400, {"Write", "写  入"}, &frm_Adj_Txp::Command_write_Click},
    {&frm_Adj_Txp::Command_def, 3720, {"Default", "默 认"}, &frm_Adj_Txp::Command_def_Click},
    {&frm_Adj_Txp::Command_save, 5040, {"Save", "Save"}, &frm_Adj_Txp::Command_save_Click},
    {&frm_Adj_Txp::Command_open, 6360, {"Open", "Open"}, &frm_Adj_Txp::Command_open_Click},
    {&frm_Adj_Txp::Command_close, 7680, {"Close", "关闭"}, &frm_Adj_Txp::Command_close_Click},
};
constexpr int Button_Top = 7920, Button_Width = 855, Button_Height = 495;

}  // namespace

void frm_Adj_Txp::Build_Headers() {
  for (const Header& header : Headers) {
    this->*header.label = new QLabel(Frame_Other);
    (this->*header.label)->setGeometry(Twips_Geometry(header.left, Header_Top, header.width, Header_Height));
  }
}

// The buttons with what a click runs, then the bar and the count label.
void frm_Adj_Txp::Build_Foot() {
  for (const Button& place : Buttons) {
    auto* button = new QPushButton(this);
    button->setGeometry(Twips_Geometry(place.left, Button_Top, Button_Width, Button_Height));
    this->*place.button = button;
  }
  for (const Button& place : Buttons) connect(this->*place.button, &QPushButton::clicked, this, place.click);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setGeometry(Twips_Geometry(120, 7200, 7575, 495));
  Label_tr_count = new QLabel(this);
  Label_tr_count->setGeometry(Twips_Geometry(7800, 7320, 4200, 255));
}

void frm_Adj_Txp::Set_Texts() {
  setWindowTitle(Caption.text());
  Frame_Other->setTitle(Caption_Frame_Other.text());
  for (const Header& header : Headers) (this->*header.label)->setText(header.caption.text());
  for (QLabel* label : Label9) label->setText(Caption_From.text());
  for (int i : {0, 1, 2, 4}) Label10[i]->setText(Caption_To.text());
  for (const Button& place : Buttons) (this->*place.button)->setText(place.caption.text());
  Fit_Limit_Header();
}

// With fonts wider than the design's, "Limit frequency range (MHz)" needs more than its
// width: the label widens, and the transmit header beside it moves right as far as it must,
// so that neither is cut nor drawn over the other.
void frm_Adj_Txp::Fit_Limit_Header() {
  const int text_width = Label4->sizeHint().width();
  Label4->resize(std::max(Twips_To_Pixels(Limit_Header_Width), text_width), Label4->height());
  const int after_text = Label4->x() + text_width + Label4->fontMetrics().averageCharWidth();
  Label8->move(std::max(Twips_To_Pixels(Tx_Header_Left), after_text), Label8->y());
}

void frm_Adj_Txp::Set_Size_And_Place() {
  const auto main = Main_Window_Twips();
  const int main_width = main ? main->width : Fallback_Main_Width;
  const int main_height = main ? main->height : Fallback_Main_Height;
  const int width = static_cast<int>(main_width / 1.48);
  const int height = static_cast<int>(main_height / 1.2);
  if (main) {
    Set_Window_Centred(this, main->scale_width, main->scale_height, width, height);
  } else {
    resize(Twips_To_Pixels(width), Twips_To_Pixels(height));
  }
  pages_->Layout(width, height);
  Frame_Other->setGeometry(Twips_Geometry(300, 600, static_cast<int>(width / 1.4), static_cast<int>(height / 1.8)));
}
