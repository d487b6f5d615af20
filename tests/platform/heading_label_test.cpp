#include "platform/heading_label.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "tests/support/ink.h"

namespace {

// A heading over three controls of two kinds: each word's ink centred over the control's
// mark (a check box's box, a button's middle), following the controls when they move.
TEST(HeadingLabel, EachWordStandsOverItsOwnControl) {
  QWidget window;
  window.resize(400, 80);
  auto* heading = new Heading_Label(&window);
  heading->setGeometry(0, 0, 400, 20);
  heading->setText(QStringLiteral("   One     Two words      Three "));
  auto* first = new QCheckBox(&window);
  first->setGeometry(50, 30, 20, 20);
  first->setChecked(true);
  auto* second = new QPushButton(&window);
  second->setGeometry(150, 30, 60, 24);
  auto* third = new QCheckBox(&window);
  third->setGeometry(300, 30, 20, 20);
  third->setChecked(true);
  heading->set_columns({first, second, third});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_EQ(heading->words(), (QStringList{"One", "Two words", "Three"}));
  EXPECT_EQ(heading->word_over(second), "Two words");
  const auto tick_centre = [](QCheckBox* box) { return box->x() + Ink_Runs(box).front().centre(); };
  auto expect_over = [&](std::vector<double> centres) {
    const std::vector<Ink_Run> runs = Ink_Runs(heading);
    ASSERT_EQ(runs.size(), centres.size());
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_NEAR(runs[i].centre(), centres[i], 2) << i;
  };
  expect_over({tick_centre(first), second->geometry().center().x() + 0.5, tick_centre(third)});

  second->move(200, 30);
  expect_over({tick_centre(first), second->geometry().center().x() + 0.5, tick_centre(third)});
  // Unchanged for a screen reader.
  EXPECT_EQ(heading->text(), "   One     Two words      Three ");
}

// Words without as many controls, or no controls at all: the text as a plain label draws it.
TEST(HeadingLabel, WithoutAControlForEachWordItIsAPlainLabel) {
  QWidget window;
  auto* heading = new Heading_Label(&window);
  heading->setText(QStringLiteral("One  Two"));
  EXPECT_TRUE(heading->word_rects().empty());
  heading->set_columns({new QCheckBox(&window)});
  EXPECT_TRUE(heading->word_rects().empty());
  EXPECT_EQ(heading->word_over(window.findChild<QCheckBox*>()), "");
}

}  // namespace
