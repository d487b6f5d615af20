#include <gtest/gtest.h>

#include <QAccessible>

#include "app/window_catalogue.h"
#include "main_window_fixture.h"

namespace {

// A screen reader tells the user that a window or a dialog opened from its role, and reads
// its caption. A child's window is the frame the user sees inside the main window.
using WindowCatalogue = Program_State_Fixture;

TEST_F(WindowCatalogue, EveryWindowIsAnnouncedAsAWindowOrDialogWithItsCaption) {
  Test_Line line;
  Box_Recorder boxes;
  MDImain main(Main_Window_Setup{{19200, 12000}, {}});
  QAccessibleInterface* main_window = QAccessible::queryAccessibleInterface(&main);
  EXPECT_EQ(main_window->role(), QAccessible::Window);
  EXPECT_EQ(main_window->text(QAccessible::Name), main.windowTitle());

  for (const QString& name : Window_Catalogue_Names()) {
    const std::string shown = name.toStdString();
    QWidget* form = Show_Window(name);
    ASSERT_NE(form, nullptr) << shown;
    const bool child = Window_Catalogue(name)->kind == Window_Kind::Child;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window_Frame(form));
    ASSERT_NE(window, nullptr) << shown;
    EXPECT_EQ(window->role(), child ? QAccessible::Window : QAccessible::Dialog) << shown;
    EXPECT_FALSE(form->windowTitle().isEmpty()) << shown;
    EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle()) << shown;
    Close_Window(name);
    Delete_Closed_Windows();
  }
}

}  // namespace
