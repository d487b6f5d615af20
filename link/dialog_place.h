#pragma once
// Where the link dialogs stand. Each sizes itself from the main window that holds its MDI
// area, which it can see only once it is framed: so at its first show, not at its load.

#include <optional>

#include "platform/window_actions.h"

class QWidget;

// Nothing while the form is not an MDI child.
std::optional<Mdi_Parent_Twips> Mdi_Parent_Size(const QWidget* form);
