/*
 * Builds the hidden pages' widgets on the host form, fills them from Memory.Adj_Data and writes
 * every edit back. Each box array registered by Add_Array runs Adj_Box_Value on every text change,
 * stores the value in the row its row function gives at that moment, or refuses it by putting the
 * cell's default back. The lists write their chosen index into row Adj_Level_Row. Adj_Init must
 * run after the constructor to give the labels and lists their texts, and the Show_ calls placed
 * between Begin_Fill and End_Fill gather the refusals that filling raises. A tab choice goes
 * through the host's set_page and then show.
 */
#include "editors/tuning/adj_pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "editors/tuning/adj_rules.h"
#include "image/radio_memory.h"
#include "image/tuning_table.h"
#include "platform/hidden_control.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"

namespace {

// These pages were never translated: their texts are the same in both languages.
struct Tab_Row {
  const char* caption;
  const char* key;
  const char* window_caption;
};
// Tab k is page k. TabStrip1_Click finds the page by the key stored as tab data, and pages 0 and 1
// share the power frame, each with its own window caption.
const Tab_Row Tabs[] = {
    {"发射功率（高）", "Adj_Txp_High", "发射功率调整（高功率）"},
    {"发射功率（低）", "Adj_Txp_Low", "发射功率调整（低功率）"},
    {"静噪等级", "Adj_Sql_Leve", "静噪等级调整"},
    {"调制、音量", "Adj_Dev_Leve", "调制度、输出音量调整"},
    {"频率范围", "Adj_Other", "频率范围"},
};

const char* const Band_Frame_Captions[4] = {"130 - 179 MHZ ", "200  -  270 MHZ ", "400  -  480 MHZ ",
                                             "350  -  390 MHZ "};
const char* const Sql_Frame_Captions[4] = {" 130 - 179 MHZ", "200 - 270 MHZ", "400 - 480 MHZ", "350 - 390 MHZ"};
const char* const Sql_Headings[4] = {"级别", "打开", "频点", "补偿"};

// The power points' spacing in MHz, by band.
constexpr int Point_Step[4] = {4, 6, 6, 4};

struct List_Row {
  const char* caption;
  int top;  // items 0..top
};
// List k stands for column k of the level row. Its items are 0..top, so the chosen index is the
// stored value: top 127 gives 128 items.
const List_Row Lists[14] = {
    {"话音调制度", 127},       {"模拟哑音调制度", 63},   {"数字哑音调制度", 63},   {"宽带接收音量粗调", 15},
    {"宽带接收音量细调", 15},  {"窄带接收音量粗调", 15}, {"窄带接收音量细调", 15}, {"提示音音量粗调", 15},
    {"提示音音量细调", 15},    {"150兆 段驱动功率", 15}, {"200 兆段驱动功率", 15}, {"400 兆段驱动功率", 15},
    {"350 兆段驱动功率", 15},  {"信令调制度", 127},
};

// Each message goes with the range of the box array it is given to in Add_Array: 63 for power, 100
// for squelch levels, 10 for offsets.
const char* const Message_Power = " 输入数字范围为 0 - 63 ！";
const char* const Message_Level = " 输入数字范围为 0 - 100 ！";
const char* const Message_Offset = " 输入数字范围为 0 - 10 ！";
const char* const Message_Title = "操作提示";

QString U8(const char* text) { return QString::fromUtf8(text); }

QLineEdit* New_Box(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setAlignment(Qt::AlignCenter);
  box->setFixedWidth(Twips_To_Pixels(495));
  return box;
}

QLabel* New_Label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

}  // namespace

