/*
 * Defines the eight file-name dialogs as constant File_Dialog_Kind records, and one
 * File_Name_Dialog widget built from any of them. The constructor places drive, directory and file
 * lists, a name box and two buttons at fixed twip places. It links the drive list to the directory
 * list and the directory list to the file and drive lists, then frames the window by the kind's
 * frame. On OK, Name_Check tests the trimmed name against the kind's suffix and Join_File_Path
 * builds the path. The action then loads or saves the whole image at once, or posts a request to
 * File_Requests for the kind's target window.
 */
#include "app/file_dialogs.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/dat_file.h"
#include "platform/file_lists.h"
#include "platform/file_request.h"
#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/text_trim.h"
#include "texts/window_names.h"

namespace {

// Each pair is indexed by Lang(): [0] English, [1] Chinese.
constexpr const char* Prompt_Title[2] = {"Operate prompt", "操作提示"};
constexpr const char* Save_Suffix_Box[2] = {"Advice don't modify file suffix name of system default ！",
                                            "建议不要修改系统默认的文件后缀名！"};
// The variant used by the .menu and .sig save dialogs; its English text differs only in ending
// with a full stop.
constexpr const char* Save_Suffix_Box_Stop[2] = {"Advice don't modify file suffix name of system default.",
                                                 "建议不要修改系统默认的文件后缀名！"};

constexpr const char* Drive_Caption[2] = {"Drive:", "驱动器："};
constexpr const char* Open_Name_Caption[2] = {"Open File:", "打开文件名："};
constexpr const char* Save_Name_Caption[2] = {"Save File:", "保存文件名："};
constexpr const char* Enter_Caption[2] = {"Confirm", "确  定"};
constexpr const char* Close_Caption[2] = {"Cancel", "取  消"};

constexpr const char* Load_Done_Box[2] = {"Succeed fold the parameter from file.", "参数从文件调入成功 ！"};
constexpr const char* Save_Done_Box[2] = {"Complete storing  parameter.", "参数保存完毕 ！"};
constexpr const char* Load_Failed_Box[2] = {
    "The file was not loaded: it cannot be read or does not hold valid data. "
    "The parameters are unchanged.",
    "文件调入失败：文件无法读取或数据无效，参数未改变 ！"};
constexpr const char* Save_Failed_Box[2] = {
    "The file was not saved: it cannot be written there. "
    "A file of that name that was there before is unchanged.",
    "文件保存失败：无法写入该文件，原有的同名文件未改变 ！"};

// Places and sizes in twips from the client area, as x, y, width, height.
struct Twips_Rect {
  int x, y, w, h;
};
// Places are relative to the client area and converted to pixels by Twips_Geometry when placed.
constexpr Twips_Rect Label_drive_Place{240, 240, 975, 255};
constexpr Twips_Rect Drive1_Place{1320, 240, 1695, 300};
constexpr Twips_Rect Dir1_Place{240, 720, 5775, 1770};
constexpr Twips_Rect File1_Place{240, 2520, 5775, 1650};
constexpr Twips_Rect Label_name_Place{240, 4560, 1095, 255};
constexpr Twips_Rect Text1_Place{1440, 4560, 1695, 270};
constexpr Twips_Rect Command_enter_Place{3480, 4440, 975, 495};
constexpr Twips_Rect Command_close_Place{4920, 4440, 975, 495};
// The client area holds every control with the left margin repeated on the right and
// below: the window's outer 6195 x 5145 twips would cut the buttons off under a title bar.
constexpr int Client_Width = 5775 + 2 * 240;
// 4440 + 495 + 240 = 5175 twips: the buttons' top, their height and one margin. The width above
// works out to 5775 + 480 = 6255 twips.
constexpr int Client_Height = 4440 + 495 + 240;

void Place(QWidget* widget, const Twips_Rect& r) {
  widget->setGeometry(Twips_Geometry(r.x, r.y, r.w, r.h));
}

// Any nonzero Lang_Chinese (the language switch sets -1) picks index 1.
int Lang() { return Language.Lang_Chinese != 0 ? 1 : 0; }
QString Text(const char* const (&pair)[2]) { return QString::fromUtf8(pair[Lang()]); }

// Only these two count as opening; Save_Image and Request_Save pick the save caption and
// File_Action::Save.
bool Is_Open(File_Dialog_Action action) {
  return action == File_Dialog_Action::Load_Image || action == File_Dialog_Action::Request_Open;
}

}  // namespace

