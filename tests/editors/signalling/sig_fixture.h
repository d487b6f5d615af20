#pragma once
// A signalling editor's world: the start-up image, the radio emulator on COM5 (COM6 opens
// with nothing behind it), the manual clock, recorded boxes and status-bar panels, and no
// file request waiting.

#include <QApplication>
#include <QTest>
#include <QTableView>
#include <QWidget>

#include "platform/grid.h"

#include "image/radio_memory.h"
#include "platform/file_request.h"
#include "tests/support/link_fixture.h"
#include "texts/shared_texts.h"
#include "texts/window_names.h"

class Sig_Fixture : public Link_Fixture {
 protected:
  ~Sig_Fixture() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Shows the window as the active one, so that focus moves raise lost-focus events.
  static void Show_Active(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Moves the focus from whatever holds it to `to`.
  static void Focus(QWidget* to) { to->setFocus(Qt::OtherFocusReason); }

  std::vector<Shown_Box> shown() const { return boxes.boxes(); }
};

// Clicks a cell of a grid as a user would; the grid's current cell is then that cell.
inline void Click_Cell(Grid* grid, int r, int c, bool twice = false) {
  auto* table = static_cast<QTableView*>(grid->focusProxy());
  table->scrollTo(table->model()->index(r - 1, c));
  QWidget* view = grid->viewport();
  const QPoint at = view->mapFrom(grid->parentWidget(), grid->cell_rect(r, c).center());
  QTest::mouseClick(view, Qt::LeftButton, {}, at);
  if (twice) QTest::mouseDClick(view, Qt::LeftButton, {}, at);
}

// Row r, columns from..from + values.size() - 1 of the image.
inline std::vector<int> Image_Bytes(int row, int from, int count) {
  std::vector<int> out;
  for (int c = from; c < from + count; ++c) out.push_back(Memory.Radio_Image[row][c]);
  return out;
}

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "app/main_window.h"
#include "app/window_catalogue.h"
#include "tests/app/main_window_fixture.h"

// The main window with the signalling editors as built here and every other window
// replaced by a probe that logs its load and unload.
struct Sig_Main_Window {
  explicit Sig_Main_Window(std::map<QString, std::function<QWidget*()>> editors) {
    auto lookup = [this, editors](const QString& name) -> std::optional<Window_Entry> {
      std::optional<Window_Entry> entry = Window_Catalogue(name);
      if (!entry) return entry;
      if (auto it = editors.find(name); it != editors.end()) {
        entry->make = it->second;
      } else {
        entry->make = [this, name] { return new Probe_Window(name, log); };
      }
      return entry;
    };
    window = std::make_unique<MDImain>(Main_Window_Setup{{19200, 12000}, lookup});
  }
  ~Sig_Main_Window() {
    window.reset();
    Delete_Closed_Windows();
  }
  // Makes the window of that name the active child.
  void Activate(const QString& name) {
    QWidget* form = Find_Window(name);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(Window_Frame(form))) window->Mdi_Area()->setActiveSubWindow(frame);
  }
  QStringList log;
  std::unique_ptr<MDImain> window;
};
