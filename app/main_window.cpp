#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>
#include <vector>

#include "app/lang_texts.h"
#include "app/program_state.h"
#include "app/window_catalogue.h"
#include "link/identification.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "platform/tool_bar.h"
#include "texts/bilingual.h"
#include "texts/window_names.h"

namespace {

struct Caption_Row {
  const char* name;
  const char* english;
  const char* chinese;
  bool at_start_up;  // the start-up sets only these; the others keep their design captions
};

// The captions the language switch sets, in the order it sets them.
constexpr Caption_Row Caption_Table[] = {
    {"about", "About", "关于", true},
    {"Menu_Exit", "Exit", "退出", true},
    {"Language_Setup", "Language", "语言", true},
    {"proc_setup", "Communication", "端口设置", true},
    {"sig_edit", "Signal", "信令编辑", true},
    {"sys_edit", "Option", "可选参数", true},
    {"chann_edit", "Channel", "信道编辑", true},
    {"fm_chann_edit", "FM-Radio", "FM-频道", true},
    {"frm_adj", "Other", "调整参数", true},
    {"PC_PassWord", "PassWord", "密码修改", true},
    {"File", "File", "文件", false},
    {"File_New", "New", "新建", false},
    {"File_Open", "Open", "打开", false},
    {"File_save", "Save", "保存", false},
    {"File_saveas", "Save As", "另存为", false},
    {"File_exit", "Exit", "退出", false},
    {"Program", "Program", "编程", false},
    {"Prog_read", "Read from radio", "从对讲机读取数据", false},
    {"Prog_write", "Write to radio", "向对讲机写入数据", false},
};

struct Label_Row {
  int panel;
  const char* english;
  const char* chinese;
};

constexpr Label_Row Status_Labels[] = {
    {1, "Model:", "机  型:"},  {3, "S I M:", "序列号:"}, {5, "MCU-Version:", "固体版本:"},
    {7, "Band-A", "频段-A"},   {9, "Band-B", "频段-B"},  {11, "Band-C", "频段-C"},
    {13, "Band-D", "频段-D"},
};

// Share of the screen width per panel, in per cent; together 94.
constexpr int Panel_Percent[15] = {4, 4, 5, 10, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 20};

enum class Act { Open, Reopen, Close };
struct Window_Step {
  Act act;
  const char* name;
};
struct Key_Command {
  const char* key;
  std::vector<Window_Step> steps;
  bool then_exit;
};

const Key_Command Toolbar_Commands[] = {
    {"open", {{Act::Reopen, Window_Name::Form_open_chann}}, false},
    {"save", {{Act::Reopen, Window_Name::Form_save_chann}}, false},
    {"edit_option", {{Act::Close, Window_Name::frm_chann}, {Act::Open, Window_Name::frm_option}}, false},
    {"edit_chann", {{Act::Close, Window_Name::frm_chann}, {Act::Open, Window_Name::frm_chann}}, false},
    {"edit_dtmf", {{Act::Close, Window_Name::frm_chann}, {Act::Open, Window_Name::frm_dtmf}}, false},
    {"read", {{Act::Reopen, Window_Name::Form_Comm_Read}}, false},
    {"write", {{Act::Reopen, Window_Name::Form_Comm_Write}}, false},
    {"exit",
     {{Act::Close, Window_Name::Form_type},
      {Act::Close, Window_Name::frm_chann},
      {Act::Close, Window_Name::frm_option},
      {Act::Close, Window_Name::frmAbout}},
     true},
};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Lets the held identification send once the start-up windows are on the screen: their
// first layout and paint hold the event loop for tens of milliseconds (a second with a
// screen reader attached), and a Link_Head broken by that pause is lost on the radio. The
// paint runs within the main window's expose event, and pending repaints are posted at low
// priority, so a low-priority check posted after them finds the paint over. A window the
// platform never exposes holds the identification for Shown_Wait_Ms at most.
class Send_When_Shown : public QObject {
 public:
  static constexpr int Shown_Wait_Ms = 2000;

