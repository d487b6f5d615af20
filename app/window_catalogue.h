#pragma once
// Every window of the program under the name that the menus, the toolbar and the other
// windows use for it. The main window opens and closes windows by these names only.

#include <QStringList>

#include "platform/mdi_windows.h"

// The window of that name, or nothing for a name the program does not know. A known
// window that is not built yet comes without a maker, and commands on it do nothing.
std::optional<Window_Entry> Window_Catalogue(const QString& name);

// Every name, in catalogue order.
QStringList Window_Catalogue_Names();