// ---------------------------------------------------------------------------
// The eight dialogs.

const File_Dialog_Kind Form_open_chann{
    Window_Name::Form_open_chann,
    {"Open File", "打开文件"},
    "*.dat",
    ".dat",
    {"Open the file name is nullity ", "打开文件名无效 "},
    {"Nullity file suffix name.", "无效的文件后缀名！"},
    File_Dialog_Action::Load_Image,
    nullptr,
    File_Dialog_Frame::Mdi_Child};

// The only kind framed as a fixed-size separate window; the .dat open dialog is an MDI child.
const File_Dialog_Kind Form_save_chann{
    Window_Name::Form_save_chann,
    {"Save File", "保存文件"},
    "*.dat",
    ".dat",
    {"Store the file name is nullity. ", "保存文件所需要的文件名无效 "},
    {Save_Suffix_Box[0], Save_Suffix_Box[1]},
    File_Dialog_Action::Save_Image,
    nullptr,
    File_Dialog_Frame::Fixed_Window};

// frm_Adj_Txp receives these requests; the .dat dialogs also cancel waiting requests for this
// target.
const File_Dialog_Kind Form_open_adj{
    Window_Name::Form_open_adj,
    {"Open Adjust File", "打开调整参数文件"},
    "*.adj",
    ".adj",
    {"Open the file name of adjust parameter is nullity. ", "打开调整参数文件名无效 "},
    {"Nullity file suffix name of adjust parameter.", "无效的调整参数文件后缀名！"},
    File_Dialog_Action::Request_Open,
    Window_Name::frm_Adj_Txp,
    File_Dialog_Frame::Sizable_Window};

const File_Dialog_Kind Form_save_adj{
    Window_Name::Form_save_adj,
    {"Save Adjust File", "保存调整参数文件"},
    "*.adj",
    ".adj",
    {"Store the file name of adjust parameter need is nullity. ", "保存调整参数所需要的文件名无效 "},
    {Save_Suffix_Box[0], Save_Suffix_Box[1]},
    File_Dialog_Action::Request_Save,
    Window_Name::frm_Adj_Txp,
    File_Dialog_Frame::Sizable_Window};

// The .menu dialogs share the signal file's requests: the five-tone editor serves them.
const File_Dialog_Kind Form_open_menu{
    Window_Name::Form_open_menu,
    {"Open Optional File", "打开可选参数文件"},
    "*.menu",
    ".menu",
    {"Open the file name of system parameter is nullity. ", "打开系统参数文件名无效 "},
    {"Nullity file suffix name of system parameter.", "无效的系统参数文件后缀名！"},
    File_Dialog_Action::Request_Open,
    Window_Name::frm_5tone,
    File_Dialog_Frame::Sizable_Window};

const File_Dialog_Kind Form_save_menu{
    Window_Name::Form_save_menu,
    {"Save Optional File ", "保存可选参数文件"},
    "*.menu",
    ".menu",
    {"Store the file name of system parameter need is nullity.", "保存系统参数所需要的文件名无效 "},
    {Save_Suffix_Box_Stop[0], Save_Suffix_Box_Stop[1]},
    File_Dialog_Action::Request_Save,
    Window_Name::frm_5tone,
    File_Dialog_Frame::Sizable_Window};

const File_Dialog_Kind Form_open_sig{
    Window_Name::Form_open_sig,
    {"Open Signal File", "打开信令参数文件"},
    "*.sig",
    ".sig",
    {"Open the file name of Signal parameter is nullity. ", "打开信令参数文件名无效 "},
    {"Nullity file suffix name of Signal parameter.", "无效的信令参数文件后缀名！"},
    File_Dialog_Action::Request_Open,
    Window_Name::frm_5tone,
    File_Dialog_Frame::Sizable_Window};

const File_Dialog_Kind Form_save_sig{
    Window_Name::Form_save_sig,
    {"Save Signal File ", "保存信令参数文件"},
    "*.sig",
    ".sig",
    {"Store the file name of Signal parameter need is nullity.", "保存信令参数所需要的文件名无效 "},
    {Save_Suffix_Box_Stop[0], Save_Suffix_Box_Stop[1]},
    File_Dialog_Action::Request_Save,
    Window_Name::frm_5tone,
    File_Dialog_Frame::Sizable_Window};

