#include "platform/mdi_windows.h"

#include <QAbstractEventDispatcher>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/screen_size.h"

namespace {

int Guarded_Loops = 0;

// The program's main loop runs at level 1; a test without one runs at level 0.
bool Nested_Loop_Running() { return Guarded_Loops > 0 || QThread::currentThread()->loopLevel() > 1; }

// Closed windows that wait for the nested loops to return.
std::vector<QPointer<QWidget>> Held_Windows;
QMetaObject::Connection Wake_Watch[2];

void Release_Held_Windows() {
  if (Nested_Loop_Running()) return;
  for (QMetaObject::Connection& watch : Wake_Watch) QObject::disconnect(std::exchange(watch, {}));
  // Posted from here, the deletion waits for the code that ran the loop to return too.
  for (const QPointer<QWidget>& window : std::exchange(Held_Windows, {}))
    if (window) window->deleteLater();
}

void Hold_Until_Loops_Return(QWidget* window) {
  Held_Windows.push_back(window);
  // A loop without a guard is seen to have returned when a lower one passes again.
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (Wake_Watch[0] || !dispatcher) return;
  using Dispatcher = QAbstractEventDispatcher;
  Wake_Watch[0] = QObject::connect(dispatcher, &Dispatcher::aboutToBlock, dispatcher, &Release_Held_Windows);
  Wake_Watch[1] = QObject::connect(dispatcher, &Dispatcher::awake, dispatcher, &Release_Held_Windows);
}

// Lives on a window and watches its close and activation. The close event is run here,
// so that the layer knows whether the window accepted it; a repeated close of a window
// that is already closed (the frame closing its content again) is swallowed, so that a
// window's unload handler runs once.
class Form_Watch : public QObject {
  static constexpr const char* Watch_Name = "mdi_windows_form_watch";

 public:
  explicit Form_Watch(QWidget* form) : QObject(form), form_(form) {
    setObjectName(Watch_Name);
    form->installEventFilter(this);
  }

  static Form_Watch* of(QWidget* form) {
    auto* watch = dynamic_cast<Form_Watch*>(form->findChild<QObject*>(Watch_Name, Qt::FindDirectChildrenOnly));
    return watch ? watch : new Form_Watch(form);
  }

  void set_frame(QMdiSubWindow* frame) {
    frame_ = frame;
    frame->installEventFilter(this);
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
              if (!(before & Qt::WindowActive) && (now & Qt::WindowActive) && activate_) activate_();
            });
  }
  QMdiSubWindow* frame() const { return qobject_cast<QMdiSubWindow*>(frame_.data()); }

  std::function<void()> on_closed;
  std::function<void()> activate_;
  std::optional<QRect> rect_twips;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == frame_) {
      if (event->type() == QEvent::Close) frame_closing_ = true;
      return false;
    }
    if (watched != form_) return false;
    if (event->type() == QEvent::WindowActivate && !frame_ && activate_) activate_();
    if (event->type() != QEvent::Close) return false;

    if (closed_) {
      event->accept();
      return true;
    }
    // QObject::event is public, so the window's own handler runs here, past this filter.
    static_cast<QObject*>(form_)->event(event);
    if (!event->isAccepted()) {
      frame_closing_ = false;
      return true;
    }
    closed_ = true;
    if (on_closed) on_closed();
    if (Nested_Loop_Running()) hold();
    if (frame_ && !frame_closing_) frame_->close();
    return true;
  }

 private:
  // Takes the deletion on close from Qt, which would run it inside the nested loop.
  void hold() {
    QWidget* outer = frame_ ? frame_.data() : form_;
    const bool deleted = outer->testAttribute(Qt::WA_DeleteOnClose);
    outer->setAttribute(Qt::WA_DeleteOnClose, false);
    form_->setAttribute(Qt::WA_DeleteOnClose, false);
    if (deleted) Hold_Until_Loops_Return(outer);
  }

  QWidget* form_ = nullptr;
  // QWidget, not QMdiSubWindow: the filter still sees events while the frame is being destroyed.
  QPointer<QWidget> frame_;
  bool closed_ = false;
  bool frame_closing_ = false;
};

// Windows built on a plain widget would be announced as a bare client area ("filler"): a
// screen reader could not tell that a window opened. A window owned by another one is a
// dialog to the user; once framed inside the MDI area the frame is the window instead.
class Plain_Window_Accessible : public QAccessibleWidget {
 public:
  explicit Plain_Window_Accessible(QWidget* widget) : QAccessibleWidget(widget) {}
  QAccessible::Role role() const override {
    if (!widget()->isWindow()) return QAccessible::Client;
    return widget()->parentWidget() ? QAccessible::Dialog : QAccessible::Window;
  }
};

// Asked for each class of an object from the most derived up: reaching "QWidget" means
// that no class above it has an interface of its own.
QAccessibleInterface* Plain_Window_Factory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
  return new Plain_Window_Accessible(static_cast<QWidget*>(object));
}

QRect Clamped_Pixels(const QRect& twips, const QRect& room, QSize current) {
  const int width = twips.width() > 0 ? Twips_To_Pixels(twips.width()) : current.width();
  const int height = twips.height() > 0 ? Twips_To_Pixels(twips.height()) : current.height();
  const int left = std::max(0, Twips_To_Pixels(twips.left()));
  const int top = std::max(0, Twips_To_Pixels(twips.top()));
  return {room.left() + left, room.top() + top, width, height};
}

