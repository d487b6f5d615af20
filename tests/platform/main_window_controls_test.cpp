/*
 * Checks three main-window pieces through their public calls only. The status bar numbers its
 * panels from 1, and writes outside that range change nothing. The tool bar reports each click by
 * the key its button was added under. The screen size is measured in twips, and scoped overrides
 * replace it and then restore it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include "platform/screen_size.h"
#include "platform/status_bar.h"
#include "platform/tool_bar.h"

TEST(StatusBar, PanelsAreNumberedFromOneAndOutsideNumbersAreIgnored) {
  Status_Bar bar(15);
  EXPECT_EQ(bar.panel_count(), 15);
  bar.set_text(1, "Model:");
  bar.set_text(15, QString::fromUtf8("机  型:"));
  // For a 15-panel bar, 0, 16 and -1 all lie outside 1..15, so these writes reach no panel, and
  // reading such a number gives an empty string.
  for (int outside : {0, 16, -1}) bar.set_text(outside, "lost");
  EXPECT_EQ(bar.text(1), "Model:");
  EXPECT_EQ(bar.text(15), QString::fromUtf8("机  型:"));
  EXPECT_EQ(bar.text(2), "");
  EXPECT_EQ(bar.text(0), "");
  EXPECT_EQ(bar.text(16), "");

  bar.set_width(3, 960.0);
  EXPECT_DOUBLE_EQ(bar.width(3), 960.0);
  EXPECT_DOUBLE_EQ(bar.width(16), 0.0);
}

TEST(StatusBar, PanelsNeverForceTheWindowWider) {
  Status_Bar bar(3);
  for (int panel = 1; panel <= 3; ++panel) bar.set_width(panel, 15000);
  // Three panels of 15000 each still leave a minimum width hint under 100, so panel widths never
  // set a floor on the window.
  EXPECT_LT(bar.minimumSizeHint().width(), 100);
}

TEST(ToolBar, AClickReportsItsKeyAndButtonsShowPicturesOnly) {
  Tool_Bar bar;
  bar.add_button("open", QIcon());
  bar.add_button("exit", QIcon());
  QSignalSpy clicks(&bar, &Tool_Bar::button_click);

  bar.button("exit")->trigger();
  bar.button("open")->trigger();
  ASSERT_EQ(clicks.size(), 2);
  EXPECT_EQ(clicks[0][0].toString(), "exit");
  EXPECT_EQ(clicks[1][0].toString(), "open");
  EXPECT_EQ(bar.button("Open"), nullptr);
  // Keys are listed in the order they were added, not the order of the clicks, and "Open" above
  // shows that the match is case-sensitive.
  EXPECT_EQ(bar.keys(), QStringList({"open", "exit"}));
  EXPECT_TRUE(bar.button("open")->toolTip().isEmpty());
}

TEST(ScreenSize, OverridesNestAndRestore) {
  const QSize real = Screen_Size_Twips();
  {
    Screen_Size_Override outer(QSize(19200, 12000));
    {
      Screen_Size_Override inner(QSize(15360, 13500));
      EXPECT_EQ(Screen_Size_Twips(), QSize(15360, 13500));
    }
    EXPECT_EQ(Screen_Size_Twips(), QSize(19200, 12000));
  }
  EXPECT_EQ(Screen_Size_Twips(), real);
  EXPECT_EQ(Twips_To_Pixels(19200), 1280);
  // 19200 twips become 1280 pixels, which is 15 twips a pixel; -500 / 15 = -33.3, which rounds to
  // -33.
  EXPECT_EQ(Twips_To_Pixels(-500), -33);
}

// Design places round to the nearest pixel, half a pixel away from zero, in every field.
TEST(ScreenSize, TwipsGeometryRoundsEachFieldToTheNearestPixel) {
  EXPECT_EQ(Twips_Geometry(0, 7, 8, 22), QRect(0, 0, 1, 1));
  EXPECT_EQ(Twips_Geometry(1320, 7920, 855, 495), QRect(88, 528, 57, 33));
  // -7/15 = -0.47 gives 0, -8/15 = -0.53 gives -1, 1440/15 = 96, and 23/15 = 1.53 gives 2.
  EXPECT_EQ(Twips_Geometry(-7, -8, 1440, 23), QRect(0, -1, 96, 2));
}
