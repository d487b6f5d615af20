#pragma once
// A control that no user is meant to reach is hidden and disabled too: an accessibility
// client sees hidden controls and could otherwise press, tick or fill them. Qt lets a client
// fill a disabled box, list or grid, or choose a disabled strip's tab, all the same, so
// within such a control these offer a client nothing to read and nothing to change.
// Controls that the window shows by state (a tab's page, an in-cell editor) are only hidden.

class QWidget;

void Hide_By_Design(QWidget* control);