void Apply_Rect(QWidget* form) {
  Form_Watch* watch = Form_Watch::of(form);
  if (!watch->rect_twips) return;
  if (QMdiSubWindow* frame = watch->frame()) {
    const QWidget* area = frame->parentWidget();
    frame->setGeometry(Clamped_Pixels(*watch->rect_twips, QRect(QPoint(0, 0), area ? area->size() : QSize()),
                                      frame->size()));
  } else if (form->isWindow()) {
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QRect pixels = Clamped_Pixels(*watch->rect_twips, room, form->frameGeometry().size());
    // Outer size asked for; the window system adds its frame around the content.
    const QSize frame_extra = form->frameGeometry().size() - form->size();
    form->resize(pixels.size() - frame_extra);
    form->move(pixels.topLeft());
  }
}

}  // namespace

Mdi_Windows::Mdi_Windows(QMdiArea* area, QWidget* owner, Window_Lookup lookup)
    : QObject(area), area_(area), owner_(owner), lookup_(std::move(lookup)) {
  QAccessible::installFactory(Plain_Window_Factory);
}

Mdi_Windows::Loaded* Mdi_Windows::entry(const QString& name) {
  auto found = std::find_if(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.name == name; });
  if (found == loaded_.end()) return nullptr;
  if (!found->form) {
    loaded_.erase(found);
    return nullptr;
  }
  return &*found;
}

const Mdi_Windows::Loaded* Mdi_Windows::entry(const QString& name) const {
  auto found = std::find_if(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.name == name; });
  return found != loaded_.end() && found->form ? &*found : nullptr;
}

void Mdi_Windows::forget(QWidget* form) {
  std::erase_if(loaded_, [&](const Loaded& l) { return l.form == form || !l.form; });
}

QWidget* Mdi_Windows::find(const QString& name) const {
  const Loaded* l = entry(name);
  return l ? l->form.data() : nullptr;
}

QStringList Mdi_Windows::loaded() const {
  QStringList names;
  for (const Loaded& l : loaded_)
    if (l.form) names << l.name;
  return names;
}

QWidget* Mdi_Windows::open(const QString& name) {
  if (Loaded* l = entry(name)) return l->form;
  if (loading_.contains(name)) return nullptr;
  const std::optional<Window_Entry> known = lookup_ ? lookup_(name) : std::nullopt;
  if (!known || !known->make) return nullptr;

  loading_ << name;
  QWidget* form = known->make();
  loading_.removeOne(name);
  if (!form) return nullptr;

  Form_Watch* watch = Form_Watch::of(form);
  watch->on_closed = [self = QPointer<Mdi_Windows>(this), form] {
    if (self) self->forget(form);
  };
  if (known->kind == Window_Kind::Child) {
    const Qt::WindowFlags hints = form->windowFlags() & ~Qt::WindowType_Mask;
    const QSize asked = form->testAttribute(Qt::WA_Resized) ? form->size() : QSize();
    QMdiSubWindow* frame = area_->addSubWindow(form, hints ? (hints | Qt::SubWindow) : Qt::WindowFlags());
    frame->setAttribute(Qt::WA_DeleteOnClose);
    watch->set_frame(frame);
    if (asked.isValid()) frame->resize(asked.grownBy(frame->contentsMargins()));
  } else {
    form->setParent(owner_, form->windowFlags() | Qt::Window);
    form->setAttribute(Qt::WA_DeleteOnClose);
  }
  Apply_Rect(form);
  loaded_.push_back({name, known->kind, form});
  Window_Frame(form)->show();
  return form;
}

QWidget* Mdi_Windows::show(const QString& name) {
  QWidget* already = find(name);
  if (!already) return open(name);
  QWidget* frame = Window_Frame(already);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
    if (sub->isMinimized()) sub->showNormal();
    area_->setActiveSubWindow(sub);
  } else {
    frame->raise();
    frame->activateWindow();
  }
  return already;
}

bool Mdi_Windows::close(const QString& name) {
  Loaded* l = entry(name);
  if (!l) return true;
  QPointer<QWidget> form = l->form;
  Window_Frame(form)->close();
  return !find(name);
}

QWidget* Mdi_Windows::reopen(const QString& name) {
  if (!close(name)) return find(name);
  return open(name);
}

bool Mdi_Windows::close_all() {
  bool all = true;
  for (Window_Kind kind : {Window_Kind::Child, Window_Kind::Top_Level}) {
    QStringList names;
    for (const Loaded& l : loaded_)
      if (l.form && l.kind == kind) names << l.name;
    for (const QString& name : names) all = close(name) && all;
  }
  return all;
}

void Set_Window_Rect(QWidget* form, int left, int top, int width, int height) {
  Form_Watch::of(form)->rect_twips = QRect(left, top, width, height);
  Apply_Rect(form);
}

void Set_Window_Centred(QWidget* form, int area_width, int area_height, int width, int height, int lift) {
  Set_Window_Rect(form, (area_width - width) / 2, (area_height - height) / 2 - lift, width, height);
}

void On_Window_Activate(QWidget* form, std::function<void()> handler) {
  Form_Watch::of(form)->activate_ = std::move(handler);
}

QWidget* Window_Frame(QWidget* form) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()); frame && frame->widget() == form) return frame;
  return form;
}

Nested_Loop_Guard::Nested_Loop_Guard() { ++Guarded_Loops; }

Nested_Loop_Guard::~Nested_Loop_Guard() {
  --Guarded_Loops;
  Release_Held_Windows();
}