void Pick_List::keyPressEvent(QKeyEvent* event) {
  // A typed character is dropped; keys without text (arrows, page keys) still choose.
  if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

Adj_Pages::Adj_Pages(Adj_Pages_Host host) : host_(std::move(host)) {
  QWidget* form = host_.form;
  TabStrip1 = new QTabBar(form);
  for (const Tab_Row& tab : Tabs) {
    const int i = TabStrip1->addTab(U8(tab.caption));
    TabStrip1->setTabData(i, QString::fromLatin1(tab.key));
  }
  // Index 4 is chosen before currentChanged is connected, and the connection comes last. A click
  // handled earlier would reach frames that are still null.
  TabStrip1->setCurrentIndex(4);
  Hide_By_Design(TabStrip1);

  Build_Power_Page();
  Build_Squelch_Page();
  Build_Dev_Page();

  QObject::connect(TabStrip1, &QTabBar::currentChanged, TabStrip1, [this](int) { TabStrip1_Click(); });
}

// band must be 0..3, or by_band is read past its end.
Adj_Pages::Boxes<16>& Adj_Pages::Text_TXP(int band) {
  Boxes<16>* by_band[4] = {&Text_TXP_VHF, &Text_TXP_UHF0, &Text_TXP_UHF1, &Text_TXP_UHF2};
  return *by_band[band];
}

Adj_Pages::Boxes<10>& Adj_Pages::Text_SQ(int band) {
  Boxes<10>* by_band[4] = {&Text_SQ_VHF, &Text_SQ_UHF0, &Text_SQ_UHF1, &Text_SQ_UHF2};
  return *by_band[band];
}

Adj_Pages::Boxes<16>& Adj_Pages::Text_Sq_Offset(int band) {
  Boxes<16>* by_band[4] = {&Text_Sq_Offset_VHF, &Text_Sq_Offset_UHF0, &Text_Sq_Offset_UHF1, &Text_Sq_Offset_UHF2};
  return *by_band[band];
}

// ---- Building ----

void Adj_Pages::Build_Power_Page() {
  Frame_Frame = new QGroupBox(U8("发射功率调整（高功率）"), host_.form);
  auto* bands = new QHBoxLayout(Frame_Frame);
  Labels<16>* labels[4] = {&Label_TXP_VHF, &Label_TXP_UHF0, &Label_TXP_UHF1, &Label_TXP_UHF2};
  for (int b = 0; b < 4; ++b) {
    Frame_B0[b] = new QGroupBox(U8(Band_Frame_Captions[b]), Frame_Frame);
    bands->addWidget(Frame_B0[b]);
    auto* grid = new QGridLayout(Frame_B0[b]);
    for (int i = 0; i < 16; ++i) {
      (*labels[b])[i] = New_Label(QStringLiteral("0"), Frame_B0[b]);
      Text_TXP(b)[i] = New_Box(Frame_B0[b]);
      grid->addWidget((*labels[b])[i], i, 0);
      grid->addWidget(Text_TXP(b)[i], i, 1);
    }
    // The row is read each time a box is handled. With Adj_Page 1, band 2's boxes store into row 4
    // × 1 + 2 = 6, so one set of boxes serves both power pages.
    Add_Array({Text_TXP(b).begin(), Text_TXP(b).end()}, 63, Message_Power,
              [this, b] { return 4 * *host_.page + b; });
  }
  Hide_By_Design(Frame_Frame);
}

void Adj_Pages::Build_Squelch_Page() {
  Frame_Sql = new QGroupBox(U8("静噪等级"), host_.form);
  auto* bands = new QHBoxLayout(Frame_Sql);
  QGroupBox** frames[4] = {&Frame_SQL_VHF, &Frame_SQL_UHF0, &Frame_SQL_UHF1, &Frame1};
  Labels<10>* level_labels[4] = {&Label_Sql_VHF, &Label_Sql_UHF0, &Label_Sql_UHF1, &Label_Sql_UHF2};
  Labels<16>* point_labels[4] = {&Label_Sq_Offset_Vhf, &Label_Sq_Offset_UHF0, &Label_Sq_Offset_UHF1,
                                 &Label_Sq_Offset_UHF2};
  for (int b = 0; b < 4; ++b) {
    QGroupBox* frame = *frames[b] = new QGroupBox(U8(Sql_Frame_Captions[b]), Frame_Sql);
    bands->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    // The headings take grid row 0. Level i then sits in row 1 + i, columns 0 and 1, and point i
    // in row 1 + i, columns 2 and 3.
    for (int h = 0; h < 4; ++h) grid->addWidget(New_Label(U8(Sql_Headings[h]), frame), 0, h);
    for (int i = 0; i < 10; ++i) {
      (*level_labels[b])[i] = New_Label(QStringLiteral("0"), frame);
      Text_SQ(b)[i] = New_Box(frame);
      grid->addWidget((*level_labels[b])[i], 1 + i, 0);
      grid->addWidget(Text_SQ(b)[i], 1 + i, 1);
    }
    for (int i = 0; i < 16; ++i) {
      (*point_labels[b])[i] = New_Label(QStringLiteral("0"), frame);
      Text_Sq_Offset(b)[i] = New_Box(frame);
      grid->addWidget((*point_labels[b])[i], 1 + i, 2);
      grid->addWidget(Text_Sq_Offset(b)[i], 1 + i, 3);
    }
  }
  // The rows are looked up when a box is handled, from the pairs Adj_Default_Load sets.
  const auto level_row = [](int b) { return b < 2 ? Row_Sql_A[b] : Row_Sql_B[b - 2]; };
  const auto offset_row = [](int b) { return b < 2 ? Row_Offset_A[b] : Row_Offset_B[b - 2]; };
  for (int b = 0; b < 4; ++b) {
    // level_row and offset_row are copied into each closure, because they end with this function
    // while the closures live on.
    Add_Array({Text_SQ(b).begin(), Text_SQ(b).end()}, 100, Message_Level, [level_row, b] { return level_row(b); });
    Add_Array({Text_Sq_Offset(b).begin(), Text_Sq_Offset(b).end()}, 10, Message_Offset,
              [offset_row, b] { return offset_row(b); });
  }
  Hide_By_Design(Frame_Sql);
}

void Adj_Pages::Build_Dev_Page() {
  Frame_Dev = new QGroupBox(U8("调制、音量"), host_.form);
  auto* page = new QHBoxLayout(Frame_Dev);
  Frame_Dev_1 = new QGroupBox(Frame_Dev);
  Frame2 = new QGroupBox(Frame_Dev);
  page->addWidget(Frame_Dev_1);
  page->addWidget(Frame2, 0, Qt::AlignTop);
  auto* grid = new QGridLayout(Frame_Dev_1);
  auto* grid2 = new QGridLayout(Frame2);
  Pick_List** named[14] = {&Combo_Voice_Dev, &Combo_CT_Dev,     &Combo_DCS_Dev,    &Combo_Wide_C,    &Combo_Wide_F,
                           &Combo_Narror_C,  &Combo_Narror_F,   &Combo_Beep_C,     &Combo_Beep_F,    &Combo_VHF_Drive,
                           &Combo_UHF0_Drive, &Combo_UHF1_Drive, &Combo_UHF2_Drive, &Combo_Tone_Dev};
  for (int k = 0; k < 14; ++k) {
    // The first 13 lists go down Frame_Dev_1, and the last, Combo_Tone_Dev, stands alone in row 0
    // of Frame2.
    QGroupBox* frame = k < 13 ? Frame_Dev_1 : Frame2;
    QGridLayout* layout = k < 13 ? grid : grid2;
    auto* list = new Pick_List(frame);
    *named[k] = lists_[k] = list;
    layout->addWidget(New_Label(U8(Lists[k].caption), frame), k < 13 ? k : 0, 0);
    layout->addWidget(list, k < 13 ? k : 0, 1);
    // Index -1, as set by Adj_Init and by Show_Levels for a value with no item, stores nothing, so
    // the cell keeps what it held.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [k](int index) {
      if (index >= 0) Memory.Adj_Data[Adj_Level_Row][k] = static_cast<Cell>(index);
    });
  }
  Hide_By_Design(Frame_Dev);
}

