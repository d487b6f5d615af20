#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "app/main_window.h"
#include "editors/channels/chann_codec.h"
#include "editors/channels/frm_chann.h"
#include "image/channel_region.h"
#include "image/image_map.h"
#include "link/link_settings.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/serial_pipe.h"
#include "platform/serial_port.h"
#include "tests/support/program_state_fixture.h"
#include "texts/bilingual.h"

namespace {

bool All(const Image_Line& line, Cell v) {
  for (int c = 0; c < Image_Cols; ++c)
    if (line[c] != v) return false;
  return true;
}

class FrmChann : public Program_State_Fixture {
 protected:
  Box_Recorder boxes;
};

TEST_F(FrmChann, LoadAndActivationShowTheChannels) {
  Memory.Radio_Image[200][0] = 0x00;  // the spare row's record: drawn once at load
  frm_chann form;
  const Grid& grid = *form.MSF_Chann;
  EXPECT_EQ(grid.rows(), 202);
  EXPECT_EQ(grid.cell_text(201, Col_Band), "VHF/UHF ");
  EXPECT_EQ(grid.cell_text(0, Col_Name), "CH-Name");
  EXPECT_EQ(form.windowTitle(), "Channel Information");
  EXPECT_FALSE(form.ProgressBar1->isVisibleTo(&form));
  EXPECT_FALSE(form.Text_Edit->isVisibleTo(&form));

  form.Form_Activate();
  EXPECT_EQ(grid.rows(), 201);
  for (int r = 1; r <= 200; ++r) ASSERT_EQ(grid.cell_text(r, Col_Number), QString::number(r - 1));
  for (int r : {1, 2, 3, 4, 5, 6, 7, 200}) EXPECT_EQ(grid.cell_text(r, Col_Band), "VHF/UHF ") << r;
  for (int r = 8; r <= 199; ++r) ASSERT_EQ(grid.cell_text(r, Col_Band), "") << r;
  EXPECT_EQ(grid.cell_text(200, Col_Rx_Freq), "480.62500");
  EXPECT_EQ(grid.row(), 200);
  EXPECT_EQ(grid.col(), Col_Number);
  EXPECT_TRUE(boxes.boxes().empty());
}

// The designed 10.5 point used to become 10: a whole-number size was passed.
TEST_F(FrmChann, ProgressTextKeepsItsHalfPoint) {
  frm_chann form;
  EXPECT_EQ(form.Label_tr_count->font().pointSizeF(), 10.5);
  EXPECT_EQ(form.Label_tr_count->font().family(), QString::fromUtf8("宋体"));
}

TEST_F(FrmChann, ChineseTexts) {
  Language.Lang_Chinese = 1;
  frm_chann form;
  Language.Lang_Chinese = 0;
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("信道参数编辑"));
  EXPECT_EQ(form.Command_DEF->text(), QString::fromUtf8("出厂值"));
  EXPECT_EQ(form.MSF_Chann->cell_text(0, Col_Name), QString::fromUtf8("信 道 名 称"));
  EXPECT_EQ(form.MSF_Chann->cell_text(0, Col_Band), QString::fromUtf8(" 工作频段 "));
}

TEST_F(FrmChann, DefaultRebuildsTheChannelsAndKeepsTheirNames) {
  frm_chann form;
  form.Form_Activate();
  Memory.Radio_Image[0][0] = 0x11;
  Memory.Radio_Image[256][0] = 'A';
  Memory.Radio_Image[20][0] = 0x00;  // a channel the defaults do not have, with a name
  Memory.Radio_Image[276][0] = 'B';
  QTest::mouseClick(form.Command_DEF, Qt::LeftButton);
  EXPECT_EQ(Memory.Radio_Image[0][0], 0x00);
  EXPECT_EQ(Memory.Radio_Image[256][0], 'A');
  EXPECT_EQ(form.MSF_Chann->cell_text(1, Col_Name), "A");
  EXPECT_TRUE(All(Memory.Radio_Image[20], 0xFF));
  EXPECT_TRUE(All(Memory.Radio_Image[276], 0xFF));
}

