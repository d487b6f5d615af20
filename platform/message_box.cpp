#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include "platform/mdi_windows.h"

namespace {

Box_Recorder* active_recorder = nullptr;

// A window of ours that the box does not own: the box blocks it.
bool Blocked_By(const QWidget& box, const QWindow* window) {
  for (; window; window = window->transientParent())
    if (window == box.windowHandle()) return false;
  return true;
}

// An accessibility client can reach the menus while a box runs, and a window opened or
// brought to the front from there would come up in front of the box: blocked by it, the
// window would take no click while the box waited unseen behind it. So the box takes the
// front back from any window of ours that it blocks. Only the innermost box does, or two
// boxes would take it from each other; a window of another program is left alone.
void Keep_In_Front(QMessageBox& box) {
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow* focus) {
    if (!focus || !box.isVisible() || QApplication::activeModalWidget() != &box || !Blocked_By(box, focus)) return;
    box.raise();
    box.activateWindow();
  });
}

}  // namespace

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
  Keep_In_Front(box);
  box.exec();
}

void Warning_Box(const QString& text, const QString& title, QWidget* parent) {
  Show_Box(text, title, parent, Box_Icon::Warning);
}

void Information_Box(const QString& text, const QString& title, QWidget* parent) {
  Show_Box(text, title, parent, Box_Icon::Information);
}
