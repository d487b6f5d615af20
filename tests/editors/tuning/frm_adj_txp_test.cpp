/*
 * Tests the tuning editor window frm_Adj_Txp through its widgets and the shared tables in Memory.
 * The first fixture drives a simulated radio and a fake clock from Link_Fixture, and reads message
 * boxes from `boxes` and status texts from `panels`. Its tests cover the shown band-limit page,
 * captions and layout, the limit and squelch checks, the hidden pages and what they store, the
 * read and write transfers, and the file requests that Timer4 serves. The window fills its boxes
 * from Memory.Adj_Data when it opens, so each test arranges Memory and the radio before calling
 * Open. A second fixture shows real message boxes and answers them, so that focus moves can be
 * checked.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "editors/tuning/adj_file.h"
#include "editors/tuning/adj_pages.h"
#include "editors/tuning/adj_rules.h"
#include "editors/tuning/band_limits.h"
#include "editors/tuning/frm_adj_txp.h"
#include "image/radio_memory.h"
#include "image/tuning_table.h"
#include "link/link_engine.h"
#include "link/link_settings.h"
#include "platform/file_request.h"
#include "platform/mdi_windows.h"
#include "platform/screen_size.h"
#include "tests/support/accessibility_client.h"
#include "tests/support/ink.h"
#include "tests/support/link_fixture.h"
#include "tests/support/program_state_fixture.h"
#include "texts/window_names.h"

namespace {

// Two English titles differ only in the case of one letter; the busy refusals use the lower-case
// one, so each is kept apart and compared exactly.
const QString Title_Prompt = QStringLiteral("Operate Prompt");
const QString Title_prompt = QStringLiteral("Operate prompt");
const QString Title_Chinese = QString::fromUtf8("操作提示");

// Compares every cell of the two 32 by 16 tables, 512 cells in all, and stops at the first
// difference.
bool Same_Cells(const Adj_Table& a, const Adj_Table& b) {
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c)
      if (a[r][c] != b[r][c]) return false;
  return true;
}

// A band limit is kept as three decimal digit cells, so 130 reads back as {1, 3, 0}; the lower
// limit starts at column 0 and the upper at column 3.
std::array<int, 3> Cells(int row, int first_col) {
  return {Memory.Adj_Data[row][first_col], Memory.Adj_Data[row][first_col + 1], Memory.Adj_Data[row][first_col + 2]};
}

// Owns the window under test and records the progress bar and label during a transfer; clock,
// radio, boxes, panels and run_until used below come from Link_Fixture.
class FrmAdjTxp : public Link_Fixture {
 protected:
  // Destroys the window first, then flushes deferred deletes so that nothing scheduled with
  // deleteLater outlives the test and reaches the next one.
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // What a confirmed tuning file dialog leaves for the window.
  static void Request(File_Action action, const std::string& path) {
    // Posts the request under this window's name; the window acts on it at the next 500 ms tick of
    // Timer4, not at once.
    File_Requests.Post({Window_Name::frm_Adj_Txp, action, path});
  }

  // Replaces any earlier window; showing it runs the load, which copies Memory.Adj_Data into the
  // boxes and stores the boxes back.
  frm_Adj_Txp& Open() {
    form = std::make_unique<frm_Adj_Txp>();
    form->show();
    return *form;
  }

  // The radio's tuning area: values every box and list accepts, display codes in row 31.
  void Fill_Radio_Tuning() {
    // Radio address 0x3C00 + a holds table cell [a / 16][a % 16]; (a * 3 + a / 16) % 10 keeps
    // every value between 0 and 9, which every box and list accepts.
    for (int a = 0; a < 512; ++a) radio.memory[0x3C00 + a] = static_cast<uint8_t>((a * 3 + a / 16) % 10);
    // Row 31 starts at 0x3C00 + 31 * 16 = 0x3DF0; its twelve cells get printable codes so both
    // code boxes have something to show.
    for (int c = 0; c < 12; ++c) radio.memory[0x3DF0 + c] = static_cast<uint8_t>("123456ABCDEF"[c]);
  }

  // Runs the clock a millisecond at a time, writing down each new bar value and label text.
  void Run_Recording(const std::function<bool()>& done, int64_t max_ms = 60000) {
    // Advances the fake clock one millisecond per step and stops early once done() holds; this
    // lets the test see each intermediate state of the transfer's timers.
    for (int64_t t = 0; t < max_ms && !done(); ++t) {
      clock.advance(1);
      // A value is recorded only when it changes, so the result lists distinct steps, such as {0,
      // 33, 44, ...} for a read, and not one entry per millisecond.
      if (bar.empty() || bar.back() != form->ProgressBar1->value()) bar.push_back(form->ProgressBar1->value());
      const QString text = form->Label_tr_count->text();
      if (labels.empty() || labels.back() != text) labels.push_back(text);
    }
    // Fails the test if max_ms, one minute of fake time by default, passed before done() became
    // true.
    EXPECT_TRUE(done()) << "still waiting";
  }

  // Values of the bar and texts of the label, in the order they appeared while Run_Recording ran.
  std::unique_ptr<frm_Adj_Txp> form;
  std::vector<int> bar;
  std::vector<QString> labels;
};

}  // namespace

// ---- Window, captions and page 4 ----

TEST_F(FrmAdjTxp, LoadShowsTheBandLimitsOfTheDefaultsOnly) {
  frm_Adj_Txp& w = Open();
  // The captions carry their own spacing, trailing blanks and a doubled blank included, so they
  // are compared exactly.
  EXPECT_EQ(w.windowTitle(), "Other ");
  EXPECT_EQ(w.Frame_Other->title(), "Adjustable  frequency  range ");
  EXPECT_EQ(w.Label3->text(), "Max frequency range (MHz)");
  EXPECT_EQ(w.Label4->text(), "Limit frequency range (MHz)");
  EXPECT_EQ(w.Label8->text(), "Allow transmit");
  EXPECT_EQ(w.Label10[4]->text(), "to");
  // A band label is the band name, a run of blanks and the range; the run is 24 blanks after "VHF"
  // and 21 after "UHF2".
  EXPECT_EQ(w.Label_F0->text(), "VHF" + QString(24, ' ') + "130 - 179");
  EXPECT_EQ(w.Label_F1[2]->text(), "UHF2" + QString(21, ' ') + "340 - 400");
  EXPECT_EQ(w.Command_write->text(), "Write");
  // Page 4, the band limits, is the page the window opens on; the other pages stay hidden.
  EXPECT_EQ(w.Adj_Page, 4);

  EXPECT_TRUE(w.Frame_Other->isVisible());
  // The tab strip, the three other pages, Frame4, the file buttons and the progress bar all start
  // hidden.
  for (QWidget* hidden : {static_cast<QWidget*>(w.Pages().TabStrip1), static_cast<QWidget*>(w.Pages().Frame_Frame),
                          static_cast<QWidget*>(w.Pages().Frame_Sql), static_cast<QWidget*>(w.Pages().Frame_Dev),
                          static_cast<QWidget*>(w.Frame4), static_cast<QWidget*>(w.Command_open),
                          static_cast<QWidget*>(w.Command_save), static_cast<QWidget*>(w.ProgressBar1)})
    EXPECT_FALSE(hidden->isVisible()) << hidden->metaObject()->className();

  // Shown limits carry one leading blank; a box reset after a refused entry shows no blank, as the
  // later tests show.
  const char* const limits[4][2] = {{" 130", " 179"}, {" 200", " 270"}, {" 400", " 480"}, {" 350", " 390"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.Text_Freq_L[i]->text(), limits[i][0]);
    EXPECT_EQ(w.Text_Freq_H[i]->text(), limits[i][1]);
    EXPECT_TRUE(w.Check_Tx[i]->isChecked());
  }
  EXPECT_EQ(w.Text_user_PassWord->text(), " ");
  // The load's first fill writes the boxes back into the table; since they show the defaults, the
  // table stays equal to Adj_Default.
  EXPECT_TRUE(Same_Cells(Memory.Adj_Data, Memory.Adj_Default)) << "showing the defaults stores nothing new";
  EXPECT_TRUE(boxes.boxes().empty());
  // Timer4 ticks every 500 ms while the window is open and serves the file requests posted to this
  // window.
  EXPECT_EQ(w.Timer4().interval(), 500);
  EXPECT_TRUE(w.Timer4().running());
}

TEST_F(FrmAdjTxp, TheMenuOpensItCentredAndCloseUnloadsIt) {
  // A main window of 19200 by 12000 twips, the setup the later layout test treats as a 1280 by 800
  // screen.
  auto main = std::make_unique<MDImain>(Main_Window_Setup{QSize(19200, 12000), {}});
  main->frm_adj->trigger();
  auto* w = qobject_cast<frm_Adj_Txp*>(Find_Window("frm_Adj_Txp"));
  ASSERT_NE(w, nullptr);
  QWidget* frame = Window_Frame(w);
  // The child frame is 1/1.48 of the main window's width and 1/1.2 of its height, within one pixel
  // to allow for rounding.
  EXPECT_NEAR(frame->width(), Twips_To_Pixels(main->Width() / 1.48), 1);
  EXPECT_NEAR(frame->height(), Twips_To_Pixels(main->Height() / 1.2), 1);
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_NEAR(w->Frame_Other->width(), Twips_To_Pixels(main->Width() / 1.48 / 1.4), 1);
  // Triggering the menu again finds the loaded window and neither makes a new one nor moves it.
  main->frm_adj->trigger();
  EXPECT_EQ(Find_Window("frm_Adj_Txp"), w) << "a loaded window is left as it is";

  // Saving opens a separate Form_save_adj window; closing the editor below must work while that
  // window is open.
  w->Command_save_Click();
  EXPECT_NE(Find_Window("Form_save_adj"), nullptr);
  // Changing the first digit cell of the VHF lower limit from 1 to 2 turns 130 into 230, which the
  // reopened window must show from Memory.
  Memory.Adj_Data[Adj_Band_Row][0] = 2;
  QTest::mouseClick(w->Command_close, Qt::LeftButton);
  // The close button schedules the window's deletion, so deferred deletes are flushed before the
  // window is looked up again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Find_Window("frm_Adj_Txp"), nullptr);

  // Reopened, it shows the table as it was left.
  main->frm_adj->trigger();
  w = qobject_cast<frm_Adj_Txp*>(Find_Window("frm_Adj_Txp"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Text_Freq_L[0]->text(), " 230");
  main.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FrmAdjTxp, ChineseCaptions) {
  // The language flag is read while the window is built, so it is cleared right after Open and
  // later tests start in English.
  Language.Lang_Chinese = 1;
  frm_Adj_Txp& w = Open();
  Language.Lang_Chinese = 0;
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("其他"));
  EXPECT_EQ(w.Frame_Other->title(), QString::fromUtf8("频率范围限制"));
  EXPECT_EQ(w.Label3->text(), QString::fromUtf8("最大工作频率范围(MHZ)"));
  EXPECT_EQ(w.Label9[0]->text(), QString::fromUtf8("从"));
  EXPECT_EQ(w.Command_read->text(), QString::fromUtf8("读 取"));
  EXPECT_EQ(w.Command_write->text(), QString::fromUtf8("写  入"));
  EXPECT_EQ(w.Command_def->text(), QString::fromUtf8("默 认"));
  EXPECT_EQ(w.Command_close->text(), QString::fromUtf8("关闭"));
}

// Wider fonts than the design's need more room for "Limit frequency range (MHz)": no header
// may be cut, nor drawn over the one beside it.
TEST_F(FrmAdjTxp, TheHeadersShowTheirWholeTextsSideBySide) {
  for (int chinese : {0, 1}) {
    SCOPED_TRACE(chinese);
    Language.Lang_Chinese = chinese;
    frm_Adj_Txp& w = Open();
    Language.Lang_Chinese = 0;
    const QLabel* row[] = {w.Label2, w.Label3, w.Label4, w.Label8};
    for (const QLabel* header : row) {
      // A header narrower than its size hint would have its text cut; its right edge must also
      // stay inside the frame.
      EXPECT_GE(header->width(), header->sizeHint().width()) << header->text().toStdString();
      EXPECT_LE(header->geometry().right(), w.Frame_Other->width()) << header->text().toStdString();
    }
    // Each header's text must end before the next header begins, so neighbouring texts never
    // overlap.
    for (int k = 0; k + 1 < 4; ++k)
      EXPECT_LT(row[k]->x() + row[k]->sizeHint().width(), row[k + 1]->x()) << row[k]->text().toStdString();
    // Label4 sits at 3600 twips from the frame's left and on the same line as Label8.
    EXPECT_EQ(w.Label4->x(), Twips_To_Pixels(3600));
    EXPECT_EQ(w.Label4->y(), w.Label8->y());
  }
}

// A band's label places its range by a run of blanks. As a user sees it in the program's
// face, in both languages: the band name starts where "Band" starts, and the range stands
// within the maximum range header.
TEST_F(FrmAdjTxp, EachBandLabelsRangeStandsUnderItsHeader) {
  for (int chinese : {0, 1}) {
    SCOPED_TRACE(chinese);
    Language.Lang_Chinese = chinese;
    frm_Adj_Txp& w = Open();
    Language.Lang_Chinese = 0;
    // Ink is measured from the painted window, so the window must have been exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto ink = [](QLabel* label) {
      std::vector<Ink_Run> runs = Ink_Runs(label);
      // Ink_Runs gives runs of drawn pixels within the label; adding the label's x puts every run
      // in the frame's coordinates.
      for (Ink_Run& run : runs) run = {run.left + label->x(), run.right + label->x()};
      return runs;
    };
    const std::vector<Ink_Run> band = ink(w.Label2), range = ink(w.Label3);
    // A single header text must paint as one run, or comparing its left and right ends would mean
    // nothing.
    ASSERT_EQ(band.size(), 1u);
    ASSERT_EQ(range.size(), 1u);
    for (QLabel* label : {w.Label_F0, w.Label_F1[0], w.Label_F1[1], w.Label_F1[2]}) {
      SCOPED_TRACE(label->text().toStdString());
      const std::vector<Ink_Run> words = ink(label);
      // Two runs in a band label: the band name and the range, kept apart by the run of blanks.
      ASSERT_EQ(words.size(), 2u);
      // The name must start within one pixel of the Band header's ink, and the range must lie
      // wholly under the maximum-range header.
      EXPECT_NEAR(words[0].left, band[0].left, 1);
      EXPECT_GE(words[1].left, range[0].left);
      EXPECT_LE(words[1].right, range[0].right);
    }
  }
}

// In the main window of a 1280 x 800 screen, every shown control, the transfer's bar and
// label included, lies inside the window's client area.
TEST_F(FrmAdjTxp, EveryControlFitsTheWindowOfA1280By800Screen) {
  auto main = std::make_unique<MDImain>(Main_Window_Setup{QSize(19200, 12000), {}});
  main->frm_adj->trigger();
  auto* w = qobject_cast<frm_Adj_Txp*>(Find_Window("frm_Adj_Txp"));
  ASSERT_NE(w, nullptr);
  // The bar and the longest status text are shown, so the check also covers the controls a
  // transfer brings up.
  w->ProgressBar1->show();
  w->Label_tr_count->setText("Complete writing optional parameters ");
  for (const QWidget* control : w->findChildren<QWidget*>()) {
    // Only controls that would be seen count; mapTo places each one in the window's coordinates,
    // however deeply it is nested.
    if (!control->isVisibleTo(w)) continue;
    const QRect place(control->mapTo(w, QPoint(0, 0)), control->size());
    EXPECT_TRUE(w->rect().contains(place)) << control->metaObject()->className();
  }
  // The status label must also be wide enough for that longest text.
  EXPECT_LE(w->Label_tr_count->sizeHint().width(), w->Label_tr_count->width());
  main.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each row types one text into one limit box and leaves it. Empty text reads as 0 and is refused
// as below the band. "360x" is stored as 360. 139.6 rounds to 140 and 389.5 to the even 390. A
// value past the band's top shows the top, 520, while the cells keep the stored 480. The other
// refusals put back the value the box had.
TEST_F(FrmAdjTxp, BandLimitChecks) {
  const QString M1 = "Receive frequency of lower limit can't less than the lowest of work frequency. ";
  const QString M2 = "Receive frequency of lower limit can't more than receive frequency of upper limit.";
  const QString M3 = "Receive frequency of upper limit can't more than the highest of work frequency. ";
  struct Row {
    const char* name;
    int band;
    bool upper;
    QString typed;
    QString message;          // empty: accepted
    QString shown;            // the box afterwards
    std::array<int, 3> cells;  // of the edited limit afterwards
  };
  const Row rows[] = {
      {"UHF1 upper above its label", 2, true, "500", "", "500", {5, 0, 0}},
      {"UHF1 upper at its top", 2, true, "520", "", "520", {5, 2, 0}},
      {"UHF1 upper past its top", 2, true, "521", M3, "520", {4, 8, 0}},
      {"VHF lower equal to the upper", 0, false, "179", "", "179", {1, 7, 9}},
      {"VHF lower above the upper", 0, false, "180", M2, "130", {1, 3, 0}},
      {"VHF lower below the band", 0, false, "129", M1, "130", {1, 3, 0}},
      {"VHF upper below the lower", 0, true, "129", M2, "179", {1, 7, 9}},
      {"empty lower reads as 0", 1, false, "", M1, "200", {2, 0, 0}},
      {"a number with a letter after it", 3, false, "360x", "", "360x", {3, 6, 0}},
      {"a fraction rounds to whole MHz", 0, true, "139.6", "", "139.6", {1, 4, 0}},
      {"a half rounds to the even MHz", 3, true, "389.5", "", "389.5", {3, 9, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Every row starts from the default table and an empty list of boxes, so no row sees another's
    // edits.
    Radio_Memory_Reset(Memory);
    boxes.clear();
    frm_Adj_Txp& w = Open();
    Band_Limit_Box* box = r.upper ? w.Text_Freq_H[r.band] : w.Text_Freq_L[r.band];
    box->setText(r.typed);
    // The check runs when the box loses focus; calling the handler directly gives the same check
    // without real focus changes.
    if (r.upper)
      w.Text_Freq_H_LostFocus(r.band);
    else
      w.Text_Freq_L_LostFocus(r.band);
    if (r.message.isEmpty()) {
      EXPECT_TRUE(boxes.boxes().empty());
    } else {
      ASSERT_EQ(boxes.boxes().size(), 1u);
      EXPECT_EQ(boxes.boxes()[0].text, r.message);
      EXPECT_EQ(boxes.boxes()[0].title, Title_Prompt);
    }
    EXPECT_EQ(box->text(), r.shown);
    // The cells are read at column 3 for an upper limit and column 0 for a lower one, within the
    // band's row.
    EXPECT_EQ(Cells(Adj_Band_Row + r.band, r.upper ? 3 : 0), r.cells);
  }
}

// The rule alone: the band's own range is checked before the order of the two limits, and
// a limit equal to its bound or to the other box passes. Messages told apart by their
// Chinese, since two share their English.
TEST(BandLimitRefusal, RangeFirstThenOrder) {
  const char* const below_min = "下限频率不可小于该频段最低工作频率";
  const char* const low_above_high = "下限频率不可大于该频段上限频率";
  const char* const above_max = "上限频率不可大于该频段最大工作频率";
  const char* const high_below_low = "上限频率不可小于该频段下限频率";
  struct Row {
    const char* name;
    bool upper;
    double value, other;
    const char* refusal;  // null: stored
  };
  const Row rows[] = {
      {"lower at the lowest", false, 130, 179, nullptr},
      {"lower below the lowest", false, 129.9, 179, below_min},
      {"lower below the lowest and above the upper", false, 120, 100, below_min},
      {"lower equal to the upper", false, 150, 150, nullptr},
      {"lower above the upper", false, 151, 150, low_above_high},
      {"upper at the highest", true, 179, 130, nullptr},
      {"upper above the highest", true, 179.1, 130, above_max},
      {"upper above the highest and below the lower", true, 200, 300, above_max},
      {"upper equal to the lower", true, 150, 150, nullptr},
      {"upper below the lower", true, 149, 150, high_below_low},
  };
  for (const Row& r : rows) {
    // 130 and 179 are the VHF band's bounds; the first argument picks the upper box and the third
    // is the other box's value.
    const Bilingual* refusal = Band_Limit_Refusal(r.upper, r.value, r.other, 130, 179);
    if (!r.refusal) {
      EXPECT_EQ(refusal, nullptr) << r.name;
    } else {
      ASSERT_NE(refusal, nullptr) << r.name;
      EXPECT_STREQ(refusal->chinese, r.refusal) << r.name;
    }
  }
}

TEST_F(FrmAdjTxp, ChineseBandLimitMessages) {
  Language.Lang_Chinese = 1;
  frm_Adj_Txp& w = Open();
  // Band 1 runs from 200 to 270: 271 breaks the maximum, then 199 falls below the lower limit of
  // 200.
  w.Text_Freq_H[1]->setText("271");
  w.Text_Freq_H_LostFocus(1);
  w.Text_Freq_H[1]->setText("199");
  w.Text_Freq_H_LostFocus(1);
  Language.Lang_Chinese = 0;
  ASSERT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8("上限频率不可大于该频段最大工作频率"));
  EXPECT_EQ(boxes.boxes()[1].text, QString::fromUtf8("上限频率不可小于该频段下限频率"));
  // The title is compared on the second box to show that the Chinese title goes with the order
  // refusal as well.
  EXPECT_EQ(boxes.boxes()[1].title, Title_Chinese);
}

TEST_F(FrmAdjTxp, LeavingOneBoxStoresAllEightAndNothingElse) {
  frm_Adj_Txp& w = Open();
  // A cell no limit box uses; it must survive the store untouched.
  Memory.Adj_Data[Adj_Band_Row + 1][6] = 77;
  // UHF2's upper box is edited but never left; it is still stored, because leaving any box stores
  // all eight.
  w.Text_Freq_H[3]->setText("385");  // typed, not yet left
  w.Text_Freq_L[2]->setText(" 410 ");
  w.Text_Freq_L_LostFocus(2);
  EXPECT_EQ(Cells(Adj_Band_Row + 3, 3), (std::array<int, 3>{3, 8, 5}));
  // " 410 " is stored as 410: the blanks around the number are ignored.
  EXPECT_EQ(Cells(Adj_Band_Row + 2, 0), (std::array<int, 3>{4, 1, 0}));
  EXPECT_EQ(Memory.Adj_Data[Adj_Band_Row + 1][6], 77);
  // The transmit column is written too; band 1's box is ticked, so it stores 1.
  EXPECT_EQ(Memory.Adj_Data[Adj_Band_Row + 1][Adj_Tx_Col], 1);
}

// A blank radio shows 28305 in every box. Storing after an edit must not turn the other
// bands' 255s into cells that are no bytes, which the write would then send cut short.
TEST_F(FrmAdjTxp, ABlankRadiosLimitsStayAsTheyAreWhenAnotherBandIsStored) {
  // Digit cells of 255 read as 255 * 100 + 255 * 10 + 255 = 28305, which is the value every box
  // shows.
  for (int r = Adj_Band_Row; r < Adj_Band_Row + 4; ++r)
    for (int c = 0; c < 16; ++c) Memory.Adj_Data[r][c] = 255;
  frm_Adj_Txp& w = Open();
  EXPECT_EQ(w.Text_Freq_L[0]->text(), " 28305");
  EXPECT_TRUE(w.Check_Tx[0]->isChecked());
  w.Text_Freq_L[0]->setText("150");
  w.Text_Freq_L_LostFocus(0);
  EXPECT_TRUE(boxes.boxes().empty());
  // Only the edited lower limit is encoded from its text; 150 becomes the cells {1, 5, 0}.
  EXPECT_EQ(Cells(Adj_Band_Row, 0), (std::array<int, 3>{1, 5, 0}));
  for (int r = Adj_Band_Row; r < Adj_Band_Row + 4; ++r) {
    // On the edited band the check starts at column 3, past the three cells just written; every
    // other band is checked from column 0.
    for (int c = r == Adj_Band_Row ? 3 : 0; c < 16; ++c) {
      // The transmit box, clear before the first fill, stored its tick as 1.
      ASSERT_EQ(Memory.Adj_Data[r][c], c == Adj_Tx_Col ? 1 : 255) << r << "," << c;
    }
  }
}

// Keys are sent with the cursor first at the end of the text and then at its start, so the box's
// key filter is tried on both an append and an edit at the front.
TEST_F(FrmAdjTxp, ABandLimitBoxTakesNoKeyPastFourCharacters) {
  frm_Adj_Txp& w = Open();
  Band_Limit_Box* box = w.Text_Freq_L[0];
  box->setFocus();
  box->setCursorPosition(box->text().size());
  QTest::keyClick(box, Qt::Key_5);
  EXPECT_EQ(box->text(), " 1305");
  QTest::keyClick(box, Qt::Key_6);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), " 1305");
  box->setCursorPosition(0);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->text(), "305");
  QTest::keyClick(box, Qt::Key_Backspace);  // at the start: nothing to remove, but let through
  QTest::keyClick(box, Qt::Key_1);
  EXPECT_EQ(box->text(), "1305");
}

TEST_F(FrmAdjTxp, MovingTheFocusWithinTheWindowRunsTheCheck) {
  frm_Adj_Txp& w = Open();
  // The real focus change is what runs the check here, and the window must be active for setFocus
  // to take effect.
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Text_Freq_L[0]->setFocus();
  w.Text_Freq_L[0]->setText("100");
  w.Text_Freq_H[0]->setText("175");
  // Leaving the lower box with Tab checks 100, which is below 130: one refusal, the box reset to
  // 130 and the focus put back in it.
  w.Text_Freq_H[0]->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(w.Text_Freq_L[0]->text(), "130");
  EXPECT_TRUE(w.Text_Freq_L[0]->hasFocus());
  // The box the focus passed through was never left by the user: no check, nothing stored.
  EXPECT_EQ(Cells(Adj_Band_Row, 3), (std::array<int, 3>{1, 7, 9}));

  // After the reset the lower box is valid; 140 is stored when the focus moves away to a button by
  // mouse.
  boxes.clear();
  w.Text_Freq_L[0]->setText("140");
  w.Command_def->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(Cells(Adj_Band_Row, 0), (std::array<int, 3>{1, 4, 0}));
}

TEST_F(FrmAdjTxp, TransmitBoxesStoreZeroOrOneAndShowAnyValueAsAllowed) {
  frm_Adj_Txp& w = Open();
  // Each click stores the new state: a cleared box stores 0 and a ticked box stores 1.
  w.Check_Tx[1]->click();
  EXPECT_EQ(Memory.Adj_Data[Adj_Band_Row + 1][Adj_Tx_Col], 0);
  w.Check_Tx[1]->click();
  EXPECT_EQ(Memory.Adj_Data[Adj_Band_Row + 1][Adj_Tx_Col], 1);

  // A 5 from the radio: kept where the box was ticked already, 1 where it was clear.
  w.Check_Tx[2]->click();
  Memory.Adj_Data[Adj_Band_Row + 0][Adj_Tx_Col] = 5;
  Memory.Adj_Data[Adj_Band_Row + 2][Adj_Tx_Col] = 5;
  // Any value other than 0 shows as ticked. Band 0's box is already ticked, so nothing changes and
  // its 5 stays. Band 2's box goes from clear to ticked, which stores 1.
  w.Adj_Show();
  EXPECT_TRUE(w.Check_Tx[0]->isChecked());
  EXPECT_TRUE(w.Check_Tx[2]->isChecked());
  EXPECT_EQ(Memory.Adj_Data[Adj_Band_Row + 0][Adj_Tx_Col], 5);
  EXPECT_EQ(Memory.Adj_Data[Adj_Band_Row + 2][Adj_Tx_Col], 1);
}

TEST_F(FrmAdjTxp, TheHiddenCodeBoxesShowAndStoreTheirRow) {
  frm_Adj_Txp& w = Open();
  EXPECT_FALSE(w.Text_user_PassWord->isVisible());
  // Each edit is stored at once. "ab" is stored upper-cased and padded to six as 32, 32, 65, 66,
  // 32, 32, and "1234567" keeps its first six characters in columns 6 to 11.
  w.Text_user_PassWord->setText("ab");
  w.Text_Super_PassWord->setText("1234567");
  const std::array<int, 12> stored{32, 32, 65, 66, 32, 32, 49, 50, 51, 52, 53, 54};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(Memory.Adj_Data[Adj_Code_Row][c], stored[c]) << c;

  const std::array<int, 12> read{32, 49, 50, 51, 32, 32, 255, 255, 255, 255, 255, 255};
  for (int c = 0; c < 12; ++c) Memory.Adj_Data[Adj_Code_Row][c] = static_cast<Cell>(read[c]);
  // Cells 32, 49, 50, 51, 32, 32 show as "123 ", and six 255s, which have no display character,
  // show as an empty box.
  w.Adj_Show();
  EXPECT_EQ(w.Text_user_PassWord->text(), "123 ");
  EXPECT_EQ(w.Text_Super_PassWord->text(), "");
  // Each box stored what it shows: the code as it was, the empty one as six blanks.
  const std::array<int, 12> after{32, 49, 50, 51, 32, 32, 32, 32, 32, 32, 32, 32};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(Memory.Adj_Data[Adj_Code_Row][c], after[c]) << c;
}

// An accessibility client sees hidden controls and can act on them: the codes must not be
// read out, and no hidden button, list or tab may be pressed.
TEST_F(FrmAdjTxp, HiddenControlsGiveAnAccessibilityClientNothing) {
  // The code row gets readable codes, so an empty accessible value below really means the box
  // hides what it holds.
  for (int c = 0; c < 12; ++c) Memory.Adj_Data[Adj_Code_Row][c] = static_cast<Cell>("123456ABCDEF"[c]);
  frm_Adj_Txp& w = Open();
  for (QLineEdit* code : {w.Text_user_PassWord, w.Text_Super_PassWord}) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(code);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    // Even a count of stars would give the code's length away, so the value is empty and no text
    // interface is offered.
    EXPECT_EQ(box->text(QAccessible::Value), "") << "not even the code's length";
    EXPECT_EQ(box->textInterface(), nullptr);
    EXPECT_TRUE(box->state().disabled);
    EXPECT_EQ(code->displayText(), "******") << "the box itself echoes stars";
  }
  EXPECT_EQ(w.Text_Super_PassWord->text(), "ABCDEF") << "the box still holds the code";

  QSignalSpy save_clicked(w.Command_save, &QPushButton::clicked);
  QSignalSpy open_clicked(w.Command_open, &QPushButton::clicked);
  // Both hidden file buttons report disabled and are pressed anyway; the signal spies show that no
  // click came through.
  for (QPushButton* button : {w.Command_save, w.Command_open}) {
    QAccessibleInterface* press = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(press, nullptr);
    EXPECT_TRUE(press->state().disabled);
    press->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  QTabBar* tabs = w.Pages().TabStrip1;
  QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(tabs);
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->state().disabled);
  EXPECT_TRUE(strip->state().invisible);
  ASSERT_NE(strip->child(0), nullptr);
  QSignalSpy page_chosen(tabs, &QTabBar::currentChanged);
  Press_As_Accessibility_Client(tabs);
  QTest::qWait(300);  // a pressed button clicks after a short animation
  EXPECT_EQ(save_clicked.count(), 0);
  EXPECT_EQ(open_clicked.count(), 0);
  EXPECT_EQ(page_chosen.count(), 0) << "the hidden strip's current tab stays";
  // The strip stays on tab 4, the band-limit page, and its first tab keeps its Chinese caption.
  EXPECT_EQ(tabs->currentIndex(), 4);
  EXPECT_EQ(tabs->tabText(0), QString::fromUtf8("发射功率（高）"));
  EXPECT_EQ(w.Adj_Page, 4);
  EXPECT_TRUE(w.Frame_Other->isVisible());

  // Every control of the hidden pages is out of reach too; page 4's controls are not.
  for (QWidget* frame : {static_cast<QWidget*>(w.Pages().Frame_Frame), static_cast<QWidget*>(w.Pages().Frame_Sql),
                         static_cast<QWidget*>(w.Pages().Frame_Dev), static_cast<QWidget*>(w.Frame4)})
    EXPECT_FALSE(frame->isEnabled()) << frame->metaObject()->className();
  EXPECT_FALSE(w.Pages().Combo_Tone_Dev->isEnabled());
  EXPECT_TRUE(w.Text_Freq_L[0]->isEnabled());
  EXPECT_TRUE(w.Command_def->isEnabled());
}

// What a client puts into a box of a hidden page neither shows there nor reaches the table.
TEST_F(FrmAdjTxp, AnAccessibilityClientCannotFillTheHiddenPages) {
  frm_Adj_Txp& w = Open();
  // A snapshot of the whole table, to prove below that nothing reached it.
  const Adj_Table before = Memory.Adj_Data;
  Adj_Pages& pages = w.Pages();
  for (QLineEdit* box : {pages.Text_SQ_VHF[0], pages.Text_Sq_Offset_UHF2[15], pages.Text_TXP_UHF1[3]}) {
    const QString shown = box->text();
    // The squelch and power boxes sampled here keep their text after a client tries to set "5".
    Fill_As_Accessibility_Client(box, "5");
    EXPECT_EQ(box->text(), shown);
  }
  for (QLineEdit* code : {w.Text_user_PassWord, w.Text_Super_PassWord}) {
    const QString held = code->text();
    // The hidden code boxes refuse client input as well; their held code stays.
    Fill_As_Accessibility_Client(code, "999999");
    EXPECT_EQ(code->text(), held);
  }
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pages.Combo_Voice_Dev);
  ASSERT_NE(list, nullptr);
  // Asking a hidden list for its menu must not drop down its popup.
  list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_FALSE(pages.Combo_Voice_Dev->view()->isVisible()) << "no list drops down";
  EXPECT_TRUE(Same_Cells(Memory.Adj_Data, before));
  // box_texts() is empty, so no check message ran either: refused input never reached a check.
  EXPECT_TRUE(box_texts().empty());
}

// Codes with no display character show as the empty text; the load's first fill must
// still store what the boxes show, as it does for any other code.
TEST_F(FrmAdjTxp, TheLoadStoresTheCodesBackEvenWhenTheyShowNothing) {
  // A code row of all 255s; no cell in it has a display character.
  for (int c = 0; c < 16; ++c) Memory.Adj_Data[Adj_Code_Row][c] = 255;
  frm_Adj_Txp& w = Open();
  EXPECT_EQ(w.Text_user_PassWord->text(), "");
  EXPECT_EQ(w.Text_Super_PassWord->text(), "");
  // Both boxes show nothing, and the first fill stores that as blanks, code 32, in columns 0 to
  // 11; columns 12 to 15 have no box and keep their 255.
  for (int c = 0; c < 12; ++c) EXPECT_EQ(Memory.Adj_Data[Adj_Code_Row][c], 32) << c;
  for (int c = 12; c < 16; ++c) EXPECT_EQ(Memory.Adj_Data[Adj_Code_Row][c], 255) << c;
}

TEST_F(FrmAdjTxp, DefaultRestoresTheWholeTable) {
  frm_Adj_Txp& w = Open();
  w.ProgressBar1->show();
  w.ProgressBar1->setValue(40);
  w.Label_tr_count->setText("x");
  // Cells on other rows, a band cell and a code cell are all changed, to show that Default
  // restores the whole table and not only page 4.
  Memory.Adj_Data[0][0] = 1;
  Memory.Adj_Data[20][5] = 9;
  Memory.Adj_Data[Adj_Band_Row][0] = 2;
  Memory.Adj_Data[Adj_Code_Row][0] = 'Z';
  // Default rebuilds Adj_Default before copying it, so this damaged cell has to come back as well.
  Memory.Adj_Default[3][3] = 0;  // the builder writes it again
  QTest::mouseClick(w.Command_def, Qt::LeftButton);
  // Rebuilding the defaults independently and comparing shows that the click left Adj_Default
  // exactly as the builder makes it.
  Adj_Table fresh = Memory.Adj_Default;
  Adj_Default_Load(Memory.Adj_Default);
  EXPECT_TRUE(Same_Cells(Memory.Adj_Default, fresh));
  EXPECT_TRUE(Same_Cells(Memory.Adj_Data, Memory.Adj_Default));
  EXPECT_EQ(w.Text_Freq_L[0]->text(), " 130");
  // Default also hides the bar, sets it to 0 and clears the status text.
  EXPECT_FALSE(w.ProgressBar1->isVisible());
  EXPECT_EQ(w.ProgressBar1->value(), 0);
  EXPECT_EQ(w.Label_tr_count->text(), "");
  EXPECT_TRUE(boxes.boxes().empty());
}

// ---- Hidden pages ----

TEST_F(FrmAdjTxp, FillingMeetsOutOfRangeSquelchValuesAndPutsTheDefaultsBack) {
  // Rows 8 to 15 hold the squelch values: even rows levels and odd rows offsets, all filled with
  // 255, which no box accepts.
  for (int r = 8; r <= 15; ++r)
    for (int c = 0; c < 16; ++c) Memory.Adj_Data[r][c] = 255;
  frm_Adj_Txp& w = Open();
  for (int r = 8; r <= 15; ++r) {
    const bool level = r % 2 == 0;
    for (int c = 0; c < 16; ++c) {
      // Level rows have boxes for columns 0 to 9 only, so columns 10 to 15 keep their 255; every
      // other cell is refused and set back to its default.
      if (level && c >= 10)
        ASSERT_EQ(Memory.Adj_Data[r][c], 255) << r << "," << c << ": no box shows it";
      else
        ASSERT_EQ(Memory.Adj_Data[r][c], Memory.Adj_Default[r][c]) << r << "," << c;
    }
  }
  EXPECT_EQ(w.Pages().Text_SQ_VHF[0]->text(), "38");
  // One message per kind of box, in Chinese, rather than 104.
  ASSERT_EQ(boxes.boxes().size(), 2u);
  // The fill gives one Chinese message for the level boxes, range 0 to 100, and one for the offset
  // boxes, range 0 to 10, even with the language set to English.
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(" 输入数字范围为 0 - 100 ！"));
  EXPECT_EQ(boxes.boxes()[1].text, QString::fromUtf8(" 输入数字范围为 0 - 10 ！"));
  EXPECT_EQ(boxes.boxes()[0].title, Title_Chinese);
  EXPECT_EQ(boxes.boxes()[0].icon, Box_Icon::Information);
  // The refusals neither close the window nor disturb page 4's boxes.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Text_Freq_L[0]->text(), " 130");
}

TEST_F(FrmAdjTxp, SquelchBoxesCheckWhatIsTyped) {
  frm_Adj_Txp& w = Open();
  Adj_Pages& p = w.Pages();
  struct Row {
    const char* name;
    QLineEdit* box;
    int row, col;
    QString typed;
    QString shown;
    int cell;
    bool message;
  };
  // Refused entries show and store the cell's default: VHF levels 38 and 35, UHF1 levels 33 and
  // 34, and the VHF offset 8. Accepted entries keep their text and store the number they hold; an
  // empty box stores 0.
  const Row rows[] = {
      {"blanks around a number", p.Text_SQ_UHF0[2], 10, 2, "  42 ", "  42 ", 42, false},
      {"leading zeros", p.Text_SQ_UHF2[9], 14, 9, "007", "007", 7, false},
      {"empty", p.Text_Sq_Offset_UHF1[15], 13, 15, "", "", 0, false},
      {"above 100", p.Text_SQ_VHF[0], 8, 0, "101", "38", 38, true},
      {"a letter", p.Text_SQ_VHF[1], 8, 1, "7a", "35", 35, true},
      {"a sign", p.Text_SQ_UHF1[3], 12, 3, "-1", "33", 33, true},
      {"a point", p.Text_SQ_UHF1[4], 12, 4, "1.5", "34", 34, true},
      {"offset above 10", p.Text_Sq_Offset_VHF[0], 9, 0, "11", "8", 8, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    boxes.clear();
    // The 99 marks the cell, so an edit that stores nothing would show up as 99 still being there.
    Memory.Adj_Data[r.row][r.col] = 99;
    r.box->setText(r.typed);
    EXPECT_EQ(r.box->text(), r.shown);
    EXPECT_EQ(Memory.Adj_Data[r.row][r.col], r.cell);
    EXPECT_EQ(boxes.boxes().size(), r.message ? 1u : 0u);
  }
}

TEST_F(FrmAdjTxp, TheTabStripWouldShowTheOtherPages) {
  frm_Adj_Txp& w = Open();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Adj_Pages& p = w.Pages();
  EXPECT_EQ(p.Label_TXP_UHF0[15]->text(), "290MHZ");
  EXPECT_EQ(p.Label_TXP_VHF[0]->text(), "130MHZ");
  EXPECT_EQ(p.Label_Sq_Offset_Vhf[12]->text(), "178");
  EXPECT_EQ(p.Label_Sql_VHF[9]->text(), "9");
  EXPECT_EQ(p.Label_Sql_UHF0[9]->text(), "0");
  EXPECT_EQ(p.Combo_Voice_Dev->count(), 128);
  EXPECT_EQ(p.Combo_Beep_C->itemText(15), " 15");
  EXPECT_EQ(p.Combo_Tone_Dev->currentIndex(), -1);
  // Filling the 128 items of each list selects nothing and stores nothing; cell [16][0] keeps its
  // default of 60.
  EXPECT_EQ(Memory.Adj_Data[16][0], 60) << "filling the lists stores nothing";

  // The strip is never enabled by the window; it is enabled here only to reach the handler that
  // changes pages.
  p.TabStrip1->setEnabled(true);  // as if the strip were ever made usable
  p.TabStrip1->setCurrentIndex(1);
  EXPECT_EQ(w.Adj_Page, 1);
  // Choosing tab 1 sets Adj_Page, the window title and the frame caption, all in Chinese, and
  // hides page 4.
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("发射功率调整（低功率）"));
  EXPECT_EQ(p.Frame_Frame->title(), QString::fromUtf8("发射功率调整（低功率）"));
  EXPECT_TRUE(p.Frame_Frame->isVisible());
  EXPECT_FALSE(w.Frame_Other->isVisible());
  EXPECT_EQ(p.Text_TXP_UHF2[0]->text(), "15");
  // A power box accepts 0 to 63: 64 is refused, the box and cell [6][3] get 10 back, and the box
  // on the shown page takes the focus.
  p.Text_TXP_UHF1[3]->setText("64");
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(" 输入数字范围为 0 - 63 ！"));
  EXPECT_EQ(p.Text_TXP_UHF1[3]->text(), "10");
  EXPECT_EQ(Memory.Adj_Data[6][3], 10);
  EXPECT_TRUE(p.Text_TXP_UHF1[3]->hasFocus()) << "a refused box on a shown page takes the focus";

  // A 255 in cell [16][12] matches no list item, so that list shows no selection, and the cell is
  // not overwritten when the page is shown.
  Memory.Adj_Data[16][12] = 255;
  p.TabStrip1->setCurrentIndex(3);
  EXPECT_EQ(w.Adj_Page, 3);
  EXPECT_EQ(p.Combo_Voice_Dev->currentIndex(), 60);
  EXPECT_EQ(p.Combo_UHF2_Drive->currentIndex(), -1) << "no item for 255";
  EXPECT_EQ(Memory.Adj_Data[16][12], 255);
  // Choosing item 50 of the tone list stores 50 in cell [16][13].
  p.Combo_Tone_Dev->setCurrentIndex(50);
  EXPECT_EQ(Memory.Adj_Data[16][13], 50);
  p.Combo_Tone_Dev->setFocus();
  // Typing "7" leaves the selection at 50, while the Down key moves it to 51 and stores 51.
  QTest::keyClicks(p.Combo_Tone_Dev, "7");
  EXPECT_EQ(p.Combo_Tone_Dev->currentIndex(), 50);
  QTest::keyClick(p.Combo_Tone_Dev, Qt::Key_Down);
  EXPECT_EQ(Memory.Adj_Data[16][13], 51);

  // A tab of no known key only shows the page again.
  const int odd = p.TabStrip1->addTab("x");
  p.TabStrip1->setTabData(odd, QStringLiteral("Adj_Unknown"));
  p.TabStrip1->setCurrentIndex(odd);
  EXPECT_EQ(w.Adj_Page, 3);
  EXPECT_TRUE(p.Frame_Dev->isVisible());

  // Tab 4 brings back the band-limit page, with its title in Chinese, and hides page 3.
  p.TabStrip1->setCurrentIndex(4);
  EXPECT_EQ(w.Adj_Page, 4);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("频率范围"));
  EXPECT_TRUE(w.Frame_Other->isVisible());
  EXPECT_FALSE(p.Frame_Dev->isVisible());
}

// ---- Transfer ----

TEST_F(FrmAdjTxp, ReadFetchesTheWholeTuningArea) {
  Fill_Radio_Tuning();
  frm_Adj_Txp& w = Open();
  QTest::mouseClick(w.Command_read, Qt::LeftButton);
  // The transfer is started by the click and then runs on timers; until the clock moves, only the
  // connecting text is shown.
  EXPECT_TRUE(w.Busy());
  EXPECT_TRUE(w.ProgressBar1->isVisible());
  EXPECT_EQ(w.Label_tr_count->text(), "Connecting with transceiver. ");
  Run_Recording([&] { return !boxes.boxes().empty(); });

  // The head, the record's 0x06 with the first request, then for each answer a lone 0x06
  // and (but after the last) the next request.
  using Bytes = std::vector<uint8_t>;
  Bytes sent;
  for (const auto& b : radio.host_bytes) sent.push_back(b.byte);
  Bytes expected(Link_Head.begin(), Link_Head.end());
  expected.insert(expected.end(), {0x06, 0x53, 0x3C, 0x00, 0x40});
  for (int n = 1; n < 8; ++n)
    expected.insert(expected.end(), {0x06, 0x53, static_cast<uint8_t>(0x3C + n / 4), static_cast<uint8_t>(64 * (n % 4)), 0x40});
  expected.push_back(0x06);
  EXPECT_EQ(sent, expected);

  // The bar goes 0, then 33, then up 11 per block, and 100 at the end; the label names blocks 3 to
  // 9 before its final text.
  EXPECT_EQ(bar, (std::vector<int>{0, 33, 44, 55, 66, 77, 88, 100}));
  std::vector<QString> expected_labels{"Connecting with transceiver. "};
  for (int n = 3; n <= 9; ++n) expected_labels.push_back(QString("Reading %1 Data Block").arg(n));
  expected_labels.push_back("Read optional parameters in gear. ");
  EXPECT_EQ(labels, expected_labels);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete reading the data from transceiver.");
  EXPECT_EQ(boxes.boxes()[0].title, Title_Prompt);

  // Each radio address 0x3C00 + a lands in cell [a / 16][a % 16].
  for (int a = 0; a < 512; ++a) ASSERT_EQ(Memory.Adj_Data[a / 16][a % 16], radio.memory[0x3C00 + a]) << a;
  EXPECT_EQ(w.Text_Freq_L[0]->text(), QString(" %1").arg(Band_Limit_Value(Memory.Adj_Data, 0, false)));
  EXPECT_EQ(w.Text_Super_PassWord->text(), "ABCDEF");
  // The read also updates status panels 8 and 2 from the table it fetched.
  EXPECT_EQ(panels[8], " 136-- 174");
  EXPECT_EQ(panels[2], "RM5120");
  EXPECT_FALSE(w.Busy());
  // When the read ends the window is no longer busy and the port is closed.
  EXPECT_FALSE(w.Link().port_is_open());
}

TEST_F(FrmAdjTxp, ABlankRadiosReadReplacesEveryCell) {
  // Every cell of the radio's tuning area is 0xFF.
  for (int a = 0x3C00; a < 0x3E00; ++a) radio.memory[a] = 0xFF;
  frm_Adj_Txp& w = Open();
  w.Command_read_Click();
  // Waits for the completion box, which has the Prompt title, so any earlier Chinese squelch
  // messages do not end the wait.
  run_until([&] { return !boxes.boxes().empty() && boxes.boxes().back().title == Title_Prompt; });
  // Rows that no box shows keep the radio's bytes; the squelch boxes put their defaults back.
  for (int r : {0, 7, 16, 17, 23, 24, 27, 28, 30})
    for (int c = 0; c < 16; ++c) ASSERT_EQ(Memory.Adj_Data[r][c], 255) << r << "," << c;
  // The squelch boxes put their default back, 38 in cell [8][0], while column 10 of a level row
  // has no box and keeps 255.
  EXPECT_EQ(Memory.Adj_Data[8][0], 38);
  EXPECT_EQ(Memory.Adj_Data[8][10], 255);
  // The band limits keep their 255 cells and show 28305.
  EXPECT_EQ(w.Text_Freq_H[3]->text(), " 28305");
}

TEST_F(FrmAdjTxp, WriteSendsTheBandLimitRowsOnly) {
  for (int a = 0x3C00; a < 0x3E00; ++a) radio.memory[a] = 0xAA;
  frm_Adj_Txp& w = Open();
  // Filling row r with the value r makes each sent byte name the row it came from.
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 16; ++c) Memory.Adj_Data[r][c] = static_cast<Cell>(r);
  QTest::mouseClick(w.Command_write, Qt::LeftButton);
  Run_Recording([&] { return !boxes.boxes().empty(); });

  using Bytes = std::vector<uint8_t>;
  // Only four frames start with 0x58; each carries 16 bytes for address 0x3D80 + 16 * k, which are
  // rows 24 to 27 of the table.
  const auto frames = radio.units_starting(0x58);
  ASSERT_EQ(frames.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    Bytes expected{0x58, 0x3D, static_cast<uint8_t>(0x80 + 16 * k), 0x10};
    expected.insert(expected.end(), 16, static_cast<uint8_t>(24 + k));
    EXPECT_EQ(frames[k], expected) << k;
  }
  // On the wire: the head, then each frame led by the 0x06 of the answer before it, the
  // first by the one that acknowledges the identification record; nothing else.
  Bytes sent;
  for (const auto& b : radio.host_bytes) sent.push_back(b.byte);
  Bytes wire(Link_Head.begin(), Link_Head.end());
  for (int k = 0; k < 4; ++k) {
    wire.insert(wire.end(), {0x06, 0x58, 0x3D, static_cast<uint8_t>(0x80 + 16 * k), 0x10});
    wire.insert(wire.end(), 16, static_cast<uint8_t>(24 + k));
  }
  EXPECT_EQ(sent, wire);
  // Only 0x3D80 to 0x3DBF changed in the radio; every other byte keeps its 0xAA.
  for (int a = 0x3C00; a < 0x3E00; ++a) {
    const bool band_rows = a >= 0x3D80 && a < 0x3DC0;
    ASSERT_EQ(radio.memory[a], band_rows ? 24 + (a - 0x3D80) / 16 : 0xAA) << std::hex << a;
  }
  // The recorded bar values and status texts of a write, in the order they appeared.
  EXPECT_EQ(bar, (std::vector<int>{0, 100, 89, 92, 96}));
  EXPECT_EQ(labels, (std::vector<QString>{"Connecting with transceiver. ", "Writing  24  Data Block",
                                          "Writing  25  Data Block", "Writing  26  Data Block",
                                          "Complete writing optional parameters "}));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete writing optional parameters to the transceiver.");
  EXPECT_EQ(boxes.boxes()[0].title, Title_Prompt);
  // The write only sends; row 0 still holds the 0 it was given above.
  EXPECT_EQ(Memory.Adj_Data[0][0], 0) << "a write changes nothing of the table";
}

TEST_F(FrmAdjTxp, WithoutARadioOnlyTheStatusBarTellsAfterFourAttempts) {
  // Port 6 is the fixture's port with no radio answering.
  Link_Setup.Comm_Port = 6;
  frm_Adj_Txp& w = Open();
  const Adj_Table before = Memory.Adj_Data;
  w.Command_read_Click();
  const int64_t start = clock.now_ms();
  run_until([&] { return panels.count(2) != 0; });
  // Four attempts of 1015 + 2000 ms each take about 12060 ms of fake time, allowing 20 ms either
  // way.
  EXPECT_NEAR(clock.now_ms() - start, 4 * (1015 + 2000), 20);
  // The failure shows only in status panel 2: no message box appears, and the label and bar stay
  // where they were.
  EXPECT_EQ(panels[2], "Communication fault.");
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(w.Label_tr_count->text(), "Connecting with transceiver. ");
  EXPECT_EQ(w.ProgressBar1->value(), 0);
  EXPECT_TRUE(Same_Cells(Memory.Adj_Data, before));
  EXPECT_FALSE(w.Busy());

  // The same failure on a write, in Chinese, gives the Chinese status text.
  Language.Lang_Chinese = 1;
  panels.clear();
  w.Command_write_Click();
  run_until([&] { return panels.count(2) != 0; });
  Language.Lang_Chinese = 0;
  EXPECT_EQ(panels[2], QString::fromUtf8("联机故障 ！"));
}

TEST_F(FrmAdjTxp, APortThatWillNotOpenStopsTheClick) {
  // Port 7 is the fixture's port that refuses to open: the click stops at once with a message,
  // Port_Error set to -1 and no bar shown.
  Link_Setup.Comm_Port = 7;
  frm_Adj_Txp& w = Open();
  w.Command_write_Click();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8("Communication Port Open Error ！"));
  EXPECT_EQ(boxes.boxes()[0].title, Title_Prompt);
  EXPECT_EQ(Link_Setup.Port_Error, -1);
  EXPECT_FALSE(w.ProgressBar1->isVisible());
  EXPECT_EQ(w.Label_tr_count->text(), "");
  EXPECT_FALSE(w.Busy());
}

TEST_F(FrmAdjTxp, WhileATransferRunsTheButtonsRefuse) {
  // Each answer comes 500 ms late, so the read is still running while the buttons below are
  // pressed.
  radio.reply_delay_ms = 500;
  frm_Adj_Txp& w = Open();
  w.Command_read_Click();
  ASSERT_TRUE(w.Busy());
  Memory.Adj_Data[Adj_Band_Row][0] = 7;
  w.Command_def_Click();
  w.Command_read_Click();
  w.Command_open_Click();
  w.Command_save_Click();
  // Every button and the close button are refused while the transfer runs: four busy messages,
  // then a separate text for closing.
  QTest::mouseClick(w.Command_close, Qt::LeftButton);
  const QString busy = "Read-write operating with transceiver .";
  ASSERT_EQ(boxes.boxes().size(), 5u);
  for (int i : {0, 1, 2, 3}) {
    EXPECT_EQ(boxes.boxes()[i].text, busy) << i;
    EXPECT_EQ(boxes.boxes()[i].title, Title_prompt) << i;
  }
  EXPECT_EQ(boxes.boxes()[4].text, QString::fromUtf8("Read-write operating，don't close the window.,"));
  // Default refused, so the changed cell still holds 7.
  EXPECT_EQ(Memory.Adj_Data[Adj_Band_Row][0], 7) << "Default changed nothing";
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Busy());

  const QString done = "Complete reading the data from transceiver.";
  // The read then completes normally in spite of the refused clicks.
  run_until([&] { return !boxes.boxes().empty() && boxes.boxes().back().text == done; });
}

TEST_F(FrmAdjTxp, ClosingByTheTitleBarEndsTheTransfer) {
  radio.reply_delay_ms = 500;
  frm_Adj_Txp& w = Open();
  w.Command_write_Click();
  ASSERT_TRUE(w.Link().port_is_open());
  // Closing by the title bar closes the port, clears the busy state and stops Timer4 at once.
  w.close();
  EXPECT_FALSE(w.Link().port_is_open());
  EXPECT_FALSE(w.Busy());
  EXPECT_FALSE(w.Timer4().running());
  // Twenty seconds of fake time later there is still no box and no status text, so nothing of the
  // transfer went on.
  clock.advance(20000);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(panels.empty() || panels.count(2) == 0);
}

// ---- Tuning file ----

TEST_F(FrmAdjTxp, Timer4SavesAndLoadsOnRequest) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("tuning.adj").toStdString();
  frm_Adj_Txp& w = Open();
  // Digit cells 1, 6 and 0 make VHF's upper limit 160, which the box must show after the load.
  Memory.Adj_Data[Adj_Band_Row][3] = 1;
  Memory.Adj_Data[Adj_Band_Row][4] = 6;
  Memory.Adj_Data[Adj_Band_Row][5] = 0;
  const Adj_Table saved = Memory.Adj_Data;
  Request(File_Action::Save, path);
  // At 499 ms Timer4 has not ticked; the request is served on the tick at 500 ms.
  clock.advance(499);
  EXPECT_TRUE(boxes.boxes().empty());
  clock.advance(1);
  EXPECT_FALSE(File_Requests.Waiting(Window_Name::frm_Adj_Txp, File_Action::Save));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Complete storing optional parameters.");
  EXPECT_EQ(boxes.boxes()[0].title, Title_Prompt);

  boxes.clear();
  // The table is reset to the defaults, so the load below has something to change.
  Adj_Default_Load(Memory.Adj_Default);
  Adj_Data_Copy_Default(Memory);
  w.ProgressBar1->show();
  w.Label_tr_count->setText("x");
  Request(File_Action::Open, path);
  clock.advance(500);
  EXPECT_FALSE(File_Requests.Waiting(Window_Name::frm_Adj_Txp, File_Action::Open));
  // Loading brings back the saved table, updates the boxes, hides the bar and clears the status
  // text.
  EXPECT_TRUE(Same_Cells(Memory.Adj_Data, saved));
  EXPECT_EQ(w.Text_Freq_H[0]->text(), " 160");
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Succeed fold the optional parameters from file.");
  EXPECT_FALSE(w.ProgressBar1->isVisible());
  EXPECT_EQ(w.Label_tr_count->text(), "");
}

TEST_F(FrmAdjTxp, BothRequestsAtOneTickLoadFirstThenSaveTheSameFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("both.adj");
  Adj_Table in_file = Memory.Adj_Default;
  // The file differs from the defaults in a band cell and in cell [20][0], a row with no box on
  // page 4.
  in_file[Adj_Band_Row + 1][4] = 5;
  in_file[20][0] = 200;
  ASSERT_TRUE(Adj_File_Write(path, in_file));
  Language.Lang_Chinese = 1;
  Open();
  Request(File_Action::Open, path.toStdString());
  Request(File_Action::Save, path.toStdString());
  // With both requests waiting on one tick, the load runs first and then the save, so the file is
  // written back with what it held.
  clock.advance(500);
  Language.Lang_Chinese = 0;
  ASSERT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8("调整参数从文件调入成功 ！"));
  EXPECT_EQ(boxes.boxes()[1].text, QString::fromUtf8("调整参数保存完毕 ！"));
  EXPECT_EQ(boxes.boxes()[1].title, Title_Chinese);
  EXPECT_TRUE(Same_Cells(Memory.Adj_Data, in_file));
  Adj_Table again{};
  ASSERT_TRUE(Adj_File_Read(path, again));
  EXPECT_TRUE(Same_Cells(again, in_file));
}

TEST_F(FrmAdjTxp, BothRequestsAtOneTickEachKeepTheirOwnFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString from = dir.filePath("from.adj"), to = dir.filePath("to.adj");
  Adj_Table in_file = Memory.Adj_Default;
  in_file[Adj_Band_Row + 2][4] = 3;
  ASSERT_TRUE(Adj_File_Write(from, in_file));
  Open();
  // Different paths: the load reads from.adj, and the save then writes the loaded table to to.adj,
  // leaving from.adj as it was.
  Request(File_Action::Open, from.toStdString());
  Request(File_Action::Save, to.toStdString());
  clock.advance(500);
  ASSERT_EQ(boxes.boxes().size(), 2u);
  EXPECT_TRUE(Same_Cells(Memory.Adj_Data, in_file));
  Adj_Table saved{}, source{};
  ASSERT_TRUE(Adj_File_Read(to, saved));
  EXPECT_TRUE(Same_Cells(saved, in_file)) << "loaded first, then saved";
  ASSERT_TRUE(Adj_File_Read(from, source));
  EXPECT_TRUE(Same_Cells(source, in_file));
}

TEST_F(FrmAdjTxp, AFileThatCannotBeLoadedChangesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("short.adj");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 511 numbers, one short of the table's 512 cells, so the file cannot be loaded.
    for (int k = 0; k < 511; ++k) f.write(" 1 ");
  }
  // A request left while the editor was closed is served at its first tick.
  Request(File_Action::Open, path.toStdString());
  frm_Adj_Txp& w = Open();
  const Adj_Table before = Memory.Adj_Data;
  w.Label_tr_count->setText("kept");
  clock.advance(500);
  EXPECT_FALSE(File_Requests.Waiting(Window_Name::frm_Adj_Txp, File_Action::Open));
  EXPECT_TRUE(Same_Cells(Memory.Adj_Data, before));
  // A failed load leaves the table and the status text as they were and reports the failure.
  EXPECT_EQ(w.Label_tr_count->text(), "kept");
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(boxes.boxes()[0].text.startsWith("The tuning file was not loaded")) << boxes.boxes()[0].text.toStdString();

  boxes.clear();
  // A path under folders that do not exist cannot be written, which gives the save failure.
  Request(File_Action::Save, dir.filePath("no/such/dir/x.adj").toStdString());
  clock.advance(500);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(boxes.boxes()[0].text.startsWith("The tuning file was not saved"));
}

// ---- Focus, with real message boxes ----

namespace {

// Answers every message box that really runs, as a user pressing OK would, and keeps its
// text. The offscreen platform has no window manager to hand the activation back to the
// box's window once it closes; the answerer does that as one would.
class Box_Answerer {
 public:
  // Every 10 ms it looks for a visible modal message box, keeps its text and presses OK; the
  // owner's window is made active again on the next pass of the event loop, after the box has
  // gone.
  Box_Answerer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      texts.push_back(box->text());
      // QPointer turns null if the owner is destroyed before the delayed activation runs.
      const QPointer<QWidget> owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      QTimer::singleShot(0, [owner] {
        if (owner) owner->activateWindow();
      });
    });
    timer_.start();
  }
  std::vector<QString> texts;

 private:
  QTimer timer_;
};

// Uses Program_State_Fixture, without the link fixture, so message boxes really run as modal
// dialogs and Box_Answerer answers them.
class FrmAdjTxpFocus : public Program_State_Fixture {
 protected:
  void TearDown() override { Close(); }

  // The window must be active, or the focus changes the checks depend on do not happen.
  void Open() {
    form = std::make_unique<frm_Adj_Txp>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void Close() {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Clicks into the box, deletes its text (a long one takes no typed key), types and leaves
  // it with Tab, letting the boxes run.
  void Type_And_Tab(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    // Deleting the selection first matters because a long text takes no typed key.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
  }
  void Settle() {
    // Twenty short waits give the answerer's 10 ms timer and any queued focus changes time to run.
    for (int i = 0; i < 20; ++i) QTest::qWait(10);
  }

  std::unique_ptr<frm_Adj_Txp> form;
  Box_Answerer answers;
};

// The same order refusal as the text in the band-limit table above, for this namespace's tests.
const QString M2 = "Receive frequency of lower limit can't more than receive frequency of upper limit.";

}  // namespace

// Band cells of 0 (or 255, shown as 28305) from a radio make the other box of the band fail
// the order check whatever the reset gives: the focus must not be held, or the user could
// never reach the other box, nor Write, Default or Close.
TEST_F(FrmAdjTxpFocus, AResetThatCannotPassTheOrderCheckLetsTheUserGoOn) {
  struct Row {
    const char* name;
    int cell;     // of the band's six digit cells
    bool upper;   // the box typed first
    QString shown;  // that box after its reset
    const char* other;  // then typed into the band's other box, which passes
  };
  const Row rows[] = {
      {"zeros: the lower box", 0, false, "340", "390"},
      {"blank: the upper box", 255, true, "400", "350"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Radio_Memory_Reset(Memory);
    // Band 3's six digit cells become all 0 or all 255, so its boxes show 0 or 28305.
    for (int c = 0; c < 6; ++c) Memory.Adj_Data[Adj_Band_Row + 3][c] = static_cast<Cell>(r.cell);
    Open();
    answers.texts.clear();
    Band_Limit_Box* first = r.upper ? form->Text_Freq_H[3] : form->Text_Freq_L[3];
    Band_Limit_Box* other = r.upper ? form->Text_Freq_L[3] : form->Text_Freq_H[3];

    // For zeros: 350 in the lower box is above the upper 0, and the reset to 340 is above 0 too.
    // For blanks: 350 in the upper box is below the lower 28305, and the reset to 400 is still
    // below it.
    Type_And_Tab(first, "350");
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_EQ(answers.texts[0], M2);
    EXPECT_EQ(first->text(), r.shown);
    EXPECT_FALSE(first->hasFocus()) << "the reset cannot pass, so the focus goes on";

    // The other box can now be put right, and a click on it brings no message.
    Type_And_Tab(other, r.other);
    EXPECT_EQ(answers.texts.size(), 1u);
    // Once the other box holds a value in order, both limits are stored: 340 to 390 for the zeros,
    // 350 to 400 for the blanks.
    EXPECT_EQ(Band_Limit_Value(Memory.Adj_Data, 3, false), r.upper ? 350 : 340);
    EXPECT_EQ(Band_Limit_Value(Memory.Adj_Data, 3, true), r.upper ? 400 : 390);
    QTest::mouseClick(form->Command_close, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    Close();
  }
}

// A reset that passes the order check holds the user in the box, once per leaving.
TEST_F(FrmAdjTxpFocus, AResetThatPassesReturnsTheFocus) {
  Open();
  // 180 is above VHF's upper limit of 179, so the box is refused and reset to 130, which passes
  // the order check.
  Type_And_Tab(form->Text_Freq_L[0], "180");
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], M2);
  EXPECT_EQ(form->Text_Freq_L[0]->text(), "130");
  EXPECT_TRUE(form->Text_Freq_L[0]->hasFocus());
  EXPECT_EQ(form->Text_Freq_H[0]->text(), " 179") << "the box the focus passed through was not checked";

  // Leaving the box again checks 130, which passes: no new message, and the focus goes on to the
  // upper box.
  QTest::keyClick(form->Text_Freq_L[0], Qt::Key_Tab);
  Settle();
  EXPECT_EQ(answers.texts.size(), 1u);
  EXPECT_TRUE(form->Text_Freq_H[0]->hasFocus());
}
