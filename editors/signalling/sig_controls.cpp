/*
 * Shared building blocks for the signalling editors. Control factories create a widget into the
 * caller's member pointer, and placement and captions work from twips and bilingual texts. Other
 * helpers provide read-only pick lists with clamped selection, a grid double-click hook and the
 * password box. Build_Sig_Foot creates the common foot, Set_Sig_Foot_Texts labels it, and
 * Connect_Sig_Buttons wires its buttons to a Region_Transfer, putting the busy warning in front of
 * every button except read and write.
 */
#include "editors/signalling/sig_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "editors/signalling/sig_texts.h"
#include "editors/signalling/sig_transfer.h"
#include "link/protocol.h"
#include "platform/heading_label.h"
#include "platform/password_box.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"
#include "texts/window_names.h"

Sig_Text_Box::Sig_Text_Box(QWidget* parent) : Cell_Text_Box(parent) {}

void Sig_Text_Box::focusOutEvent(QFocusEvent* event) {
  Cell_Text_Box::focusOutEvent(event);
  // Focus lost to another window or to a popup emits nothing, so only a focus move within the
  // window raises lost_focus.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  emit lost_focus();
}

Cell_List_Box* Make_Pick_List(QWidget* parent) {
  auto* list = new Cell_List_Box(parent);
  // The edit is read-only and every key is dropped, so a value can only be picked from the list.
  list->lineEdit()->setReadOnly(true);
  list->set_key_filter([](int) { return 0; });
  return list;
}

// Only the upper end is clamped: k = 9 with last 5 selects 5, while a negative k passes through
// unchanged.
void Select_Clamped_To_Last(Cell_List_Box* list, int k, int last) { list->set_list_index(k > last ? last : k); }

void Select_Clamped_To_List(Cell_List_Box* list, int k) {
  // Clamps to the list's own count: k = 57 on a 40-entry list selects index 39.
  if (k > list->list_count() - 1) k = list->list_count() - 1;
  list->set_list_index(k);
}

// Each factory stores the new control in the caller's member and returns it for Place_Control.
QWidget* Make_Control(QGroupBox*& made, QWidget* parent) { return made = new QGroupBox(parent); }
QWidget* Make_Control(QLabel*& made, QWidget* parent) { return made = new QLabel(parent); }
QWidget* Make_Control(Heading_Label*& made, QWidget* parent) { return made = new Heading_Label(parent); }
QWidget* Make_Control(QCheckBox*& made, QWidget* parent) { return made = new QCheckBox(parent); }
QWidget* Make_Control(Sig_Text_Box*& made, QWidget* parent) { return made = new Sig_Text_Box(parent); }
QWidget* Make_Control(Cell_List_Box*& made, QWidget* parent) { return made = Make_Pick_List(parent); }
QWidget* Make_Control(Grid*& made, QWidget* parent) { return made = new Grid(parent); }

QWidget* Widget_Of(QGroupBox* control) { return control; }
QWidget* Widget_Of(QLabel* control) { return control; }
QWidget* Widget_Of(Heading_Label* control) { return control; }
QWidget* Widget_Of(QCheckBox* control) { return control; }

void Place_Control(QWidget* control, const Control_Place& place, unsigned look) {
  // A Floating control is hidden and gets no geometry or looks.
  if (look & Floating) {
    control->hide();
    return;
  }
  control->setGeometry(Twips_Geometry(place.left, place.top, place.width, place.height));
  auto* label = qobject_cast<QLabel*>(control);
  // Centring applies to labels and line edits; Boxed and Wrapped apply to labels only.
  if (look & Centred) {
    if (label) label->setAlignment(Qt::AlignCenter);
    else if (auto* box = qobject_cast<QLineEdit*>(control)) box->setAlignment(Qt::AlignCenter);
  }
  if (label && (look & Boxed)) label->setFrameShape(QFrame::Box);
  if (label && (look & Wrapped)) label->setWordWrap(true);
}

void Set_Caption(QWidget* control, const Bilingual& text) {
  // Labels, group boxes and buttons (check boxes included) take the caption; any other control is
  // left unchanged.
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text.text());
  else if (auto* frame = qobject_cast<QGroupBox*>(control)) frame->setTitle(text.text());
  else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text.text());
}

