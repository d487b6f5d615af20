// Every window of the program, opened in a main window of 1280 x 800 pixels (the screen
// the windows are designed for), shows each of its controls whole, or lets the user
// scroll to it.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollArea>
#include <QTest>

#include "app/main_window.h"
#include "app/window_catalogue.h"
#include "image/radio_memory.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/screen_size.h"
#include "platform/serial_pipe.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/program_state_fixture.h"

namespace {

// The page of the scroll area that w sits in, below form; nullptr when none.
QWidget* Scroll_Page(QWidget* w, QWidget* form) {
  for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
    auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
    if (area && area->viewport() == p) {
      auto* scroll = qobject_cast<QScrollArea*>(area);
      return scroll ? scroll->widget() : p;
    }
  }
  return nullptr;
}

QRect Place_In(QWidget* w, QWidget* ancestor) { return {w->mapTo(ancestor, QPoint(0, 0)), w->size()}; }

using WindowFit = Program_State_Fixture;

TEST_F(WindowFit, EveryControlIsWithinReachAt1280By800) {
  Manual_Clock clock;
  Use_Clock use_clock{clock};
  Pipe_Backend pipe;
  Use_Serial use_serial{pipe, [](int) { return QString(); }};
  Box_Recorder boxes;  // the start-up identification finds no port
  Screen_Size_Override screen(QSize(19200, 12000));
  MDImain main(Main_Window_Setup{QSize(19200, 12000), {}});
  ASSERT_TRUE(Show_At_1280_By_800(main));
  ASSERT_EQ(main.Width(), 19200);

  for (const QString& name : Window_Catalogue_Names()) {
    QWidget* form = Show_Window(name);
    ASSERT_NE(form, nullptr) << name.toStdString();
    QCoreApplication::processEvents();
    for (QWidget* control : form->findChildren<QWidget*>()) {
      if (!control->isVisibleTo(form) || control->isWindow()) continue;
      const std::string what = name.toStdString() + " " + control->metaObject()->className() + " " +
                               control->objectName().toStdString();
      if (QWidget* page = Scroll_Page(control, form)) {
        EXPECT_TRUE(page->rect().contains(Place_In(control, page))) << what;
        continue;
      }
      EXPECT_TRUE(form->rect().contains(Place_In(control, form))) << what;
    }
    Close_Window(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