void Adj_Pages::Add_Array(std::vector<QLineEdit*> boxes, int max, const char* message, std::function<int()> row) {
  // The closure captures the array's position rather than a reference. push_back may move the
  // vector's elements, and arrays_[a] is looked up again at each change.
  const int a = static_cast<int>(arrays_.size());
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
    QObject::connect(boxes[i], &QLineEdit::textChanged, boxes[i], [this, a, i] { Box_Change(arrays_[a], i); });
  arrays_.push_back({std::move(boxes), max, message, std::move(row)});
}

// ---- Load ----

void Adj_Pages::Adj_Init() {
  const std::array<int, 4>& freq_min = *host_.freq_min;
  const std::array<int, 4>& freq_max = *host_.freq_max;
  Labels<16>* labels[4] = {&Label_TXP_VHF, &Label_TXP_UHF0, &Label_TXP_UHF1, &Label_TXP_UHF2};
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 16; ++i)
      (*labels[b])[i]->setText(QString::number(freq_min[b] + Point_Step[b] * i) + QStringLiteral("MHZ"));

  // VHF points at or above the band's top stand out.
  for (int i = 0; i < 16; ++i) {
    // The points are counted from 130 in steps of 4. With freq_max[0] = 174, points 11..15
    // (174..190) take the highlight colour as their base.
    if (130 + 4 * i < freq_max[0]) continue;
    QLineEdit* box = Text_TXP_VHF[i];
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Highlight));
    box->setPalette(palette);
  }

  // Only the VHF squelch labels get texts here; the other bands keep the 0 they were built with.
  for (int i = 0; i < 10; ++i) Label_Sql_VHF[i]->setText(QString::number(i));
  for (int i = 0; i < 16; ++i) Label_Sq_Offset_Vhf[i]->setText(QString::number(130 + 4 * i));

  // Filled with no item chosen: filling must store nothing.
  for (int k = 0; k < 14; ++k) {
    Pick_List* list = lists_[k];
    // Signals are blocked because the first addItem makes index 0 current, which would store 0
    // into the cell. setCurrentIndex(-1) then leaves no item chosen.
    const QSignalBlocker quiet(list);
    list->clear();
    for (int n = 0; n <= Lists[k].top; ++n) list->addItem(QLatin1Char(' ') + QString::number(n));
    list->setCurrentIndex(-1);
  }
}

