#pragma once
// Controls of the signalling editors on top of the platform's text and list boxes, and the
// foot that the three editors share.

#include <functional>
#include <span>
#include <type_traits>
#include <variant>

#include "image/radio_memory.h"
#include "link/link_texts.h"
#include "platform/grid.h"

// Row `row`, column `col` of Memory.Radio_Image, as the signalling editors show it.
inline int Image_Byte(int row, int col) { return Memory.Radio_Image[row][col]; }

class Heading_Label;
class QCheckBox;
class QFocusEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class Region_Transfer;

// A text box with a key-press filter and a lost-focus event. Only a move of the focus to
// another control counts: a window that merely loses activation, or a context menu, does
// not end an edit.
class Sig_Text_Box : public Cell_Text_Box {
  Q_OBJECT
 public:
  explicit Sig_Text_Box(QWidget* parent = nullptr);

 signals:
  void lost_focus();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

// A pick-only list: its text field shows what the program sets but takes no typing, so
// an entry can only be picked. Its clicked() follows every pick, by the user or by
// set_list_index().
Cell_List_Box* Make_Pick_List(QWidget* parent);

// Picks entry k, or entry last for an index past it.
void Select_Clamped_To_Last(Cell_List_Box* list, int k, int last);
// Picks entry k, or the list's last entry for an index past the list.
void Select_Clamped_To_List(Cell_List_Box* list, int k);

// A row of a window's control table, in the order the controls are made (which is their
// tab order). The member it fills says what the control is; a Cell_List_Box is a pick
// list. It lies in the frame given, or in the window itself when there is none.
enum Control_Look : unsigned {
  Plain = 0,
  Centred = 1,   // a label's or a text box's text
  Boxed = 2,     // a label with a box around it
  Wrapped = 4,   // a label that wraps its text
  Floating = 8,  // hidden and not placed: it is moved over a grid cell when that is edited
};
struct Control_Place {
  int left, top, width, height;  // twips
};
template <class Window>
struct Control_Row {
  std::variant<QGroupBox* Window::*, QLabel* Window::*, Heading_Label* Window::*, QCheckBox* Window::*,
               Sig_Text_Box* Window::*, Cell_List_Box* Window::*, Grid* Window::*>
      member;
  QGroupBox* Window::* frame;
  Control_Place place;
  Bilingual text{};  // a label's or check box's text, a frame's title; none without english
  unsigned look = Plain;
};

QWidget* Make_Control(QGroupBox*& made, QWidget* parent);
QWidget* Make_Control(QLabel*& made, QWidget* parent);
QWidget* Make_Control(Heading_Label*& made, QWidget* parent);
QWidget* Make_Control(QCheckBox*& made, QWidget* parent);
QWidget* Make_Control(Sig_Text_Box*& made, QWidget* parent);
QWidget* Make_Control(Cell_List_Box*& made, QWidget* parent);
QWidget* Make_Control(Grid*& made, QWidget* parent);
// The kinds only declared here are widgets too.
QWidget* Widget_Of(QGroupBox* control);
QWidget* Widget_Of(QLabel* control);
QWidget* Widget_Of(Heading_Label* control);
QWidget* Widget_Of(QCheckBox* control);
inline QWidget* Widget_Of(QWidget* control) { return control; }
void Place_Control(QWidget* control, const Control_Place& place, unsigned look = Plain);
void Set_Caption(QWidget* control, const Bilingual& text);

// Makes the rows' controls into the window's members, in table order.
template <class Window>
void Build_Control_Table(Window& window, std::type_identity_t<std::span<const Control_Row<Window>>> rows) {
  for (const Control_Row<Window>& row : rows) {
    QWidget* parent = row.frame ? Widget_Of(window.*row.frame) : &window;
    std::visit([&](auto member) { Place_Control(Make_Control(window.*member, parent), row.place, row.look); },
               row.member);
  }
}

// The rows' texts, in the language of the moment.
template <class Window>
void Set_Control_Texts(Window& window, std::type_identity_t<std::span<const Control_Row<Window>>> rows) {
  for (const Control_Row<Window>& row : rows)
    if (row.text.english) std::visit([&](auto member) { Set_Caption(Widget_Of(window.*member), row.text); }, row.member);
}

// The grid's double-click, with the grid's current cell already moved to the clicked one.
void On_Grid_Double_Click(Grid* grid, std::function<void()> handler);

// The masked read/write password box with its six-digit preset; only an edit fills
// Link_Setup.Input_PassWord.
QLineEdit* Make_PassWord_Box(QWidget* parent);

// The controls along the foot of a signalling editor: the progress bar and its label, the
// six buttons and the password box. They are the window's own named members, filled here.
struct Sig_Foot {
  QProgressBar*& bar;
  QLabel*& count;
  QPushButton*& read;
  QPushButton*& write;
  QPushButton*& def;
  QPushButton*& save;
  QPushButton*& open;
  QPushButton*& close;
  QLabel*& password_label;
  QLineEdit*& password_box;
};

// Where a window places its foot, in twips. The six buttons stand in a row from 1320, 1680 apart.
struct Sig_Foot_Layout {
  struct Box {
    int left, top, width, height;
  };
  Box bar, count;
  int button_top;
  Box password_label, password_box;
};

void Build_Sig_Foot(QWidget* window, const Sig_Foot& foot, const Sig_Foot_Layout& layout);
// The captions of the buttons and the password label, in the language of the moment.
void Set_Sig_Foot_Texts(const Sig_Foot& foot);

// Read and Write run the transfer. Default runs default_click; Open and Save show the
// file-name dialogs; Close ends the transfer and closes the window and the file menus.
// Those four are refused with the busy box while a transfer runs.
void Connect_Sig_Buttons(QWidget* window, Region_Transfer& transfer, const Sig_Foot& foot,
                         std::function<void()> default_click);
