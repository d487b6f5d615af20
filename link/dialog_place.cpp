/*
 * Finds the MDI area framing a form and returns that area's main-window size in twips, or nothing
 * when the form has no frame.
 */
#include "link/dialog_place.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "platform/mdi_windows.h"

std::optional<Mdi_Parent_Twips> Mdi_Parent_Size(const QWidget* form) {
  const auto* frame = qobject_cast<const QMdiSubWindow*>(Window_Frame(const_cast<QWidget*>(form)));
  QMdiArea* area = frame ? frame->mdiArea() : nullptr;
  if (!area) return std::nullopt;
  return Mdi_Parent_Twips_Of(*area->window(), *area);
}
