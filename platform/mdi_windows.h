#pragma once
// Named windows of an MDI parent. A name stands for at most one window at a time:
//   open    builds the window when it is not loaded; a loaded window is left alone,
//           not even brought to the front
//   show    opens, and brings a loaded window to the front
//   close   closes the window through its own closeEvent; nothing when it is not loaded
//   reopen  closes, then opens, so the window starts afresh
// A child window lives in a QMdiSubWindow of the area; a top-level window is a separate
// window owned by the parent, so both end with it. Screen readers meet the frame of a
// child as a window and a top-level window as a dialog, with the caption as its name.
//
// For the windows themselves: a window is a plain QWidget whose constructor is its load.
// It never shows itself (the layer frames and shows it once built). Its closeEvent is its
// unload handler: stop its timers and close its port there, as the object is deleted
// later (after any nested loop running at its close, see Nested_Loop_Guard). It closes
// itself with close(), framed or not.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QMdiArea;
class QWidget;

enum class Window_Kind { Child, Top_Level };

struct Window_Entry {
  Window_Kind kind = Window_Kind::Child;
  std::function<QWidget*()> make;  // empty while the window is not built: commands on it do nothing
};

using Window_Lookup = std::function<std::optional<Window_Entry>(const QString& name)>;

class Mdi_Windows : public QObject {
  Q_OBJECT
 public:
  // owner: the parent of top-level windows (normally the window holding the area).
  Mdi_Windows(QMdiArea* area, QWidget* owner, Window_Lookup lookup);

  QWidget* open(const QString& name);
  QWidget* show(const QString& name);
  // True when the window is not loaded afterwards.
  bool close(const QString& name);
  QWidget* reopen(const QString& name);
  // Every loaded window, children first, each through its own closeEvent. False when one refused.
  bool close_all();

  // The loaded window of that name, or nullptr.
  QWidget* find(const QString& name) const;
  // Names of the loaded windows, in load order.
  QStringList loaded() const;

 private:
  struct Loaded {
    QString name;
    Window_Kind kind;
    QPointer<QWidget> form;
  };
  Loaded* entry(const QString& name);
  const Loaded* entry(const QString& name) const;
  void forget(QWidget* form);

  QMdiArea* area_ = nullptr;
  QWidget* owner_ = nullptr;
  Window_Lookup lookup_;
  std::vector<Loaded> loaded_;
  QStringList loading_;
};

// Called by a window on itself, during its load or later.

// Outer size and place in twips: from the MDI client area's corner for a child, from the
// screen's for a top-level window. The top-left corner is kept on the area (or screen), so
// a window placed by "centre minus a margin" never opens off it. Width or height 0 keeps
// the current size.
void Set_Window_Rect(QWidget* form, int left, int top, int width, int height);

// Set_Window_Rect with the window centred in an area of area_width x area_height twips,
// `lift` twips above the middle: the windows' one rule for where they open.
void Set_Window_Centred(QWidget* form, int area_width, int area_height, int width, int height, int lift = 0);

// Runs handler each time the window becomes the active window: after it opens and whenever
// the user brings it to the front again.
void On_Window_Activate(QWidget* form, std::function<void()> handler);

// The frame the user sees: the QMdiSubWindow of a child, the window itself otherwise.
QWidget* Window_Frame(QWidget* form);

// Marks a nested event loop run for a window, such as a modal box. A window of the layer
// that closes while such a loop runs, or while any loop deeper than the program's main
// loop runs, is hidden at once but destroyed only after every one of them has returned:
// the box may be its child, and the code after the loop still runs on the window.
class Nested_Loop_Guard {
 public:
  Nested_Loop_Guard();
  ~Nested_Loop_Guard();
  Nested_Loop_Guard(const Nested_Loop_Guard&) = delete;
  Nested_Loop_Guard& operator=(const Nested_Loop_Guard&) = delete;
};