  Send_When_Shown(QWidget* window, Link_Identification* link) : QObject(link), window_(window), link_(link) {
    if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
    post_check();
    give_up_.on_tick([this] { let_go(); });
    give_up_.start(Shown_Wait_Ms);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != Check_Event) return QObject::event(event);
    if (window_->windowHandle() && window_->windowHandle()->isExposed()) let_go();
    return true;
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose) post_check();
    return false;
  }

 private:
  static constexpr QEvent::Type Check_Event = QEvent::User;

  void post_check() { QCoreApplication::postEvent(this, new QEvent(Check_Event), Qt::LowEventPriority); }
  void let_go() {
    give_up_.stop();
    link_->Hold_Sender(false);
    deleteLater();
  }

  QWidget* window_ = nullptr;
  Link_Identification* link_;
  Timer give_up_;
};

}  // namespace

MDImain* Main_Form() { return qobject_cast<MDImain*>(Window_Host_Main()); }

MDImain::MDImain(Main_Window_Setup setup) {
  setObjectName("MDImain");
  setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  area_ = new QMdiArea(this);
  setCentralWidget(area_);
  windows_ = new Mdi_Windows(area_, this, setup.windows ? setup.windows : Window_Lookup(Window_Catalogue));
  StatusBar1 = new Status_Bar(15, this);
  setStatusBar(StatusBar1);
  Build_Menus();
  Build_Toolbar();

  Install_Window_Host({windows_, this, area_});
  Form_Load(setup.screen_twips.isEmpty() ? Screen_Size_Twips() : setup.screen_twips);
}

MDImain::~MDImain() { Remove_Window_Host(this); }

