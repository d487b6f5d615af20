/*
 * Tests that Hide_By_Design keeps accessibility clients from reading, filling or pressing controls
 * inside a hidden container. Each fixture places identical controls in a shown group box and a
 * hidden one. Acting on the shown copy through the same client helpers proves the action would
 * otherwise work, so an unchanged hidden copy means the hiding blocked it. The tests cover many
 * control kinds, lists and tab strips, interfaces built before hiding, controls added afterwards,
 * and hiding a single control.
 */
#include "platform/hidden_control.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDial>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "tests/support/accessibility_client.h"

namespace {

// A control of one kind, built with something in it, and what it holds as text.
struct Kind {
  // Used in SCOPED_TRACE to name the failing kind.
  const char* name;
  // Builds the control as a child of the given parent, already holding "12".
  std::function<QWidget*(QWidget*)> make;
  // Reads the control's current value as text, so a successful fill shows as something other than
  // "12".
  std::function<QString(QWidget*)> held;
};

// The cast is unchecked; it only holds for a widget built by the same Kind's make.
template <typename T>
T* As(QWidget* w) {
  return static_cast<T*>(w);
}

// The vector is a function-local static, built once on first call and shared by every test.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds{
      {"line edit", [](QWidget* p) { return new QLineEdit("12", p); },
       [](QWidget* w) { return As<QLineEdit>(w)->text(); }},
      {"text edit", [](QWidget* p) { return new QTextEdit("12", p); },
       [](QWidget* w) { return As<QTextEdit>(w)->toPlainText(); }},
      {"plain text edit", [](QWidget* p) { return new QPlainTextEdit("12", p); },
       [](QWidget* w) { return As<QPlainTextEdit>(w)->toPlainText(); }},
      {"spin box",
       [](QWidget* p) {
         auto* spin = new QSpinBox(p);
         spin->setValue(12);
         return spin;
       },
       [](QWidget* w) { return As<QSpinBox>(w)->text(); }},
      {"editable list",
       [](QWidget* p) {
         auto* list = new QComboBox(p);
         list->setEditable(true);
         list->addItems({"12", "34"});
         return list;
       },
       [](QWidget* w) { return As<QComboBox>(w)->currentText(); }},
      {"slider",
       [](QWidget* p) {
         auto* slider = new QSlider(p);
         // The default range of the slider, dial and scroll bar is 0 to 99, so 12 is kept as set.
         slider->setValue(12);
         return slider;
       },
       [](QWidget* w) { return QString::number(As<QSlider>(w)->value()); }},
      {"dial",
       [](QWidget* p) {
         auto* dial = new QDial(p);
         dial->setValue(12);
         return dial;
       },
       [](QWidget* w) { return QString::number(As<QDial>(w)->value()); }},
      {"scroll bar",
       [](QWidget* p) {
         auto* bar = new QScrollBar(p);
         bar->setValue(12);
         return bar;
       },
       [](QWidget* w) { return QString::number(As<QScrollBar>(w)->value()); }},
      {"table",
       [](QWidget* p) {
         auto* table = new QTableWidget(1, 1, p);
         table->setItem(0, 0, new QTableWidgetItem("12"));
         return table;
       },
       [](QWidget* w) { return As<QTableWidget>(w)->item(0, 0)->text(); }},
      {"list",
       [](QWidget* p) {
         auto* list = new QListWidget(p);
         list->addItem("12");
         // List items are not editable by default. The flag lets the ordinary list be filled, so
         // the hidden copy's refusal means something.
         list->item(0)->setFlags(list->item(0)->flags() | Qt::ItemIsEditable);
         return list;
       },
       [](QWidget* w) { return As<QListWidget>(w)->item(0)->text(); }},
      {"tree",
       [](QWidget* p) {
         auto* tree = new QTreeWidget(p);
         auto* item = new QTreeWidgetItem(tree, {"12"});
         item->setFlags(item->flags() | Qt::ItemIsEditable);
         tree->doItemsLayout();  // a client finds the rows a tree has laid out
         return tree;
       },
       [](QWidget* w) { return As<QTreeWidget>(w)->topLevelItem(0)->text(0); }},
  };
  return kinds;
}

// Everything a client can do to put "34" into a control or the parts it is built of (the
// text box of a list or spin box).
void Fill(QWidget* control) {
  // findChildren is recursive, so inner parts such as the line edit of an editable combo box are
  // reached too.
  QList<QWidget*> parts = control->findChildren<QWidget*>();
  parts.prepend(control);
  for (QWidget* part : parts) {
    Fill_As_Accessibility_Client(part, "34");
    // Cell (0, 0) covers the one item that the table, list and tree kinds hold.
    Fill_Cell_As_Accessibility_Client(part, 0, 0, "34");
  }
}

// Both group boxes are owned by the window through Qt parenting; the window itself is deleted with
// the fixture.
class Hidden_Control : public ::testing::Test {
 protected:
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QGroupBox* shown = new QGroupBox(window.get());
  QGroupBox* hidden = new QGroupBox(window.get());
};