// Open and save alternate for each file type: .dat, .adj, .menu, .sig.
const File_Dialog_Kind* const File_Dialog_Kinds[8] = {
    &Form_open_chann, &Form_save_chann, &Form_open_adj,  &Form_save_adj,
    &Form_open_menu,  &Form_save_menu,  &Form_open_sig, &Form_save_sig};

// ---------------------------------------------------------------------------

Name_Verdict Name_Check(const QString& typed, const QString& suffix) {
  const QString name = Trim_Blanks_Through_Utf8(typed);
  for (const QChar c : name)
    if (c == u'*' || c == u'$' || c == u'\\' || c == u'/' || c == u'#') return Name_Verdict::Invalid_Name;
  // A name shorter than the suffix, such as "dat" against ".dat" or an empty name, is Bad_Suffix.
  if (name.size() < suffix.size()) return Name_Verdict::Bad_Suffix;
  const QString tail = name.right(suffix.size());
  // With suffix ".dat", "x.dat" and "X.DAT" pass but "x.Dat" is Bad_Suffix: the tail must match
  // all-lower or all-upper.
  if (tail != suffix.toLower() && tail != suffix.toUpper()) return Name_Verdict::Bad_Suffix;
  return Name_Verdict::Passed;
}

QString Join_File_Path(const QString& dir, const QString& name) {
  // Gives "C:/" + "a.dat" = "C:/a.dat" and "/home/u" + "a.dat" = "/home/u/a.dat", with no doubled
  // slash.
  return dir.endsWith(u'/') ? dir + name : dir + u'/' + name;
}

// ---------------------------------------------------------------------------

File_Name_Dialog::File_Name_Dialog(const File_Dialog_Kind& kind, QWidget* parent)
    : QWidget(parent), kind_(kind) {
  setObjectName(QString::fromLatin1(kind.name));
  // Closing deletes the dialog; Command_enter_Click guards against this with a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  const bool open = Is_Open(kind.action);

  drive_label_ = new QLabel(this);
  drive_ = new Drive_List(this);
  dir_ = new Dir_List(this);
  file_ = new File_List(this);
  name_label_ = new QLabel(this);
  text_ = new QLineEdit(this);
  enter_ = new QPushButton(this);
  close_ = new QPushButton(this);
  drive_label_->setObjectName("Label_drive");
  drive_->setObjectName("Drive1");
  dir_->setObjectName("Dir1");
  file_->setObjectName("File1");
  // Two of the dialogs spell their name label differently.
  const bool capital_name = &kind == &Form_open_chann || &kind == &Form_open_adj;
  name_label_->setObjectName(capital_name ? "Label_Name" : "Label_name");
  text_->setObjectName("Text1");
  enter_->setObjectName("Command_enter");
  close_->setObjectName("Command_close");
  Place(drive_label_, Label_drive_Place);
  Place(drive_, Drive1_Place);
  Place(dir_, Dir1_Place);
  Place(file_, File1_Place);
  Place(name_label_, Label_name_Place);
  Place(text_, Text1_Place);
  Place(enter_, Command_enter_Place);
  Place(close_, Command_close_Place);

  setWindowTitle(Text(kind.caption));
  drive_label_->setText(Text(Drive_Caption));
  name_label_->setText(open ? Text(Open_Name_Caption) : Text(Save_Name_Caption));
  enter_->setText(Text(Enter_Caption));
  close_->setText(Text(Close_Caption));

  file_->setPattern(QString::fromLatin1(kind.pattern));
  // The name box starts with the pattern, such as "*.dat"; pressing OK with it unchanged fails at
  // "*" as Invalid_Name.
  text_->setText(QString::fromLatin1(kind.pattern));
  // The working directory is only read: the lists hold absolute paths from here on.
  for (const QString& start : {QDir::currentPath(), QDir::homePath(), QDir::rootPath()})
    if (dir_->setPath(start)) break;
  // dir_ holds the first of the working, home and root directories that setPath accepted; the file
  // list and drive box follow that directory.
  file_->setPath(dir_->path());
  drive_->setDrive(dir_->path());

  // A drive that setPath refuses sets the drive box back to the drive of the directory still
  // shown.
  connect(drive_, &Drive_List::driveChanged, this, [this](const QString& root) {
    // An unreadable drive leaves the previous directory chosen.
    if (!dir_->setPath(root)) drive_->setDrive(dir_->path());
  });
  connect(dir_, &Dir_List::pathChanged, this, [this](const QString& path) {
    file_->setPath(path);
    drive_->setDrive(path);
  });
  // A clicked file only fills the name box; nothing is loaded or posted until OK.
  connect(file_, &File_List::fileClicked, text_, &QLineEdit::setText);
  connect(enter_, &QPushButton::clicked, this, &File_Name_Dialog::Command_enter_Click);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);

  // Title and close box only, no minimise or maximise; the window layer frames the dialog
  // as a child or a separate window and keeps these hints.
  Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  // Twips are converted to pixels once, when the dialog is built.
  const QSize client(Twips_To_Pixels(Client_Width), Twips_To_Pixels(Client_Height));
  // A sizable window gets the client size only as its first size; the other frames get it as a
  // fixed size.
  if (kind.frame == File_Dialog_Frame::Sizable_Window) {
    resize(client);
  } else {
    hints |= Qt::MSWindowsFixedSizeDialogHint;
    setFixedSize(client);
  }
  setWindowFlags(hints);
  // For a 19200-twip-wide screen and a 6255-twip client, x = (19200 - 6255) / 2 = 6472. The client
  // width goes back through pixels, so rounding may shift this slightly.
  if (kind.frame != File_Dialog_Frame::Mdi_Child) {
    const QSize screen = Screen_Size_Twips();
    Set_Window_Rect(this, (screen.width() - Pixels_To_Twips(client.width())) / 2,
                    (screen.height() - Pixels_To_Twips(client.height())) / 2, 0, 0);
  }
}

