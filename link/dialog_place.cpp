#include "link/dialog_place.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "platform/mdi_windows.h"
#include "platform/screen_size.h"

std::optional<Mdi_Parent_Twips> Mdi_Parent_Size(const QWidget* form) {
  const auto* frame = qobject_cast<const QMdiSubWindow*>(Window_Frame(const_cast<QWidget*>(form)));
  QMdiArea* area = frame ? frame->mdiArea() : nullptr;
  if (!area) return std::nullopt;
  const QWidget* main = area->window();
  return Mdi_Parent_Twips{Pixels_To_Twips(main->frameGeometry().width()),
                          Pixels_To_Twips(main->frameGeometry().height()),
                          Pixels_To_Twips(area->viewport()->width()),
                          Pixels_To_Twips(area->viewport()->height())};
}