TEST_F(FrmChann, ClearEmptiesEveryChannelWithoutAsking) {
  frm_chann form;
  form.Form_Activate();
  Memory.Radio_Image[256][3] = 'A';
  QTest::mouseClick(form.Command_Clear, Qt::LeftButton);
  for (int r = 0; r < 200; ++r) {
    ASSERT_TRUE(All(Memory.Radio_Image[r], 0xFF)) << r;
    ASSERT_TRUE(All(Memory.Radio_Image[256 + r], 0xFF)) << r;
  }
  for (int c = Col_Band; c <= Col_Name; ++c) EXPECT_EQ(form.MSF_Chann->cell_text(1, c), "") << c;
  EXPECT_EQ(form.MSF_Chann->cell_text(1, Col_Number), "0");
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(FrmChann, OnlyATypedPasswordFillsTheSharedTable) {
  Link_Setup.Input_PassWord.fill(0);
  frm_chann form;
  EXPECT_EQ(form.Text_PassWord->text(), "580417");
  EXPECT_EQ(form.Text_PassWord->echoMode(), QLineEdit::Password);
  EXPECT_EQ(Link_Setup.Input_PassWord[0], 0);
  form.Text_PassWord->clear();
  QTest::keyClicks(form.Text_PassWord, " 12ab ");
  const std::array<int, 8> expected{'1', '2', 'a', 'b', 32, 32, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Link_Setup.Input_PassWord[i], expected[i]) << i;
}

// No port behind any number: the main window's start-up finds no radio, on a clock of its own.
struct No_Ports {
  Manual_Clock clock;
  Use_Clock use_clock{clock};
  Pipe_Backend pipe;
  Use_Serial no_ports{pipe, [](int) { return QString(); }};
};

TEST_F(FrmChann, InTheMainWindowItOpensCentredAtItsSize) {
  No_Ports line;
  MDImain main;
  auto* form = qobject_cast<frm_chann*>(Find_Window("frm_chann"));
  ASSERT_NE(form, nullptr);
  QWidget* frame = Window_Frame(form);
  const QSize screen = Screen_Size_Twips();
  const QSize expected(Twips_To_Pixels(main.Width() / (screen.width() / 14500.0)),
                       Twips_To_Pixels(main.Height() / (screen.height() / 9500.0)));
  EXPECT_NEAR(frame->width(), expected.width(), 1);
  EXPECT_NEAR(frame->height(), expected.height(), 1);
  const QSize area = main.Mdi_Area()->viewport()->size();
  EXPECT_NEAR(frame->x(), std::max(0, (area.width() - expected.width()) / 2), 1);
  EXPECT_NEAR(frame->y(), std::max(0, (area.height() - expected.height()) / 2), 1);
  EXPECT_EQ(form->Command_Close->y(), frame->height() - Twips_To_Pixels(1500));
  EXPECT_EQ(form->ProgressBar1->y(), form->Command_Close->y() - Twips_To_Pixels(800));
  EXPECT_NEAR(form->MSF_Chann->width(), form->width() / 1.02, 1);
  // Activated on opening: the spare row is gone.
  EXPECT_EQ(form->MSF_Chann->rows(), 201);

  // Close unloads the window and the two image-file dialogs.
  QTest::mouseClick(form->Command_Close, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Find_Window("frm_chann"), nullptr);
}

TEST_F(FrmChann, ReopenedItShowsTheImageAndThePresetPassword) {
  No_Ports line;
  MDImain main;
  auto* form = qobject_cast<frm_chann*>(Find_Window("frm_chann"));
  ASSERT_NE(form, nullptr);
  form->Text_PassWord->setText("999999");
  Memory.Radio_Image[30][0] = 0x00;  // a channel that came in while the window was open
  main.Toolbar1_ButtonClick("edit_chann");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  form = qobject_cast<frm_chann*>(Find_Window("frm_chann"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Text_PassWord->text(), "580417");
  EXPECT_EQ(form->Text_PassWord->displayText(), "******") << "each character shows as '*'";
  EXPECT_EQ(form->MSF_Chann->cell_text(31, Col_Band), "VHF/UHF ");
  EXPECT_EQ(Link_Setup.Input_PassWord[0], '9');  // the table keeps the last edit
}

// The view's wait after a press, before it scrolls the pressed cell into view, made short.
struct Short_Double_Click {
  const int saved = QApplication::doubleClickInterval();
  Short_Double_Click() { QApplication::setDoubleClickInterval(50); }
  ~Short_Double_Click() { QApplication::setDoubleClickInterval(saved); }
};

// A grid that cuts Opisug at its right edge: a click on it opened the list where the column
// stood, then the grid scrolled and left the list over Spmute while a pick still went into
// Opisug; the text editor, and one opened by Enter beyond the edge, likewise. With the
// program's fonts a 1280 x 800 screen shows Opisug whole, so the grid is narrowed to cut it.
TEST_F(FrmChann, OnTheUsualScreenEditorsOpenOverTheCellTheyEdit) {
  Short_Double_Click quick;
  No_Ports line;
  Screen_Size_Override screen(QSize(19200, 12000));
  MDImain main;
  auto* form = qobject_cast<frm_chann*>(Find_Window("frm_chann"));
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(main.width(), 1280);
  Grid& grid = *form->MSF_Chann;
  grid.resize(grid.cell_rect(1, Col_Opt_Signal).center().x() - grid.x(), grid.height());
  QCoreApplication::processEvents();
  QWidget* view = grid.viewport();
  QScrollBar* sideways = static_cast<QTableWidget*>(grid.focusProxy())->horizontalScrollBar();
  const QRect view_rect(view->mapTo(form, QPoint(0, 0)), view->size());
  const auto cut_by_edge = [&](int col) {
    const QRect cell = grid.cell_rect(1, col);
    return cell.intersects(view_rect) && !view_rect.contains(cell);
  };
  const auto click = [&](int col) {
    const QPoint at = grid.cell_rect(1, col).intersected(view_rect).center();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->mapFrom(form, at));
    ASSERT_EQ(grid.col(), col);
  };
  const auto expect_over_cell = [&](const QWidget* editor, int col) {
    const QRect cell = grid.cell_rect(1, col);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(view_rect.contains(cell));
    EXPECT_EQ(editor->x(), cell.x());
    EXPECT_EQ(editor->y(), cell.y());
    EXPECT_EQ(editor->width(), cell.width());
  };

  const struct {
    const char* what;
    int col;
    bool by_enter;  // opened by Enter in the column before it, else by a click on it
  } cases[] = {
      {"Opisug clicked", Col_Opt_Signal, false},
      {"name clicked", Col_Name, false},
      {"name opened by Enter in SCR", Col_Name, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    grid.set_row(2);
    // Scrolled sideways as by the grid's bar, until the column stands cut by the right edge.
    sideways->setValue(0);
    while (!cut_by_edge(c.col) && sideways->value() < sideways->maximum()) sideways->setValue(sideways->value() + 1);
    ASSERT_TRUE(cut_by_edge(c.col));
    if (c.by_enter) {
      click(c.col - 1);
      QTest::keyClick(form->Combo_edit, Qt::Key_Return);
      ASSERT_EQ(grid.col(), c.col);
    } else {
      click(c.col);
    }
    const bool list = c.col != Col_Name;
    QWidget* editor = list ? static_cast<QWidget*>(form->Combo_edit) : form->Text_Edit;
    expect_over_cell(editor, c.col);
    QTest::qWait(QApplication::doubleClickInterval() + 150);
    expect_over_cell(editor, c.col);

    if (list) {
      ASSERT_EQ(grid.cell_text(1, Col_Opt_Signal), "OFF");
      const Cell mute = Memory.Radio_Image[0][13] >> 4;
      QTest::keyClick(form->Combo_edit, Qt::Key_Down);  // picks "DTMF"
      EXPECT_EQ(Memory.Radio_Image[0][13] & 0x0F, 1);
      EXPECT_EQ(Memory.Radio_Image[0][13] >> 4, mute);
    } else {
      QTest::keyClicks(form->Text_Edit, c.by_enter ? "ENTER" : "CLICK");
      grid.set_row(2);  // leaving the cell stores the name
      EXPECT_EQ(grid.cell_text(1, Col_Name), c.by_enter ? "ENTER" : "CLICK");
      EXPECT_EQ(Memory.Radio_Image[256][0], c.by_enter ? 'E' : 'C');
    }
  }
}

}  // namespace
