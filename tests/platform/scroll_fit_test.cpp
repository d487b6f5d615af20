#include "platform/scroll_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// A window laid out for 400 x 300 with its controls at fixed places, 10 px from its left
// and top edges: a row of edits at the top, a button at the right edge and one at the
// bottom, and a hidden one.
struct Fixed_Window {
  Fixed_Window() {
    for (int i = 0; i < 3; ++i) {
      auto* edit = new QLineEdit(&form);
      edit->setObjectName(QStringLiteral("edit%1").arg(i));
      edit->setGeometry(10 + 100 * i, 10, 90, 20);
      edits.push_back(edit);
    }
    right = new QPushButton(QStringLiteral("Right"), &form);
    right->setGeometry(310, 100, 80, 30);
    bottom = new QPushButton(QStringLiteral("Bottom"), &form);
    bottom->setGeometry(10, 260, 80, 30);
    hidden = new QPushButton(QStringLiteral("Hidden"), &form);
    hidden->setGeometry(100, 100, 80, 30);
    hidden->hide();
  }
  QWidget form;
  std::vector<QLineEdit*> edits;
  QPushButton* right;
  QPushButton* bottom;
  QPushButton* hidden;
};

TEST(ScrollFit, ControlsKeepTheirPlacesOnAPageOfTheLayoutsSize) {
  Fixed_Window w;
  QScrollArea* area = Scroll_To_Fit(&w.form);
  QWidget* page = area->widget();
  EXPECT_EQ(page->size(), QSize(400, 300));  // the margins of 10 repeated right and below
  EXPECT_EQ(w.right->parentWidget(), page);
  EXPECT_EQ(w.right->geometry(), QRect(310, 100, 80, 30));
  EXPECT_EQ(w.bottom->geometry(), QRect(10, 260, 80, 30));
  EXPECT_TRUE(w.hidden->isHidden());
  EXPECT_FALSE(w.right->isHidden());
  EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w.form.findChild<QPushButton*>(), w.right);  // found by name or type as before
}

TEST(ScrollFit, ScrollBarsShowOnlyWhereTheWindowIsSmallerThanTheLayout) {
  struct Case {
    const char* name;
    QSize window;
    bool horizontal;
    bool vertical;
  };
  const Case cases[] = {
      {"roomy", {500, 400}, false, false},
      {"exact", {400, 300}, false, false},
      {"narrow", {300, 360}, true, false},
      {"short", {460, 200}, false, true},
      {"small", {200, 150}, true, true},
  };
  for (const Case& c : cases) {
    Fixed_Window w;
    QScrollArea* area = Scroll_To_Fit(&w.form);
    w.form.resize(c.window);
    w.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form));
    EXPECT_EQ(w.form.size(), c.window) << c.name;  // the window keeps its size
    EXPECT_EQ(area->geometry(), w.form.rect()) << c.name;
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.horizontal) << c.name;
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.vertical) << c.name;
  }
}

TEST(ScrollFit, AControlTakingTheFocusIsScrolledIntoView) {
  Fixed_Window w;
  QScrollArea* area = Scroll_To_Fit(&w.form);
  w.form.resize(200, 150);
  w.form.show();
  w.form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
  const auto in_view = [&](QWidget* control) {
    const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return area->viewport()->rect().contains(place);
  };

  // The tab order is the one the controls were made in.
  w.edits[0]->setFocus();
  for (QWidget* next : {static_cast<QWidget*>(w.edits[1]), static_cast<QWidget*>(w.edits[2])}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  EXPECT_GT(area->horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(in_view(w.edits[2]));

  w.bottom->setFocus();  // set by the program, as a check that returns the focus does
  EXPECT_TRUE(in_view(w.bottom));
  EXPECT_GT(area->verticalScrollBar()->value(), 0);
}

}  // namespace
