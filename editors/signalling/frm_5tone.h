#pragma once
// The five-tone editor: the fifteen standards (tone period, group and repeat tone, and the
// tone frequencies of a chosen standard) on one page; the encode page (tone5_encode) on the
// other, and the decode page (tone5_decode) that no tab shows. A view of image rows
// 576..607 that stores each edit at once; it fills itself from the image when it opens,
// after Default, when its code box loses the focus and after its own read. Its write sends
// rows 512..607, the standard tone tables included. Its Timer4 serves the signal-file
// requests that the file-name dialogs post for it in File_Requests.

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "editors/signalling/sig_file.h"
#include "editors/signalling/tone5_encode.h"
#include "platform/timer.h"

class Cell_List_Box;
class Grid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class Region_Transfer;
struct Sig_Foot;
class Tone5_Decode_Page;

class frm_5tone : public QWidget {
  Q_OBJECT
 public:
  explicit frm_5tone(QWidget* parent = nullptr);  // the window's load
  ~frm_5tone() override;

  QTabBar* TabStrip1 = nullptr;
  // Standards page.
  QGroupBox* Frame_std = nullptr;
  QLabel* Label_std_name = nullptr;
  Cell_List_Box* Combo_stxh = nullptr;
  std::array<QLabel*, 16> Label_code{};
  std::array<QLabel*, 16> Label_freq{};
  Grid* MSF_Chann = nullptr;
  Cell_List_Box* Combo_edit = nullptr;
  // Encode page, with its controls.
  Tone5_Encode_Page* Frame_encode = nullptr;
  // Decode page (never shown).
  Tone5_Decode_Page* Frame_decode = nullptr;

  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;
  QPushButton *Command_read = nullptr, *Command_write = nullptr, *Command_def = nullptr,
              *Command_save = nullptr, *Command_open = nullptr, *Command_close = nullptr;
  QLabel* Label_PassWord = nullptr;
  QLineEdit* Text_PassWord = nullptr;

  // Fills both grids and the settings of row 607 from the image; hides the progress bar.
  void Show_5tone();
  void Show_Std_Freqs();

  // The signal-file poll of Timer4, and the load and save it runs with their boxes.
  void Timer4_Timer();
  void Sig_Load_5tone(const std::string& path);
  void Sig_Save_5tone(const std::string& path);
  // What the writer reads: the image's region and the decode page.
  Tone5_View Sig_View() const;

  bool Busy() const;
  Region_Transfer& Transfer() { return *transfer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build_Controls();
  void Set_Size_And_Place();
  void Place_Pages();
  void Set_Texts();
  void Fill_Lists_5tone();
  void Connect_Handlers();
  void Tab_Click(int index);
  void Std_Click();
  void Std_Cell_Edit();
  void Show_Sig_File_Box(Sig_File_Result result);
  Sig_Foot Foot();

  QString saved_text_;
  std::unique_ptr<Region_Transfer> transfer_;
  Timer timer4_;
};
