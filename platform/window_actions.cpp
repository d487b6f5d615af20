/*
 * Keeps one process-wide Window_Host and one status-panel writer, each a function-local static,
 * and sends window and status calls through them. Without a window manager, open, show, reopen and
 * find return nullptr, and Close_Window reports success. Without a writer, status text goes
 * nowhere.
 */
#include "platform/window_actions.h"

#include <QMdiArea>
#include <QWidget>
#include <utility>

#include "platform/mdi_windows.h"
#include "platform/screen_size.h"

namespace {

Window_Host& host() {
  static Window_Host h;
  return h;
}

Status_Panel_Writer& writer() {
  static Status_Panel_Writer w;
  return w;
}

}  // namespace

void Install_Window_Host(const Window_Host& h) { host() = h; }

void Remove_Window_Host(const QWidget* main) {
  // Only the main window that installed the host clears it, so a newer host survives an older
  // window's teardown.
  if (host().main == main) host() = {};
}

QWidget* Window_Host_Main() { return host().main; }

QWidget* Open_Window(const QString& name) { return host().windows ? host().windows->open(name) : nullptr; }
QWidget* Show_Window(const QString& name) { return host().windows ? host().windows->show(name) : nullptr; }
bool Close_Window(const QString& name) { return host().windows ? host().windows->close(name) : true; }
QWidget* Reopen_Window(const QString& name) { return host().windows ? host().windows->reopen(name) : nullptr; }
QWidget* Find_Window(const QString& name) { return host().windows ? host().windows->find(name) : nullptr; }

Mdi_Parent_Twips Mdi_Parent_Twips_Of(const QWidget& main, const QMdiArea& area) {
  // The outer size comes from the main window's frame and the inner size from the MDI area's
  // viewport, all turned into twips.
  return Mdi_Parent_Twips{Pixels_To_Twips(main.frameGeometry().width()),
                          Pixels_To_Twips(main.frameGeometry().height()),
                          Pixels_To_Twips(area.viewport()->width()),
                          Pixels_To_Twips(area.viewport()->height())};
}

std::optional<Mdi_Parent_Twips> Main_Window_Twips() {
  const Window_Host& h = host();
  // Empty until a host with both a main window and an MDI area is installed.
  if (!h.main || !h.area) return std::nullopt;
  return Mdi_Parent_Twips_Of(*h.main, *h.area);
}

Status_Panel_Writer Install_Status_Panel_Writer(Status_Panel_Writer w) {
  // Returns the previous writer, so a caller can put it back later.
  return std::exchange(writer(), std::move(w));
}

void Write_Status_Panel(int panel, const QString& text) {
  // An empty writer makes status writes no-ops.
  if (writer()) writer()(panel, text);
}