namespace {

class Double_Click_Filter : public QObject {
 public:
  Double_Click_Filter(QObject* parent, std::function<void()> handler)
      : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The handler runs and the event still passes on, so the grid also sees the double click.
    if (event->type() == QEvent::MouseButtonDblClick) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

void On_Grid_Double_Click(Grid* grid, std::function<void()> handler) {
  // Installed on the viewport, where the grid's mouse events arrive. The grid is the filter's
  // parent and deletes it.
  grid->viewport()->installEventFilter(new Double_Click_Filter(grid, std::move(handler)));
}

QLineEdit* Make_PassWord_Box(QWidget* parent) {
  auto* box = new QLineEdit(PassWord_Preset(), parent);
  Show_As_Stars(box);
  box->setAlignment(Qt::AlignCenter);
  // The preset text is not a typed password: only an edit reaches the shared table.
  QObject::connect(box, &QLineEdit::textChanged, box, [](const QString& text) { PassWord_Box_Change(text); });
  return box;
}

namespace {

QRect Foot_Rect(const Sig_Foot_Layout::Box& box) { return Twips_Geometry(box.left, box.top, box.width, box.height); }

}  // namespace

void Build_Sig_Foot(QWidget* window, const Sig_Foot& foot, const Sig_Foot_Layout& layout) {
  foot.bar = new QProgressBar(window);
  foot.bar->setGeometry(Foot_Rect(layout.bar));
  // The bar's range is 0 to 100.
  foot.bar->setRange(0, 100);
  foot.count = new QLabel(window);
  foot.count->setGeometry(Foot_Rect(layout.count));
  QPushButton** buttons[] = {&foot.read, &foot.write, &foot.def, &foot.save, &foot.open, &foot.close};
  // Button i sits at 1320 + 1680*i twips, from read at 1320 to close at 9720, each 855 by 495 at
  // the layout's top.
  for (int i = 0; i < 6; ++i) {
    *buttons[i] = new QPushButton(window);
    (*buttons[i])->setGeometry(Twips_Geometry(1320 + 1680 * i, layout.button_top, 855, 495));
  }
  foot.password_label = new QLabel(window);
  foot.password_label->setGeometry(Foot_Rect(layout.password_label));
  foot.password_box = Make_PassWord_Box(window);
  foot.password_box->setGeometry(Foot_Rect(layout.password_box));
}

void Set_Sig_Foot_Texts(const Sig_Foot& foot) {
  foot.read->setText(Caption_Read.text());
  foot.write->setText(Caption_Write.text());
  foot.def->setText(Caption_Default.text());
  foot.save->setText(Caption_Save.text());
  foot.open->setText(Caption_Open.text());
  foot.close->setText(Caption_Close.text());
  foot.password_label->setText(Caption_PassWord.text());
}

void Connect_Sig_Buttons(QWidget* window, Region_Transfer& transfer, const Sig_Foot& foot,
                         std::function<void()> default_click) {
  Region_Transfer* run = &transfer;
  // A true result skips the click. Read and write go to the transfer without this check.
  const auto refused = [run] { return run->Engine().warn_if_busy(Text_Busy); };
  QObject::connect(foot.read, &QPushButton::clicked, window, [run] { run->Command_read_Click(); });
  QObject::connect(foot.write, &QPushButton::clicked, window, [run] { run->Command_write_Click(); });
  QObject::connect(foot.def, &QPushButton::clicked, window, [refused, default_click = std::move(default_click)] {
    if (!refused()) default_click();
  });
  QObject::connect(foot.open, &QPushButton::clicked, window, [refused] {
    if (!refused()) Show_Window(Window_Name::Form_open_chann);
  });
  QObject::connect(foot.save, &QPushButton::clicked, window, [refused] {
    if (!refused()) Show_Window(Window_Name::Form_save_chann);
  });
  // Close stops the transfer, closes the window, and then closes the open and save menu windows.
  QObject::connect(foot.close, &QPushButton::clicked, window, [window, run, refused] {
    if (refused()) return;
    run->Stop();
    window->close();
    Close_Window(Window_Name::Form_open_menu);
    Close_Window(Window_Name::Form_save_menu);
  });
}
