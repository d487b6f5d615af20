#pragma once
// Warning boxes: modal, exclamation icon, one OK button. Tests install a recorder so
// that no test ever blocks on a modal box.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// Shows the box and returns when it is closed (a nested event loop runs meanwhile,
// so timers and serial events still fire; a window closed meanwhile lives on until the
// box has returned, see Nested_Loop_Guard). While it runs, the box takes the front back from
// any window of the program that comes up over it.
void Warning_Box(const QString& text, const QString& title, QWidget* parent = nullptr);
// The same with the information icon, for the few notices that are not warnings.
void Information_Box(const QString& text, const QString& title, QWidget* parent = nullptr);

enum class Box_Icon { Warning, Information };

struct Shown_Box {
  QString text;
  QString title;
  Box_Icon icon = Box_Icon::Warning;
};

// While a recorder is installed, Warning_Box stores the box and returns at once,
// after running the optional hook (which may, for example, advance a test clock).
class Box_Recorder {
 public:
  Box_Recorder();
  ~Box_Recorder();
  Box_Recorder(const Box_Recorder&) = delete;
  Box_Recorder& operator=(const Box_Recorder&) = delete;

  const std::vector<Shown_Box>& boxes() const { return boxes_; }
  void clear() { boxes_.clear(); }
  void on_show(std::function<void(const Shown_Box&)> hook) { hook_ = std::move(hook); }

 private:
  friend void Show_Box(const QString&, const QString&, QWidget*, Box_Icon);
  std::vector<Shown_Box> boxes_;
  std::function<void(const Shown_Box&)> hook_;
  Box_Recorder* previous_;
};
