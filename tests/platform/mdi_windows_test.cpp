/*
 * Exercises Mdi_Windows, which loads named windows on demand through a lookup callback that
 * answers with a window kind and a factory, then tracks each one as loaded until it closes.
 * Probe_Form writes every load and close attempt into the fixture's log, so each test can check
 * how often a factory ran and in what order windows were closed. Child windows live in a QMdiArea,
 * and top-level ones are separate windows owned by the main window. The later tests run a modal
 * warning box or a nested event loop. They check that a window closed or reopened from inside that
 * loop is hidden at once but destroyed only after the loop returns. Settle flushes the pending
 * deferred deletions whenever a test needs them done.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <map>

#include "platform/mdi_windows.h"
#include "platform/message_box.h"
#include "tests/support/real_box.h"

namespace {

// A window that writes its load, unload and activations into a shared log.
class Probe_Form : public QWidget {
 public:
  // Every construction appends "load <name>", so the log counts factory calls.
  Probe_Form(QString name, QStringList& log) : name_(std::move(name)), log_(log) {
    new QLabel(name_, this);  // windows have children of their own; the layer must tell its watch from them
    log_ << "load " + name_;
  }
  // When this is set, the close is refused, yet the unload line is still logged, so the log counts
  // close attempts rather than closes.
  bool refuse_close = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    log_ << "unload " + name_;
    if (refuse_close) event->ignore();
  }

 private:
  QString name_;
  // This holds a reference to the fixture's log; main is declared after log, so main and the
  // windows it owns are destroyed first, while the log still exists.
  QStringList& log_;
};

class MdiWindows : public ::testing::Test {
 protected:
  MdiWindows() {
    area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(900, 700);
    main.show();
    // The lookup gives three answers: "unbuilt" gets an entry with no factory, names missing from
    // kinds get nullopt, and the rest get a factory that builds a new Probe_Form on every call.
    windows = new Mdi_Windows(area, &main, [this](const QString& name) -> std::optional<Window_Entry> {
      if (name == "unbuilt") return Window_Entry{Window_Kind::Child, nullptr};
      auto kind = kinds.find(name);
      if (kind == kinds.end()) return std::nullopt;
      return Window_Entry{kind->second, [this, name] { return new Probe_Form(name, log); }};
    });
  }
  // This destroys windows closed during the test before the fixture's members go away.
  ~MdiWindows() override { Settle(); }

  // This delivers pending deleteLater requests without running an event loop.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // qobject_cast gives null when the frame is not a QMdiSubWindow.
  QMdiSubWindow* Frame(const QString& name) { return qobject_cast<QMdiSubWindow*>(Window_Frame(windows->find(name))); }

  QStringList log;
  std::map<QString, Window_Kind> kinds{{"child_a", Window_Kind::Child},
                                       {"child_b", Window_Kind::Child},
                                       {"top", Window_Kind::Top_Level}};
  QMainWindow main;
  QMdiArea* area;
  Mdi_Windows* windows;
};

TEST_F(MdiWindows, OpenLoadsOnceAndLeavesALoadedWindowBehind) {
  QWidget* a = windows->open("child_a");
  ASSERT_NE(a, nullptr);
  windows->open("child_b");
  ASSERT_EQ(area->activeSubWindow(), Frame("child_b"));

  // A second open returns the loaded window without loading it again or raising it.
  EXPECT_EQ(windows->open("child_a"), a);
  EXPECT_EQ(log, QStringList({"load child_a", "load child_b"}));
  EXPECT_EQ(area->activeSubWindow(), Frame("child_b")) << "open must not bring a loaded window to the front";
  EXPECT_EQ(area->subWindowList().size(), 2);

  EXPECT_EQ(windows->show("child_a"), a);
  EXPECT_EQ(area->activeSubWindow(), Frame("child_a"));
  EXPECT_EQ(log.size(), 2);
}

TEST_F(MdiWindows, CloseRunsTheUnloadHandlerOnceAndReopenStartsAfresh) {
  QPointer<QWidget> first = windows->open("child_a");
  EXPECT_TRUE(windows->close("child_a"));
  EXPECT_EQ(windows->find("child_a"), nullptr);
  EXPECT_TRUE(windows->close("child_a")) << "closing a window that is not loaded does nothing";
  // close only hides the frame and schedules the deletion; the window is destroyed here.
  Settle();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(area->subWindowList().isEmpty());

  QWidget* second = windows->open("child_a");
  // reopen on a loaded window closes it, which logs an unload, and then loads a new one. That
  // gives the last two entries of the expected log.
  QWidget* third = windows->reopen("child_a");
  EXPECT_NE(third, nullptr);
  EXPECT_NE(third, second);
  EXPECT_EQ(windows->loaded(), QStringList({"child_a"}));
  EXPECT_EQ(log, QStringList({"load child_a", "unload child_a", "load child_a", "unload child_a", "load child_a"}));
}

TEST_F(MdiWindows, AWindowClosedByItselfOrByItsFrameIsNoLongerLoaded) {
  // Its own Close button (close() on the window) takes the frame with it.
  QWidget* a = windows->open("child_a");
  a->close();
  EXPECT_EQ(windows->find("child_a"), nullptr);
  // The frame is hidden at once, even though its deletion waits for Settle.
  EXPECT_TRUE(Window_Frame(a)->isHidden());

  // The frame's close box.
  windows->open("child_b");
  Frame("child_b")->close();
  EXPECT_EQ(windows->find("child_b"), nullptr);

  Settle();
  EXPECT_TRUE(area->subWindowList().isEmpty());
  EXPECT_EQ(log, QStringList({"load child_a", "unload child_a", "load child_b", "unload child_b"}));
}

TEST_F(MdiWindows, AWindowThatRefusesToCloseStaysLoaded) {
  auto* a = static_cast<Probe_Form*>(windows->open("child_a"));
  a->refuse_close = true;
  EXPECT_FALSE(windows->close("child_a"));
  // Inside reopen the close is refused, so the same window comes back and its frame stays shown.
  EXPECT_EQ(windows->reopen("child_a"), a);
  EXPECT_FALSE(Frame("child_a")->isHidden());

  a->refuse_close = false;
  EXPECT_TRUE(windows->close("child_a"));
  // The three unloads are the refused close at 195, the refused close inside reopen at 196, and
  // the accepted close at 200.
  EXPECT_EQ(log.count("unload child_a"), 3);
}

TEST_F(MdiWindows, TopLevelWindowsAreSeparateAndOwnedByTheParent) {
  QWidget* top = windows->open("top");
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->isWindow());
  // A top-level window is its own window, but main is its parent widget, and it takes no place in
  // the MDI area.
  EXPECT_EQ(top->parentWidget(), &main);
  EXPECT_FALSE(top->isHidden());
  EXPECT_TRUE(area->subWindowList().isEmpty());

  top->close();
  EXPECT_EQ(windows->find("top"), nullptr);
  EXPECT_NE(windows->open("top"), nullptr);
}

TEST_F(MdiWindows, CloseAllClosesChildrenThenTopLevelWindows) {
  windows->open("top");
  windows->open("child_a");
  windows->open("child_b");
  log.clear();
  EXPECT_TRUE(windows->close_all());
  // The top window was opened first, yet it is closed last; the children close here as child_a and
  // then child_b.
  EXPECT_EQ(log, QStringList({"unload child_a", "unload child_b", "unload top"}));
  EXPECT_TRUE(windows->loaded().isEmpty());
}

TEST_F(MdiWindows, UnknownOrUnbuiltNamesDoNothing) {
  // "unbuilt" has no factory, "nobody" is unknown, and "Child_A" shows that names match
  // case-sensitively.
  for (const char* name : {"unbuilt", "nobody", "Child_A"}) {
    EXPECT_EQ(windows->open(name), nullptr) << name;
    EXPECT_EQ(windows->show(name), nullptr) << name;
    EXPECT_EQ(windows->reopen(name), nullptr) << name;
    EXPECT_TRUE(windows->close(name)) << name;
  }
  EXPECT_TRUE(log.isEmpty());
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(MdiWindows, ActivationRunsOnOpenAndWhenBroughtBack) {
  int activations = 0;
  Mdi_Windows own(area, &main, [&](const QString&) -> std::optional<Window_Entry> {
    return Window_Entry{Window_Kind::Child, [&] {
                          auto* form = new Probe_Form("activating", log);
                          // The callback is registered on the form while it is being built, and it
                          // fires when the form becomes the active window.
                          On_Window_Activate(form, [&] { ++activations; });
                          return form;
                        }};
  });
  QWidget* form = own.open("activating");
  EXPECT_EQ(activations, 1);
  windows->open("child_a");
  // Opening a window of the fixture's manager takes the activation away without running this
  // callback; show then brings the form back and runs it again.
  EXPECT_EQ(activations, 1);
  own.show("activating");
  EXPECT_EQ(activations, 2);
  form->close();
}

TEST_F(MdiWindows, PlacementInTwipsKeepsTheCornerOnTheArea) {
  struct Case {
    const char* name;
    int left, top;
    QPoint expected;
  };
  // At 15 twips a pixel, 1500,750 gives 100,50 and 4500x3000 gives 300x200. A negative coordinate
  // is raised to 0, so -500 gives a top of 0 and -4500 gives a left of 0.
  for (const Case& c : {Case{"inside", 1500, 750, {100, 50}}, Case{"above the area", 3000, -500, {200, 0}},
                        Case{"left of it", -4500, 300, {0, 20}}}) {
    Mdi_Windows own(area, &main, [&](const QString&) -> std::optional<Window_Entry> {
      return Window_Entry{Window_Kind::Child, [&] {
                            auto* form = new QWidget;
                            Set_Window_Rect(form, c.left, c.top, 4500, 3000);
                            return form;
                          }};
    });
    QWidget* form = own.open("placed");
    EXPECT_EQ(Window_Frame(form)->geometry(), QRect(c.expected, QSize(300, 200))) << c.name;
    form->close();
  }
}

// The box is the window's child and the code after it runs on the window: a window closed
// or reopened from the box's loop (by an accessibility client, say) must outlive the box.
TEST_F(MdiWindows, AWindowReopenedUnderItsOwnBoxIsDestroyedAfterTheBoxReturns) {
  struct Case {
    const char* name;
    bool closes_itself;  // else the layer closes it through its frame
  };
  // The three cases are a child closed by the layer through its frame, a child that closes itself
  // before the reopen, and a top-level window.
  for (const Case& c : {Case{"child_a", false}, Case{"child_b", true}, Case{"top", false}}) {
    const QString name = c.name;
    log.clear();
    QPointer<QWidget> first = windows->open(name);
    QPointer<QWidget> second;
    QString answered;
    // The callback runs while the box below is waiting, and the test expects answered to receive
    // that box's text.
    While_Box_Runs(
        [&] {
          if (c.closes_itself) first->close();
          second = windows->reopen(name);
        },
        &answered);
    Warning_Box("Complete storing  parameter.", "Operate prompt", first);

    EXPECT_EQ(answered, "Complete storing  parameter.") << c.name;
    // The box's parent window was replaced by reopen while the box ran, but it must still exist
    // once the box returns.
    ASSERT_FALSE(first.isNull()) << c.name << ": destroyed under its box";
    first->setWindowTitle("after the box");  // the code after the box still touches it
    EXPECT_TRUE(Window_Frame(first)->isHidden()) << c.name;
    ASSERT_FALSE(second.isNull()) << c.name;
    EXPECT_NE(second, first) << c.name;
    EXPECT_EQ(windows->find(name), second) << c.name;

    // Now that the box has returned, the pending deletion of the replaced window can take place.
    QCoreApplication::processEvents();
    Settle();
    EXPECT_TRUE(first.isNull()) << c.name << ": kept after the box";
    EXPECT_FALSE(Window_Frame(second)->isHidden()) << c.name;
    // The only unload logged is that of the window the reopen replaced.
    EXPECT_EQ(log, QStringList({"load " + name, "unload " + name, "load " + name}));
    windows->close(name);
  }
  Settle();
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

// The box blocks every other window of the program: a window brought up in front of it
// would take no click while the box waits behind it, unseen.
TEST_F(MdiWindows, AWindowBroughtUpWhileItsBoxRunsStaysBehindTheBox) {
  struct Case {
    const char* name;
    bool reopen;  // else the loaded window is brought to the front
  };
  // The cases are a child reopened, a top-level window reopened, and a loaded top-level window
  // shown again.
  for (const Case& c : {Case{"child_a", true}, Case{"top", true}, Case{"top", false}}) {
    const QString name = c.name;
    const std::string trace = name.toStdString() + (c.reopen ? " reopened" : " shown");
    QPointer<QWidget> first = windows->open(name);
    QPointer<QWidget> second;
    bool box_active = false, box_focused = false, looked = false;
    While_Box_Runs([&] {
      QWidget* box = QApplication::activeModalWidget();
      second = c.reopen ? windows->reopen(name) : windows->show(name);
      // Looked at once the window system has had its say, while the box still runs.
      QTimer::singleShot(5, box, [&, box] {
        looked = true;
        box_active = QApplication::activeWindow() == box;
        box_focused = QGuiApplication::focusWindow() == box->windowHandle();
      });
    });
    Warning_Box("Complete storing  parameter.", "Operate prompt", first);

    ASSERT_TRUE(looked) << trace;
    ASSERT_FALSE(second.isNull()) << trace;
    EXPECT_TRUE(box_active) << trace;
    EXPECT_TRUE(box_focused) << trace;
    // The window brought up stays visible; it just does not rise above the box.
    EXPECT_FALSE(Window_Frame(second)->isHidden()) << trace;
    windows->close(name);
    Settle();
  }
}

// A box of another window shown from the box's loop (a timer's, say) runs in front of it.
TEST_F(MdiWindows, ABoxShownWhileAnotherRunsIsNotPushedBehindIt) {
  QWidget* form = windows->open("top");
  bool inner_in_front = false, inner_ran = false;
  While_Box_Runs([&] {
    // The inner box is started from inside the outer box's loop, and its parent is main rather
    // than the outer box's window.
    While_Box_Runs([&] {
      QWidget* inner = QApplication::activeModalWidget();
      QTimer::singleShot(5, inner, [&, inner] {
        inner_ran = true;
        inner_in_front = QApplication::activeWindow() == inner && QGuiApplication::focusWindow() == inner->windowHandle();
      });
    });
    Warning_Box("inner", "Operate prompt", &main);
  });
  Warning_Box("outer", "Operate prompt", form);
  EXPECT_TRUE(inner_ran);
  EXPECT_TRUE(inner_in_front);
  windows->close("top");
}

TEST_F(MdiWindows, AWindowClosedInAnyLoopDeeperThanTheMainLoopWaitsForItToReturn) {
  QPointer<QWidget> form = windows->open("child_a");
  bool alive_after_loop = false;
  QEventLoop main_loop;
  QTimer::singleShot(0, &main_loop, [&] {
    QEventLoop nested;  // no guard: not a box of ours
    QTimer::singleShot(0, &nested, [&] {
      // The close happens in a nested loop that is not a box's, so the deletion must still wait
      // until that loop returns.
      windows->close("child_a");
      QTimer::singleShot(10, &nested, &QEventLoop::quit);
    });
    nested.exec();
    // This is recorded after the nested loop has returned but while the outer loop is still
    // running.
    alive_after_loop = !form.isNull();
    QTimer::singleShot(10, &main_loop, &QEventLoop::quit);
  });
  main_loop.exec();
  EXPECT_TRUE(alive_after_loop);
  Settle();
  EXPECT_TRUE(form.isNull()) << "the main loop deletes it once the nested one has returned";
  EXPECT_EQ(log, QStringList({"load child_a", "unload child_a"}));
}

}  // namespace
