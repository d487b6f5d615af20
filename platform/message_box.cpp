#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/mdi_windows.h"

namespace {
Box_Recorder* active_recorder = nullptr;
}

Box_Recorder::Box_Recorder() : previous_(active_recorder) { active_recorder = this; }

Box_Recorder::~Box_Recorder() { active_recorder = previous_; }

void Show_Box(const QString& text, const QString& title, QWidget* parent, Box_Icon icon) {
  // A recorder's hook stands for the time the box is open, so it is guarded the same way.
  const Nested_Loop_Guard box_open;
  if (active_recorder) {
    Box_Recorder* recorder = active_recorder;
    recorder->boxes_.push_back({text, title, icon});
    if (recorder->hook_) recorder->hook_(recorder->boxes_.back());
    return;
  }
  QMessageBox box(icon == Box_Icon::Information ? QMessageBox::Information : QMessageBox::Warning, title, text,
                  QMessageBox::Ok, parent);
  box.exec();
}

void Warning_Box(const QString& text, const QString& title, QWidget* parent) {
  Show_Box(text, title, parent, Box_Icon::Warning);
}

void Information_Box(const QString& text, const QString& title, QWidget* parent) {
  Show_Box(text, title, parent, Box_Icon::Information);
}