void File_Name_Dialog::Command_enter_Click() {
  // Trimmed here so the joined path uses the trimmed name.
  const QString name = Trim_Blanks_Through_Utf8(text_->text());
  const QString title = Text(Prompt_Title);
  // On a failed check the kind's own box appears and the dialog stays open for another name.
  switch (Name_Check(name, QString::fromLatin1(kind_.suffix))) {
    case Name_Verdict::Invalid_Name:
      Warning_Box(Text(kind_.invalid_name_box), title, this);
      return;
    case Name_Verdict::Bad_Suffix:
      Warning_Box(Text(kind_.suffix_box), title, this);
      return;
    case Name_Verdict::Passed:
      break;
  }
  // The path is built from the directory the directory list shows now.
  const QString path = Join_File_Path(dir_->path(), name);

  // The box runs its own event loop, in which the main window may unload this dialog.
  const QPointer<File_Name_Dialog> alive(this);
  switch (kind_.action) {
    // Each .dat dialog drops the tuning file request of its own action that still waits.
    case File_Dialog_Action::Load_Image:
      File_Requests.Cancel(Form_open_adj.request_target, File_Action::Open);
      // Loads into Memory.Radio_Image; on failure the image keeps every byte and the dialog stays
      // open.
      if (!Dat_File_Load(path)) {
        Warning_Box(Text(Load_Failed_Box), title, this);
        return;
      }
      // Success is reported with the same warning box, then the dialog closes.
      Warning_Box(Text(Load_Done_Box), title, this);
      break;
    case File_Dialog_Action::Save_Image:
      File_Requests.Cancel(Form_save_adj.request_target, File_Action::Save);
      // Saves Memory.Radio_Image; on failure any earlier file of that name is kept and the dialog
      // stays open.
      if (!Dat_File_Save(path)) {
        Warning_Box(Text(Save_Failed_Box), title, this);
        return;
      }
      Warning_Box(Text(Save_Done_Box), title, this);
      break;
    case File_Dialog_Action::Request_Open:
    case File_Dialog_Action::Request_Save:
      // Posts the target window, the action and the path as a std::string, then closes without any
      // box; this dialog does not open the file itself.
      File_Requests.Post({kind_.request_target, Is_Open(kind_.action) ? File_Action::Open : File_Action::Save,
                          path.toStdString()});
      break;
  }
  if (alive) close();
}