// The same control beside it shows what a client could do without the hiding.
TEST_F(Hidden_Control, AClientNeitherReadsNorFillsAControlWithinIt) {
  // All kinds are added to the same two boxes, and Hide_By_Design is applied again after each new
  // control appears.
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    QWidget* ordinary = kind.make(shown);
    QWidget* control = kind.make(hidden);
    Hide_By_Design(hidden);
    window->show();
    Fill(ordinary);
    // If the ordinary copy keeps "12", the fill did nothing and the check on the hidden copy would
    // prove nothing.
    EXPECT_NE(kind.held(ordinary), "12") << "an ordinary control is filled";

    Fill(control);
    EXPECT_EQ(kind.held(control), "12");
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(client, nullptr);
    // The role stays the same as the ordinary copy's, so a screen reader still learns what kind of
    // control it is.
    EXPECT_EQ(client->role(), QAccessible::queryAccessibleInterface(ordinary)->role()) << "its kind still shows";
    EXPECT_TRUE(client->state().disabled);
    EXPECT_TRUE(client->state().invisible);
    EXPECT_EQ(client->text(QAccessible::Value), "");
    // Every interface through which a client could read or change content must be absent.
    EXPECT_EQ(client->textInterface(), nullptr);
    EXPECT_EQ(client->editableTextInterface(), nullptr);
    EXPECT_EQ(client->valueInterface(), nullptr);
    EXPECT_EQ(client->tableInterface(), nullptr);
    // An action interface may be absent; if present, it must offer no action.
    if (QAccessibleActionInterface* actions = client->actionInterface()) {
      EXPECT_TRUE(actions->actionNames().isEmpty()) << actions->actionNames().join(", ").toStdString();
    }
  }
}

TEST_F(Hidden_Control, AListWithinItDropsNothingDown) {
  // Not editable, so the only way to change the pick is through the popup.
  auto* list = new QComboBox(hidden);
  list->addItems({"12", "34"});
  QSignalSpy picked(list, &QComboBox::currentIndexChanged);
  Hide_By_Design(hidden);
  window->show();
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(list);
  client->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  // The show-menu action must neither open the popup nor change the current index.
  EXPECT_FALSE(list->view()->isVisible());
  EXPECT_EQ(picked.count(), 0);
}

// Qt presses a tab for a client even in a disabled strip.
TEST_F(Hidden_Control, ATabStripWithinItAnswersNoPress) {
  QTabBar* strips[2];
  for (QTabBar*& strip : strips) {
    // The first strip goes into the shown box and the second into the hidden one.
    strip = new QTabBar(&strip == &strips[0] ? static_cast<QWidget*>(shown) : hidden);
    for (const char* tab : {"a", "b", "c"}) strip->addTab(tab);
    strip->setCurrentIndex(1);
  }
  QTabBar* ordinary = strips[0];
  QTabBar* strip = strips[1];
  QSignalSpy chosen(strip, &QTabBar::currentChanged);
  Hide_By_Design(hidden);
  window->show();
  // On the ordinary strip, the client's press moves the current tab away from index 1.
  Press_As_Accessibility_Client(ordinary);
  EXPECT_NE(ordinary->currentIndex(), 1) << "an ordinary strip's tabs are pressed";

  Press_As_Accessibility_Client(strip);
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(strip->currentIndex(), 1);
  // The tab texts stay readable to the test; only pressing is refused.
  EXPECT_EQ(strip->tabText(0), "a");
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(strip);
  EXPECT_EQ(client->role(), QAccessible::PageTabList);
  EXPECT_TRUE(client->state().disabled);
}

// A screen reader running while the window is built has interfaces built before the
// control is hidden; a control added later is within it all the same.
TEST_F(Hidden_Control, InterfacesBuiltBeforeAndControlsAddedAfter) {
  auto* early = new QLineEdit("12", hidden);
  auto* early_table = new QTableWidget(1, 1, hidden);
  early_table->setItem(0, 0, new QTableWidgetItem("12"));
  // Querying here makes the interfaces exist before hiding, as with a screen reader already
  // running.
  ASSERT_NE(QAccessible::queryAccessibleInterface(early)->editableTextInterface(), nullptr);
  ASSERT_NE(QAccessible::queryAccessibleInterface(early_table)->tableInterface(), nullptr);
  Hide_By_Design(hidden);
  // Created after Hide_By_Design inside a nested widget, so hiding must also cover controls added
  // later.
  auto* late = new QLineEdit("12", new QWidget(hidden));
  window->show();

  for (QLineEdit* box : {early, late}) {
    QSignalSpy edited(box, &QLineEdit::textChanged);
    Fill(box);
    EXPECT_EQ(box->text(), "12");
    // No textChanged emission means the text was never changed and restored.
    EXPECT_EQ(edited.count(), 0);
  }
  Fill(early_table);
  EXPECT_EQ(early_table->item(0, 0)->text(), "12");
}

TEST_F(Hidden_Control, TheControlItselfIsHiddenAndDisabled) {
  auto* box = new QLineEdit("12", window.get());
  // Hide_By_Design applies to a single control just as to a container.
  Hide_By_Design(box);
  window->show();
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(box->isEnabled());
  Fill(box);
  EXPECT_EQ(box->text(), "12");
  // Only the control passed in is affected; the shown group box beside it stays enabled.
  EXPECT_TRUE(shown->isEnabled()) << "its siblings are left alone";
}

}  // namespace
