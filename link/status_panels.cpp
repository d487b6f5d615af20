/*
 * Keeps one process-wide writer in a function-local static; installing swaps it out, and writes
 * are dropped while it is empty.
 */
#include "link/status_panels.h"

#include <utility>

namespace {
Status_Panel_Writer& writer() {
  static Status_Panel_Writer w;
  return w;
}
}  // namespace

Status_Panel_Writer Install_Status_Panel_Writer(Status_Panel_Writer w) {
  return std::exchange(writer(), std::move(w));
}

void Write_Status_Panel(int panel, const QString& text) {
  if (writer()) writer()(panel, text);
}
