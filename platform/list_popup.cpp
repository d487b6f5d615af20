/*
 * Widens a drop-down's popup view to its widest item plus frame, and adds room for a scroll bar
 * when one is needed.
 */
#include "platform/list_popup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>

void Fit_Popup_To_Items(QComboBox* list) {
  QAbstractItemView* view = list->view();
  int width = view->sizeHintForColumn(list->modelColumn()) + 2 * view->frameWidth();
  // More items than maxVisibleItems makes the view scroll.
  if (list->count() > list->maxVisibleItems())
    width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
  view->setMinimumWidth(width);
}