void MDImain::Build_Menus() {
  QMenuBar* bar = menuBar();
  auto entry = [this](QAction* action, const char* name, const char* caption) {
    action->setObjectName(name);
    action->setText(Text(caption));
    return action;
  };
  auto menu = [&](const char* name, const char* caption) {
    QMenu* m = bar->addMenu(Text(caption));
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
  };
  auto command = [&](const char* name, const char* caption) { return entry(bar->addAction(QString()), name, caption); };

  File = menu("File", "File");
  File_New = entry(File->addAction(QString()), "File_New", "New");
  File_Open = entry(File->addAction(QString()), "File_Open", "Open");
  File_save = entry(File->addAction(QString()), "File_save", "Save");
  File_saveas = entry(File->addAction(QString()), "File_saveas", "Save As");
  File_exit = entry(File->addAction(QString()), "File_exit", "Exit");
  fm_chann_edit = command("fm_chann_edit", "FM 频道编辑");
  chann_edit = command("chann_edit", "信道编辑");
  sys_edit = command("sys_edit", "可选参数");
  sig_edit = menu("sig_edit", "信令编辑");
  Sig_dtmf = entry(sig_edit->addAction(QString()), "Sig_dtmf", "DTMF");
  Sig_2tone = entry(sig_edit->addAction(QString()), "Sig_2tone", "2 TONE");
  Sig_5tone = entry(sig_edit->addAction(QString()), "Sig_5tone", "5 TONE");
  for (int spare = 0; spare < 2; ++spare) {
    QAction* unused = sig_edit->addAction(QString());
    unused->setVisible(false);
    unused->setEnabled(false);
  }
  frm_adj = command("frm_adj", "调整参数");
  Program = menu("Program", "Program");
  Prog_read = entry(Program->addAction(QString()), "Prog_read", "Read form radio");
  Prog_write = entry(Program->addAction(QString()), "Prog_write", "Write to radio");
  PC_PassWord = command("PC_PassWord", "修改密码");
  proc_setup = command("proc_setup", "端口设置");
  Language_Setup = menu("Language_Setup", "语言");
  Language_chn = entry(Language_Setup->addAction(QString()), "Language_chn", "中文");
  Language_eng = entry(Language_Setup->addAction(QString()), "Language_eng", "English");
  about = command("about", "关于");
  Menu_Exit = command("Menu_Exit", "退出");

  Language_chn->setCheckable(true);
  Language_eng->setCheckable(true);
  File_save->setVisible(false);
  // The Language menu's own entries too: under a hidden menu they still answer a screen
  // reader's or a script's press. The switch stays built behind Language_chn_Click and
  // Language_eng_Click.
  for (QAction* hidden : {fm_chann_edit, Language_Setup->menuAction(), Language_chn, Language_eng, about}) {
    hidden->setVisible(false);
    hidden->setEnabled(false);
  }

  auto on = [this](QAction* action, auto handler) { connect(action, &QAction::triggered, this, handler); };
  on(File_Open, [] { Reopen_Window(Window_Name::Form_open_chann); });
  on(File_save, [] { Reopen_Window(Window_Name::Form_save_chann); });
  on(File_saveas, [] { Reopen_Window(Window_Name::Form_save_chann); });
  on(File_exit, [this] { close(); });
  on(fm_chann_edit, [] {
    Close_Window(Window_Name::frm_chann);
    Open_Window(Window_Name::frm_FM);
  });
  on(chann_edit, [] { Open_Window(Window_Name::frm_chann); });
  on(sys_edit, [] { Open_Window(Window_Name::frm_option); });
  on(Sig_dtmf, [] { Open_Window(Window_Name::frm_dtmf); });
  on(Sig_2tone, [] { Open_Window(Window_Name::frm_2tone); });
  on(Sig_5tone, [] { Open_Window(Window_Name::frm_5tone); });
  on(frm_adj, [] { Open_Window(Window_Name::frm_Adj_Txp); });
  on(Prog_read, [] { Reopen_Window(Window_Name::Form_Comm_Read); });
  on(Prog_write, [] { Reopen_Window(Window_Name::Form_Comm_Write); });
  on(PC_PassWord, [] { Reopen_Window(Window_Name::Form_Write_PassWord); });
  on(proc_setup, [] { Open_Window(Window_Name::Form_setup); });
  on(Language_chn, [this] { Language_chn_Click(); });
  on(Language_eng, [this] { Language_eng_Click(); });
  on(about, [] { Show_Window(Window_Name::frmAbout); });
  on(Menu_Exit, [this] { close(); });
}

void MDImain::Build_Toolbar() {
  Toolbar1 = new Tool_Bar(this);
  Toolbar1->setObjectName("Toolbar1");
  addToolBar(Qt::TopToolBarArea, Toolbar1);
  const std::pair<const char*, QStyle::StandardPixmap> pictures[] = {
      {"open", QStyle::SP_DialogOpenButton},       {"save", QStyle::SP_DialogSaveButton},
      {"edit_option", QStyle::SP_FileDialogDetailedView}, {"edit_chann", QStyle::SP_FileDialogListView},
      {"edit_dtmf", QStyle::SP_MediaVolume},       {"read", QStyle::SP_ArrowDown},
      {"write", QStyle::SP_ArrowUp},               {"exit", QStyle::SP_DialogCloseButton},
  };
  for (const auto& [key, picture] : pictures) Toolbar1->add_button(key, style()->standardIcon(picture));
  connect(Toolbar1, &Tool_Bar::button_click, this, &MDImain::Toolbar1_ButtonClick);
}

void MDImain::Toolbar1_ButtonClick(const QString& key) {
  for (const Key_Command& command : Toolbar_Commands) {
    if (key != QLatin1String(command.key)) continue;
    for (const Window_Step& step : command.steps) {
      switch (step.act) {
        case Act::Open: windows_->open(step.name); break;
        case Act::Reopen: windows_->reopen(step.name); break;
        case Act::Close: windows_->close(step.name); break;
      }
    }
    if (command.then_exit) close();
    return;
  }
}