void Adj_Pages::Layout(int window_width, int window_height) {
  // Each size is a fraction of the window's size in twips: a width of 12000 gives the tab strip
  // 11428.
  TabStrip1->setGeometry(Twips_Geometry(100, 100, static_cast<int>(window_width / 1.05), static_cast<int>(window_height / 1.5)));
  Frame_Frame->setGeometry(Twips_Geometry(300, 600, static_cast<int>(window_width / 1.2), static_cast<int>(window_height / 1.8)));
  Frame_Sql->setGeometry(Twips_Geometry(300, 600, static_cast<int>(window_width / 1.1), static_cast<int>(window_height / 1.7)));
  Frame_Dev->setGeometry(Twips_Geometry(300, 600, static_cast<int>(window_width / 1.6), static_cast<int>(window_height / 1.65)));
}

// ---- Tab strip ----

void Adj_Pages::Show_Frame(QWidget* frame, const QString& caption) {
  host_.form->setWindowTitle(caption);
  // Only the chosen frame is shown and enabled. The others, the host's page 4 frame among them,
  // are hidden and disabled.
  for (QWidget* f : {static_cast<QWidget*>(Frame_Frame), static_cast<QWidget*>(Frame_Sql),
                     static_cast<QWidget*>(Frame_Dev), host_.other_frame}) {
    f->setVisible(f == frame);
    f->setEnabled(f == frame);
  }
}

