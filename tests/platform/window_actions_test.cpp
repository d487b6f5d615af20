/*
 * Exercises the free window functions against whichever host is installed, plus the status-panel
 * writer hook. The fixture builds a shown main window with an MDI area and an Mdi_Windows that
 * knows two names, but leaves it uninstalled; each test that needs it installs it, and the
 * destructor removes it again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <map>

#include "platform/mdi_windows.h"
#include "platform/screen_size.h"
#include "platform/window_actions.h"

namespace {

// A main window with two named windows, installed as the host for the test's length.
class WindowActions : public ::testing::Test {
 protected:
  // The factory answers only "child" and "top", making a QLabel named after each; any other name
  // yields nullopt, which Open_Window turns into nullptr.
  WindowActions() {
    area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(900, 700);
    main.show();
    windows = new Mdi_Windows(area, &main, [](const QString& name) -> std::optional<Window_Entry> {
      if (name != "child" && name != "top") return std::nullopt;
      return Window_Entry{name == "top" ? Window_Kind::Top_Level : Window_Kind::Child,
                          [name] { return new QLabel(name); }};
    });
  }
  // Removing the host first keeps the installed host from pointing at a main window about to be
  // destroyed; any deferred deletions still queued are then carried out before the members go.
  ~WindowActions() override {
    Remove_Window_Host(&main);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QMainWindow main;
  QMdiArea* area;
  Mdi_Windows* windows;
};

TEST_F(WindowActions, DoNothingWithoutAHost) {
  EXPECT_EQ(Window_Host_Main(), nullptr);
  EXPECT_EQ(Open_Window("child"), nullptr);
  EXPECT_EQ(Show_Window("child"), nullptr);
  EXPECT_EQ(Reopen_Window("child"), nullptr);
  EXPECT_EQ(Find_Window("child"), nullptr);
  EXPECT_TRUE(Close_Window("child"));
  EXPECT_FALSE(Main_Window_Twips().has_value());
  EXPECT_TRUE(windows->loaded().isEmpty());
}

// Open, Find and Show all return the same widget for "child", so showing an open window does not
// build a second one.
TEST_F(WindowActions, GoToTheInstalledHost) {
  Install_Window_Host({windows, &main, area});
  EXPECT_EQ(Window_Host_Main(), &main);

  QWidget* child = Open_Window("child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(windows->find("child"), child);
  EXPECT_EQ(Find_Window("child"), child);
  EXPECT_EQ(Show_Window("child"), child);
  EXPECT_EQ(Open_Window("nowhere"), nullptr);

  QWidget* top = Show_Window("top");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(windows->loaded(), QStringList({"child", "top"}));

  QWidget* again = Reopen_Window("top");
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(windows->find("top"), again);

  EXPECT_TRUE(Close_Window("child"));
  EXPECT_EQ(Find_Window("child"), nullptr);
  EXPECT_EQ(windows->loaded(), QStringList({"top"}));
}

// Each expected value is a frame or viewport size in pixels run through Pixels_To_Twips; the last
// check rules out a viewport not yet laid out.
TEST_F(WindowActions, MainWindowSizesAreTheHostsInTwips) {
  Install_Window_Host({windows, &main, area});
  const auto sizes = Main_Window_Twips();
  ASSERT_TRUE(sizes.has_value());
  EXPECT_EQ(sizes->width, Pixels_To_Twips(main.frameGeometry().width()));
  EXPECT_EQ(sizes->height, Pixels_To_Twips(main.frameGeometry().height()));
  EXPECT_EQ(sizes->scale_width, Pixels_To_Twips(area->viewport()->width()));
  EXPECT_EQ(sizes->scale_height, Pixels_To_Twips(area->viewport()->height()));
  EXPECT_GT(sizes->scale_width, 0);
}

// A main window that goes removes only itself: a newer host stays installed.
TEST_F(WindowActions, RemovingAnotherMainWindowLeavesTheHost) {
  QMainWindow other;
  Install_Window_Host({windows, &main, area});
  Remove_Window_Host(&other);
  EXPECT_EQ(Window_Host_Main(), &main);
  EXPECT_NE(Open_Window("child"), nullptr);

  Remove_Window_Host(&main);
  EXPECT_EQ(Window_Host_Main(), nullptr);
  EXPECT_EQ(Find_Window("child"), nullptr);
}

// Install_Status_Panel_Writer returns the writer it replaced: the empty one installed first
// swallows "lost", and putting back "before" hands over the test's lambda.
TEST(StatusPanelWriter, WritesGoToTheInstalledWriterAndNowhereWithout) {
  std::map<int, QString> panels;
  const Status_Panel_Writer before = Install_Status_Panel_Writer({});
  Write_Status_Panel(2, "lost");

  Install_Status_Panel_Writer([&panels](int panel, const QString& text) { panels[panel] = text; });
  Write_Status_Panel(2, "fault");
  Write_Status_Panel(15, "firm");
  EXPECT_EQ(panels, (std::map<int, QString>{{2, "fault"}, {15, "firm"}}));

  const Status_Panel_Writer mine = Install_Status_Panel_Writer(before);
  EXPECT_TRUE(static_cast<bool>(mine));
}

}  // namespace