void MDImain::Form_Load(QSize screen) {
  // 1. The title and status texts follow Memory.Current_Model (Title_Text).

  // 2. Link_Head, the opening frame of every link session, is a constant (link/protocol.h).

  // 3. The start-up state: English, the default memory image (Adj_Data a copy of
  // Adj_Default) and the link settings as the program began.
  Program_State_Reset();

  // 4. Panel widths, a share of the screen width each, in single precision as designed.
  for (int panel = 1; panel <= 15; ++panel)
    StatusBar1->set_width(panel, static_cast<float>(screen.width()) * static_cast<float>(Panel_Percent[panel - 1]) / 100.0f);

  // 5. The English set, smaller than the switch's: File, Program and their entries keep
  // their design captions, so Prog_read reads "Read form radio" until an English switch.
  Language_eng->setChecked(true);
  Language_chn->setChecked(false);
  Set_Captions(false, false);
  Set_Labels_And_Title(false);

  // 6. The screen's size, then maximised.
  resize(Twips_To_Pixels(screen.width()), Twips_To_Pixels(screen.height()));
  showMaximized();
  layout()->activate();

  // 7. The windows are designed for 1280 x 800 pixels.
  if (screen.height() < 12000 || screen.width() < 19200) {
    if (Language.Lang_Chinese)
      Warning_Box(Text("请将计算机的显示模式设置为 1280 * 800 "), Text("操作提示"), this);
    else
      Warning_Box("Set the display mode of the computer to 1280 * 800 ", "Operate Prompt", this);
  }

  // 8. Serial-port probe, COM12 down to COM1, silently; the identification lives with the window.
  auto* link = new Link_Identification(this, StatusBar1, [this] {
    for (QAction* menu : {sig_edit->menuAction(), sys_edit, chann_edit, fm_chann_edit}) menu->setEnabled(true);
  });
  link->Probe_Ports();

  // 10. Link_Restart, the background identification of the radio. Link_Head waits until
  // the start-up windows are shown (after step 15).
  link->Hold_Sender(true);
  link->Link_Restart();

  // 15. The channel editor.
  windows_->open(Window_Name::frm_chann);

  new Send_When_Shown(this, link);
}

void MDImain::Set_Captions(bool chinese, bool whole_set) {
  for (const Caption_Row& row : Caption_Table) {
    if (!whole_set && !row.at_start_up) continue;
    auto* action = findChild<QAction*>(QLatin1String(row.name));
    if (action) action->setText(Text(chinese ? row.chinese : row.english));
  }
}

void MDImain::Set_Labels_And_Title(bool chinese) {
  for (const Label_Row& row : Status_Labels) StatusBar1->set_text(row.panel, Text(chinese ? row.chinese : row.english));
  StatusBar1->set_text(15, Title_Text()[chinese ? 1 : 3]);
  setWindowTitle(Title_Text()[chinese ? 0 : 2]);
}

void MDImain::Language_chn_Click() {
  if (Language.Lang_Chinese == 0) Language.Lang_Chinese = -1;
  Language_eng->setChecked(false);
  Language_chn->setChecked(true);
  Set_Captions(true, true);
  Set_Labels_And_Title(true);
}

void MDImain::Language_eng_Click() {
  if (Language.Lang_Chinese == -1) Language.Lang_Chinese = 0;
  Language_eng->setChecked(true);
  Language_chn->setChecked(false);
  Set_Captions(false, true);
  Set_Labels_And_Title(false);
}

void MDImain::closeEvent(QCloseEvent* event) {
  // Top-level windows too, so that nothing keeps the program alive.
  if (!windows_->close_all()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

int MDImain::Width() const { return Mdi_Parent_Twips_Of(*this, *area_).width; }
int MDImain::Height() const { return Mdi_Parent_Twips_Of(*this, *area_).height; }
int MDImain::ScaleWidth() const { return Mdi_Parent_Twips_Of(*this, *area_).scale_width; }
int MDImain::ScaleHeight() const { return Mdi_Parent_Twips_Of(*this, *area_).scale_height; }