void Adj_Pages::TabStrip1_Click() {
  const int tab = TabStrip1->currentIndex();
  // Index -1 gives an empty key, which matches no page. Nothing switches, but host_.show still
  // runs.
  const QString key = tab < 0 ? QString() : TabStrip1->tabData(tab).toString();
  QWidget* const frames[5] = {Frame_Frame, Frame_Frame, Frame_Sql, Frame_Dev, host_.other_frame};
  for (int page = 0; page < 5; ++page) {
    if (key != QLatin1String(Tabs[page].key)) continue;
    // set_page runs before host_.show, so Show_Power reads the new page's rows.
    host_.set_page(page);
    const QString caption = U8(Tabs[page].window_caption);
    // Pages 0 and 1 share Frame_Frame, so only its title tells them apart.
    if (page < 2) Frame_Frame->setTitle(caption);
    Show_Frame(frames[page], caption);
    break;
  }
  host_.show();
}

// ---- Filling ----

void Adj_Pages::Show_Power() {
  const int page = *host_.page;
  for (int b = 0; b < 4; ++b)
    for (int k = 0; k < 16; ++k) Text_TXP(b)[k]->setText(QString::number(Memory.Adj_Data[4 * page + b][k]));
}

void Adj_Pages::Show_Squelch() {
  for (int b = 0; b < 4; ++b) {
    // These are the same rows the squelch arrays' row functions give, so a box's text goes back to
    // the cell it came from.
    const int level_row = b < 2 ? Row_Sql_A[b] : Row_Sql_B[b - 2];
    const int offset_row = b < 2 ? Row_Offset_A[b] : Row_Offset_B[b - 2];
    for (int i = 0; i < 10; ++i) Text_SQ(b)[i]->setText(QString::number(Memory.Adj_Data[level_row][i]));
    for (int i = 0; i < 16; ++i) Text_Sq_Offset(b)[i]->setText(QString::number(Memory.Adj_Data[offset_row][i]));
  }
}

void Adj_Pages::Show_Levels() {
  for (int k = 0; k < 14; ++k) {
    // A value the list has no item for (255 from a blank radio) shows no item and stays.
    const int value = Memory.Adj_Data[Adj_Level_Row][k];
    // For a value in range, the change handler writes that same value back into the cell.
    lists_[k]->setCurrentIndex(value >= 0 && value < lists_[k]->count() ? value : -1);
  }
}

void Adj_Pages::Begin_Fill() { ++fill_depth_; }

void Adj_Pages::End_Fill() {
  // Nested fills count down, and only the outermost End_Fill shows the messages.
  if (--fill_depth_ > 0) return;
  // gathered_ is emptied before any box runs, so the loop walks its own copy whatever refusals
  // arrive while a box is up.
  const std::vector<QString> messages = std::exchange(gathered_, {});
  for (const QString& message : messages) Information_Box(message, U8(Message_Title), host_.form);
}

// ---- Box handling ----

void Adj_Pages::Box_Change(Box_Array& array, int index) {
  // The row is taken once, before the check, and Refuse uses the same row to find the default.
  const int row = array.row();
  // With max 100, "100" gives 100, while "101" and "-1" give nothing, and an emptied box gives 0.
  const std::optional<int> value = Adj_Box_Value(array.boxes[index]->text().toStdString(), array.max);
  if (!value) {
    Refuse(array, index, row);
    return;
  }
  // The box keeps its text as typed ("007" stays, the cell gets 7).
  Memory.Adj_Data[row][index] = static_cast<Cell>(*value);
}

void Adj_Pages::Refuse(Box_Array& array, int index, int row) {
  const QString message = U8(array.message);
  if (fill_depth_ > 0) {
    // A message already gathered is not added again, so many refusals from one array bring up one
    // box.
    if (std::find(gathered_.begin(), gathered_.end(), message) == gathered_.end()) gathered_.push_back(message);
  } else {
    Information_Box(message, U8(Message_Title), host_.form);
  }
  QLineEdit* box = array.boxes[index];
  // A hidden box is not given the focus.
  if (box->isVisible()) box->setFocus();
  // The default passes its own check when the text change runs it, and lands in the cell.
  box->setText(QString::number(Memory.Adj_Default[row][index]));
}
